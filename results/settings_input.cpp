/*
 * Checks a first-subframe entry: it must read as an integer, then lie within the allowed range,
 * with a message for the user either way.
 */
#include "results/settings_input.h"

namespace tarvik {

SubframeEntry CheckSubframeEntry(std::string_view text) {
    const std::optional<int> value = ParseDialogInteger(text);
    if (!value) {
        return {std::nullopt, kNotAnInteger};
    }
    // Both bounds are inclusive: 1 and 100 are accepted, while 0 or 101 get the range message.
    if (*value < kMinStartSubframe || *value > kMaxStartSubframe) {
        return {std::nullopt, OutOfRangeMessage(kMinStartSubframe, kMaxStartSubframe)};
    }
    return {value, kSubframeAccepted};
}

}  // namespace tarvik
