/*
 * Tables of input texts and expected optional results pin down exactly what ParseDialogInteger and
 * ParseDialogDouble accept. Blanks around the number and one leading sign are allowed. Any other
 * character, a value out of range, or text with no digits gives nullopt.
 */
#include "base/dialog_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvik {
namespace {

// The accepted range is exactly that of a 32-bit int: 2147483647 and -2147483648 pass, and one
// beyond either end fails. The minimum is written as -2147483647 - 1 because the literal
// 2147483648 does not fit in an int before it is negated.
TEST(ParseDialogInteger, ReadsWhatAWindowsDialogTakesForAnInteger) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"20", 20},
        {"  20", 20},
        {"\t7  ", 7},
        {"+5", 5},
        {"-3", -3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    // The text is quoted in the failure message so that leading and trailing blanks can be seen.
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDialogInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

// Decimals with an optional dot and exponent are accepted, including ".5" and "5.". An exponent
// with no digits, a comma, a second dot, trailing text, inf, nan and hex are refused. So is 1e999,
// which overflows a double.
TEST(ParseDialogDouble, ReadsAPlainDecimalAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12.5", 12.5},
        {"  -0.25\t", -0.25},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2.5E-2", 0.025},
        {"0", 0.0},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12 px", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDialogDouble(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace tarvik
