/*
 * Checks halfUp() against a table of exact results, with halves, negative values, both ends of the
 * 32-bit range, infinities and NaN.
 */
#include "halfup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ratings {
namespace {

TEST(HalfUp, RoundsHalvesUpAndCutsTowardZero) {
  // A whole negative input does not come back unchanged: -1200.0 becomes -1199.5 and is cut to
  // -1199. In the same way -0.7 becomes -0.2 and gives 0.
  const struct {
    double x;
    std::int32_t expected;
  } rows[] = {
      {2.5, 3},
      {2.49, 2},
      {2400.5, 2401},
      {0.0, 0},
      {-0.5, 0},
      {-0.7, 0},
      {-1.5, -1},
      {-2.6, -2},
      // The sum x + 0.5 is what is cut, as the double holds it.
      {0.49999999999999994, 1},
      {-0.49999999999999994, 0},
      {1200.0, 1200},
      {-1200.0, -1199},
      {2147483646.4, 2147483646},
      {2147483646.9, 2147483647},
      {-2147483648.4, -2147483647},
      {2147483646.5, 2147483647},
      {1e300, 2147483647},
      {-2147483648.6, -2147483648},
      {-1e300, -2147483648},
      {std::numeric_limits<double>::infinity(), 2147483647},
      {-std::numeric_limits<double>::infinity(), -2147483648},
      {std::nan(""), 0},
  };
  for (const auto& row : rows) EXPECT_EQ(halfUp(row.x), row.expected) << row.x;
}

}  // namespace
}  // namespace ratings
