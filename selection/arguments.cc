/*
 * Tests the arguments in order and stops at the first one refused; with none from `first` on,
 * nothing happens.
 */
#include "arguments.h"

namespace selection {

void expectForms(const frame::Run& run, const frame::Banner& banner, std::size_t first,
                 bool (*accepted)(std::string_view)) {
  for (std::size_t i = first; i < run.argCount(); ++i) {
    if (!accepted(run.arg(i))) {
      frame::printBanner(banner);
      frame::stop(1);
    }
  }
}

}  // namespace selection
