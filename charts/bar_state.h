#pragma once
// What a docking bar remembers between sessions: its docked and floating sizes, kept in a
// profile under a section named after the profile and the bar's child id.
#include <string>

#include "base/profile.h"
#include "charts/docking_layout.h"

namespace tarvik {

// "Graphs-SCBar-11003" for the profile "Graphs" and the bar 11003.
std::string BarStateSection(const std::string& profile, int barId);

void SaveBarState(ProfileStore& store, const std::string& profile, int barId,
                  const BarSizes& sizes);

// Each size missing from the profile stays as it is now; none ends below the bar's minimum.
BarSizes LoadBarState(const ProfileStore& store, const std::string& profile, int barId,
                      const BarSizes& current);

}  // namespace tarvik
