/*
 * Tests CheckSubframeEntry, which turns typed text into a value from 1 to 100 or gives a message
 * saying why it cannot.
 */
#include "results/settings_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvik {
namespace {

TEST(CheckSubframeEntry, AcceptsOneToAHundredAndSaysWhyOtherwise) {
    // Spaces around the number are accepted. Numbers out of range get the range message, while
    // empty text, words and a number too large for an int get the "integer" message and no value.
    const struct {
        const char* text;
        std::optional<int> value;
        const char* message;
    } cases[] = {
        {"1", 1, "Ok"},
        {" 100 ", 100, "Ok"},
        {"0", std::nullopt, "Please enter an integer between 1 and 100."},
        {"101", std::nullopt, "Please enter an integer between 1 and 100."},
        {"-4", std::nullopt, "Please enter an integer between 1 and 100."},
        {"", std::nullopt, "Please enter an integer."},
        {"ten", std::nullopt, "Please enter an integer."},
        {"5000000000", std::nullopt, "Please enter an integer."},
    };
    for (const auto& c : cases) {
        const SubframeEntry entry = CheckSubframeEntry(c.text);
        EXPECT_EQ(entry.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(entry.message, c.message) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace tarvik
