#pragma once
// The frame time of a data line as the game writes it ("16.666667,..."), read in place: the
// short road of the CSV reader. Where it gives a value, that is exactly the value that
// ReadFirstField gives.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "results/leading_number.h"
#include "results/line_scanner.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvik {

// What the readers below decide on: a field's capacity and the character after it. The line
// must show these bytes, or end (with a LF) before them.
constexpr std::size_t kPlainFieldBytes = kFirstFieldMaxChars + 1;
// What they may read from the field on: whole groups of bytes, some of them beyond the line,
// which never change the result.
constexpr std::size_t kPlainFieldReadBytes = 32;

// A field of decimal digits with at most one point among or before them ("33", "16.6", ".5"),
// ended by a comma, a CR or a LF, read when one division gives its value exactly: the digits
// form an integer up to 2^53, divided by an exact power of ten. False for any other field;
// the caller then reads it with ReadFirstField.
inline bool ReadPlainDecimalField(const char* field, double& value);

// The same a character at a time: the road of processors without SSE2, and of the fields the
// road below leaves.
bool ReadPlainDecimalFieldByCharacter(const char* field, double& value);

// The same for fields of at most eight digits ended by a comma, as every frame time of the
// game is ("%.6f" of a few to a few tens of milliseconds), on processors with SSE2 (false for
// every field elsewhere). No branch depends on the digits, so reading one line's field overlaps
// with reading the next.
inline bool ReadShortDecimalField(const char* field, double& value);

namespace decimal_detail {

// Every power of ten up to 1e22 is a double exactly; a field has at most 18 digits after its
// point.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Up to this every integer is a double exactly.
inline constexpr std::uint64_t kExactMantissaLimit = std::uint64_t{1} << 53;

#if defined(__SSE2__)
// Bytes 0 to n-1 of a word. The words below are little-endian, as on every SSE2 processor: the
// first character of the text is the lowest byte.
inline constexpr std::uint64_t kFirstBytes[] = {
    0,
    0xFF,
    0xFFFF,
    0xFFFFFF,
    0xFFFFFFFF,
    0xFFFFFFFFFF,
    0xFFFFFFFFFFFF,
    0xFFFFFFFFFFFFFF,
    0xFFFFFFFFFFFFFFFF,
};

inline std::uint64_t LoadWord(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The number that eight digit values (0 to 9, the first one in the lowest byte) spell.
inline std::uint64_t EightDigitsValue(std::uint64_t digits) {
    // Each byte becomes 10 times itself plus the next one: the low byte of every 16-bit lane
    // holds a pair of digits (w * 10 + w / 256, for every lane at once).
    const std::uint64_t pairs = (digits * 2561) >> 8;
    // Then 10^6 * pair0 + 10^4 * pair1 + 100 * pair2 + pair3: each multiplication places two
    // of the pairs, scaled, in the upper half of the word.
    constexpr std::uint64_t kPairs02 = 0x000000FF000000FF;
    constexpr std::uint64_t kScale02 = 100 + (std::uint64_t{1000000} << 32);
    constexpr std::uint64_t kScale13 = 1 + (std::uint64_t{10000} << 32);
    return ((pairs & kPairs02) * kScale02 + ((pairs >> 16) & kPairs02) * kScale13) >> 32;
}
#endif

}  // namespace decimal_detail

inline bool ReadShortDecimalField(const char* field, double& value) {
#if defined(__SSE2__)
    using namespace decimal_detail;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field));
    // Adding 0x50 takes the digits, and only them, to -128..-119 as signed bytes. The bits from
    // 16 up stand for the bytes not loaded: no digits.
    const __m128i shifted = _mm_add_epi8(bytes, _mm_set1_epi8(0x50));
    const unsigned others =
        ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(_mm_set1_epi8(-118), shifted)));
    const auto points =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))));
    const auto commas =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(','))));

    // The first character that is no digit, when it is a point, does not end the field.
    const unsigned point = others & (0u - others) & points;
    const unsigned end = LowestSetBit(others ^ point);
    const unsigned integerDigits = LowestSetBit(others);
    const unsigned digits = end - (point != 0 ? 1 : 0);
    if (digits - 1 > 7 || ((commas >> end) & 1u) == 0) {
        return false;
    }
    // The digits before the point from the field, those after it from one byte further on:
    // the point drops out.
    const std::uint64_t later = LoadWord(field + 1);
    const std::uint64_t joined = ((LoadWord(field) ^ later) & kFirstBytes[integerDigits]) ^ later;
    // Read with zeros after them, the digits spell the field's number times 10^(8 - digits);
    // dividing by 10^(8 - integerDigits) undoes that and places the point. Both operands are
    // exact (below 10^8), so the one rounding gives the correctly rounded value of the decimal,
    // which is what the general conversion gives too.
    const std::uint64_t spelled =
        EightDigitsValue((joined - 0x3030303030303030u) & kFirstBytes[digits]);
    value = static_cast<double>(spelled) / kExactPowersOfTen[8 - integerDigits];
    return true;
#else
    (void)field;
    (void)value;
    return false;
#endif
}

inline bool ReadPlainDecimalField(const char* field, double& value) {
    return ReadShortDecimalField(field, value) || ReadPlainDecimalFieldByCharacter(field, value);
}

}  // namespace tarvik
