/*
 * Saves and restores a docking bar's horizontal, vertical and floating sizes as width and height
 * integers in one profile section per bar. kSizeKeys pairs each key name with a pointer to a
 * BarSizes member. Save and load both walk that table, so they use the same keys for the same
 * member.
 */
#include "charts/bar_state.h"

#include <algorithm>

#include "base/format.h"

namespace tarvik {

namespace {
struct SizeKeys {
    const char* width;
    const char* height;
    // A pointer to member, so one loop body reaches each of the three PixelSize fields of
    // BarSizes.
    PixelSize BarSizes::*size;
};
constexpr SizeKeys kSizeKeys[] = {
    {"sizeHorzCX", "sizeHorzCY", &BarSizes::horizontal},
    {"sizeVertCX", "sizeVertCY", &BarSizes::vertical},
    {"sizeFloatCX", "sizeFloatCY", &BarSizes::floating},
};
}  // namespace

std::string BarStateSection(const std::string& profile, int barId) {
    return Format("%s-SCBar-%d", profile.c_str(), barId);
}

void SaveBarState(ProfileStore& store, const std::string& profile, int barId,
                  const BarSizes& sizes) {
    const std::string section = BarStateSection(profile, barId);
    for (const SizeKeys& keys : kSizeKeys) {
        store.WriteInt(section, keys.width, (sizes.*keys.size).cx);
        store.WriteInt(section, keys.height, (sizes.*keys.size).cy);
    }
}

BarSizes LoadBarState(const ProfileStore& store, const std::string& profile, int barId,
                      const BarSizes& current) {
    const std::string section = BarStateSection(profile, barId);
    BarSizes loaded = current;
    for (const SizeKeys& keys : kSizeKeys) {
        PixelSize& size = loaded.*keys.size;
        // A stored width of 10 loads as 33. Saving does not clamp, so the minimum is applied only
        // here.
        size.cx = std::max(store.ReadInt(section, keys.width).value_or(size.cx), kMinBarWidth);
        size.cy = std::max(store.ReadInt(section, keys.height).value_or(size.cy), kMinBarHeight);
    }
    return loaded;
}

}  // namespace tarvik
