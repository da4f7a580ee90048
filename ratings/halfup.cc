/*
 * Adds a half, then settles NaN and out-of-range sums before the cast, undefined for them.
 */
#include "halfup.h"

#include <cmath>

namespace ratings {

std::int32_t halfUp(double x) {
  const double shifted = x + 0.5;
  if (std::isnan(shifted)) return 0;
  if (shifted >= 2147483647.0) return INT32_MAX;
  if (shifted <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(shifted);
}

}  // namespace ratings
