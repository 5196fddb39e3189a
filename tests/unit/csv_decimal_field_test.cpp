#include "results/decimal_field.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "results/leading_number.h"

namespace tarvik {
namespace {

// The bits of a double, so that 0.0 and -0.0 or two NaNs never pass for each other.
std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

using Road = bool (*)(const char*, double&);

struct NamedRoad {
    const char* name;
    Road read;
};

// Every road a data line's field can take before the general rule.
const NamedRoad kRoads[] = {
    {"plain", ReadPlainDecimalField},
    {"by character", ReadPlainDecimalFieldByCharacter},
    {"short", ReadShortDecimalField},
};

// The line as the CSV reader shows it to the roads: its bytes, the line feed, and then digits,
// which a road that read past the line's end would take for part of the field.
std::string Shown(const std::string& line) {
    return line + "\n" + std::string(40, '7');
}

// What the reader ends up with: a road's value, or the general rule's.
double ReadThrough(Road road, const std::string& line, bool& taken) {
    const std::string shown = Shown(line);
    double value = 0.0;
    taken = road(shown.data(), value);
    return taken ? value : ReadFirstField(line);
}

void ExpectSameAsGeneralRule(const std::string& line) {
    const double expected = ReadFirstField(line);
    for (const NamedRoad& road : kRoads) {
        bool taken = false;
        const double value = ReadThrough(road.read, line, taken);
        EXPECT_EQ(Bits(value), Bits(expected))
            << road.name << (taken ? " (taken)" : " (left)") << ": \"" << line << "\" gives "
            << value << ", the general rule " << expected;
    }
}

TEST(CsvDecimalField, TrickyFieldsReadExactlyAsTheGeneralRule) {
    const char* const lines[] = {
        // The game's own lines.
        "16.666667,60.00,123456,420",
        "7.500000,133.33,90000,406",
        "40.000000,25.00,1,1",
        // Shapes of plain decimals.
        "33,1",
        ".5,1",
        "5.,1",
        "0,1",
        "0.000000,1",
        "00000000000000001,1",
        "0007.25,1",
        "99999999,1",
        "9999.9999,1",
        "123456789,1",
        "12345678.9,1",
        ".000000000000000001,1",
        "0.1234567890123456,1",
        // Around 2^53, where one division stops being exact.
        "9007199254740991,1",
        "9007199254740992,1",
        "9007199254740993,1",
        "900719925474099.3,1",
        "9007199254740993.5,1",
        "18014398509481985,1",
        // Decimals that are no doubles.
        "0.1,1",
        "0.2,1",
        "0.3,1",
        "0.30000000000000004,1",
        "2.675,1",
        "1.0000000000000002,1",
        // At and past the field's capacity of 19 characters.
        "1234567890123456789,1",
        "12345678901234567890,1",
        "1234567890123456789012,1",
        "0.12345678901234567,1",
        "0.00000000000000000005",
        // Exponents, signs, blanks, hexadecimal, words.
        "1e3,1",
        "2.5E-1,1",
        "1e,1",
        "1.5e+2,1",
        "+7.25,1",
        "-3.5,1",
        "-0,1",
        "+0,1",
        " 12.5,1",
        "\t3,1",
        "0x1A,1",
        "0X1a.8p1,1",
        "inf,1",
        "nan,1",
        "1e999,1",
        "abc,1",
        "12abc,1",
        // Ends other than a comma; fields that are no number.
        "16.5",
        "16.5\r",
        "16.5\r5",
        "12;3,1",
        "1.2.3,1",
        "..5,1",
        ".,1",
        "",
        ",16.6",
        "\r",
    };
    for (const char* line : lines) {
        ExpectSameAsGeneralRule(line);
    }
    // A NUL inside the field ends it for the general rule.
    ExpectSameAsGeneralRule(
        std::string("12\0"
                    "5,1",
                    5));
}

TEST(CsvDecimalField, TheGameFieldsTakeTheRoadsBeforeTheGeneralRule) {
    struct Case {
        const char* line;
        bool shortRoad;  // at most eight digits and a comma
        bool byCharacter;
    };
    const Case cases[] = {
        {"16.666667,60.00", true, true},
        {"7.500000,133.33", true, true},
        {"33,1", true, true},
        {".5,1", true, true},
        {"12345678.9,1", false, true},
        {"16.5\r", false, true},
        {"9007199254740993,1", false, false},
        {"+7.25,1", false, false},
        {"1e3,1", false, false},
        {"0x1A,1", false, false},
        {"1.2.3,1", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        const std::string shown = Shown(c.line);
        double value = 0.0;
#if defined(__SSE2__)
        EXPECT_EQ(ReadShortDecimalField(shown.data(), value), c.shortRoad) << c.line;
#endif
        EXPECT_EQ(ReadPlainDecimalFieldByCharacter(shown.data(), value), c.byCharacter) << c.line;
    }
}

// Decimals of every length and scale the capacity allows, as printf writes them.
TEST(CsvDecimalField, RandomDecimalsReadExactlyAsTheGeneralRule) {
    std::mt19937_64 generator(2003u);
    char text[64];
    for (int i = 0; i < 200000; ++i) {
        const int decimals = static_cast<int>(generator() % 12);
        const double magnitude = static_cast<double>(std::uint64_t{1} << (generator() % 50));
        const double value = std::uniform_real_distribution<double>(0.0, magnitude)(generator);
        std::snprintf(text, sizeof text, "%.*f,%d", decimals, value, i);
        ExpectSameAsGeneralRule(text);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace tarvik
