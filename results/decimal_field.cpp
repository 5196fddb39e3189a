#include "results/decimal_field.h"

#include "base/text.h"

namespace tarvik {
namespace {

// Appends the digits from `at` to `mantissa`, stopping at `limit`. Twenty digits can wrap the
// unsigned mantissa, but a field that long is refused anyway.
const char* GatherDigits(const char* at, const char* limit, std::uint64_t& mantissa) {
    while (at != limit && IsDecimalDigit(*at)) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
        ++at;
    }
    return at;
}

bool EndsField(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

}  // namespace

bool ReadPlainDecimalFieldByCharacter(const char* field, double& value) {
    using namespace decimal_detail;
    const char* const limit = field + kPlainFieldBytes;
    std::uint64_t mantissa = 0;
    const char* at = GatherDigits(field, limit, mantissa);
    std::size_t digits = static_cast<std::size_t>(at - field);
    std::size_t fractionDigits = 0;
    if (at != limit && *at == '.') {
        const char* const fraction = at + 1;
        at = GatherDigits(fraction, limit, mantissa);
        fractionDigits = static_cast<std::size_t>(at - fraction);
        digits += fractionDigits;
    }
    // Reaching the limit means more than the field's capacity.
    if (at == limit || digits == 0 || !EndsField(*at) || mantissa > kExactMantissaLimit) {
        return false;
    }
    // An integer up to 2^53 and an exact power of ten: the one rounding of the division is the
    // correctly rounded value of the decimal.
    value = static_cast<double>(mantissa) / kExactPowersOfTen[fractionDigits];
    return true;
}

}  // namespace tarvik
