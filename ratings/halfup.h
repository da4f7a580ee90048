// The half-up integer by which ratings and means become whole numbers.
#pragma once

#include <cstdint>

namespace ratings {

// x + 0.5 cut toward zero to 32 bits: 2147483647 at or above the range,
// -2147483648 at or below it, 0 for a value that is not a number. For x of
// -0.5 or more this is the nearest integer with a half going up; below it
// the cut toward zero lifts the result (-2.6 gives -2).
std::int32_t halfUp(double x);

}  // namespace ratings
