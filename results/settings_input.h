#pragma once
// What the Settings tab accepts as the first subframe: an integer as a Windows dialog reads one
// from an edit box, within the range the results can use.
#include <optional>
#include <string>
#include <string_view>

#include "base/dialog_numbers.h"

namespace tarvik {

inline constexpr int kMinStartSubframe = 1;
inline constexpr int kMaxStartSubframe = 100;

inline constexpr const char* kSubframeAccepted = "Ok";

struct SubframeEntry {
    std::optional<int> value;  // set when the entry is accepted
    std::string message;       // what the user is told either way
};

SubframeEntry CheckSubframeEntry(std::string_view text);

}  // namespace tarvik
