/*
 * Strict parsers read numbers typed into dialog edit boxes, and a helper formats the out-of-range
 * message. Both parsers trim spaces and tabs, walk the text by hand, and reject anything left
 * over. Partial text such as "12abc" therefore fails instead of yielding 12.
 */
#include "base/dialog_numbers.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/format.h"

namespace tarvik {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text between leading and trailing blanks.
std::string_view Trimmed(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}
}  // namespace

std::optional<int> ParseDialogInteger(std::string_view text) {
    const std::string_view number = Trimmed(text);
    std::size_t at = 0;
    const bool negative = !number.empty() && number[0] == '-';
    if (!number.empty() && (number[0] == '-' || number[0] == '+')) {
        ++at;
    }
    const std::size_t digitsStart = at;
    long long magnitude = 0;
    for (; at < number.size() && IsDigit(number[at]); ++at) {
        magnitude = magnitude * 10 + (number[at] - '0');
        // Accumulation stops once the value passes INT_MAX + 1, the magnitude of INT_MIN, so the
        // long long never overflows. "-2147483648" passes this check.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) {
            return std::nullopt;
        }
    }
    // Fails when there are no digits at all ("" or "-") or when anything follows them, as in "1.5"
    // or "1 2".
    if (at == digitsStart || at != number.size()) {
        return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    // Rejects +2147483648, which the magnitude check allowed only for the negative case.
    if (value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<double> ParseDialogDouble(std::string_view text) {
    const std::string_view number = Trimmed(text);
    std::size_t at = 0;
    if (at < number.size() && (number[at] == '-' || number[at] == '+')) {
        ++at;
    }
    const std::size_t integerEnd = SkipDigits(number, at);
    // Either side of the point may be empty, so ".5" and "5." both count, but "." alone does not.
    bool digits = integerEnd > at;
    at = integerEnd;
    if (at < number.size() && number[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(number, at + 1);
        digits = digits || fractionEnd > at + 1;
        at = fractionEnd;
    }
    if (!digits) {
        return std::nullopt;
    }
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < number.size() && (number[exponent] == '-' || number[exponent] == '+')) {
            ++exponent;
        }
        const std::size_t exponentEnd = SkipDigits(number, exponent);
        // An exponent marker needs digits after it, so "1e" and "1e+" fail.
        if (exponentEnd == exponent) {
            return std::nullopt;
        }
        at = exponentEnd;
    }
    if (at != number.size()) {
        return std::nullopt;
    }
    // Checked above to be a plain decimal, so strtod reads all of it and nothing like "inf".
    const std::string copy(number);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    // Only overflow to infinity is refused. Underflow also sets ERANGE but gives a finite value,
    // which is kept.
    if (errno == ERANGE && !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string OutOfRangeMessage(int low, int high) {
    return Format("Please enter an integer between %d and %d.", low, high);
}

}  // namespace tarvik
