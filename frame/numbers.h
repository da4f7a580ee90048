// The two readings that turn text into numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace frame {

// The integer reading: an optional minus sign and one or more digits, and
// nothing else, within the 32-bit range. Elo values and ply counts.
std::optional<std::int32_t> readInteger(std::string_view text);
// The same; "\nNumberFormat error!" when the text is refused.
std::int32_t integerOrFail(std::string_view text);

// The decimal reading: trailing white space, one trailing type letter
// (f, F, d, D) and leading white space removed, then a decimal number with
// optional sign, point and exponent; nothing else. Too large a number gives
// an infinity, too small a one 0.
std::optional<double> readDecimal(std::string_view text);

// Cut toward zero into the 32-bit range, the ends taking what lies beyond.
std::int32_t cutToInteger(double value);

// A numeric argument: the decimal reading cut to an integer;
// "\nNumberFormat error!" when the text is no number.
std::int32_t numericArgument(std::string_view text);

}  // namespace frame
