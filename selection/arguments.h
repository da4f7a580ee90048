// Checks of the form of command-line arguments that, like a wrong number of
// arguments, answer with the usage banner.
#pragma once

#include <cstddef>
#include <string_view>

#include "frame/run.h"

namespace selection {

// Prints the usage banner and ends the run with status 1 unless every
// argument from `first` on passes `accepted`, tested in order.
void expectForms(const frame::Run& run, const frame::Banner& banner, std::size_t first,
                 bool (*accepted)(std::string_view));

}  // namespace selection
