#pragma once
// Numbers as a Windows dialog reads them from an edit box, and what it tells the user when the
// text is not one.
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

inline constexpr const char* kNotAnInteger = "Please enter an integer.";
inline constexpr const char* kNotANumber = "Please enter a number.";

// Blanks before and after, one sign, then decimal digits and nothing else; a value beyond a
// signed 32-bit integer is no integer either.
std::optional<int> ParseDialogInteger(std::string_view text);

// Blanks before and after, one sign, digits with at most one decimal point (at least one
// digit), and an optional exponent; nothing else, and nothing too large for a double.
std::optional<double> ParseDialogDouble(std::string_view text);

// "Please enter an integer between 1 and 100."
std::string OutOfRangeMessage(int low, int high);

}  // namespace tarvik
