/*
 * Keeps the list of maps chosen for a script and applies the checks used when maps are added or
 * their run times changed. Each method that can refuse returns a message, empty on success, and
 * leaves the list unchanged when it refuses; Remove returns false instead. A small table gives the
 * fly-through run time for particular maps, and OfferedRunTime prefers it over the time already
 * shown.
 */
#include "scripts/script_editing.h"

#include <algorithm>

#include "base/format.h"

namespace tarvik {
namespace {

struct KnownRunTime {
    const char* map;
    const char* seconds;
};

// Maps whose fly-through wants a length of its own.
constexpr KnownRunTime kKnownRunTimes[] = {
    {"DM-Asbestos.ut2", "71"},
    {"BR-Endagra.ut2", "70"},
    {"CTF-Face3.ut2", "116"},
};

// Only the first half of a sentence; Add and ChangeSeconds finish it with what happened to the
// map.
constexpr const char* kForbiddenRunTime =
    "The run time contains a double quote or a control character, so ";

}  // namespace

// The comparison with the table's names is exact and case-sensitive; any other map has no default.
std::optional<std::string> DefaultRunTime(const std::string& map) {
    for (const KnownRunTime& known : kKnownRunTimes) {
        if (map == known.map) {
            return std::string(known.seconds);
        }
    }
    return std::nullopt;
}

std::string OfferedRunTime(const std::string& map, const std::string& current) {
    // A table entry wins over current: "CTF-Face3.ut2" offers "116" whatever current holds, while
    // any other map offers current unchanged.
    return DefaultRunTime(map).value_or(current);
}

std::string SelectedMaps::AddProblem(const std::string& map) const {
    // The count limit is checked before the name length, so a full list reports only that it is
    // full.
    if (maps_.size() >= kMaxScriptMaps) {
        return Format("A script can run at most %d maps: remove one before adding \"%s\".",
                      static_cast<int>(kMaxScriptMaps), map.c_str());
    }
    if (map.size() > kMaxMapNameChars) {
        return Format(
            "The map name \"%s\" is longer than %d characters, so a script could not "
            "run it.",
            map.c_str(), static_cast<int>(kMaxMapNameChars));
    }
    return {};
}

std::string SelectedMaps::Add(const std::string& map, const std::string& seconds) {
    std::string problem = AddProblem(map);
    if (problem.empty()) {
        // The run time is checked only when the map itself passed, so at most one message comes
        // back.
        switch (CheckRunTime(seconds)) {
            case RunTimeFault::TooLong:
                problem = Format(
                    "The run time \"%s\" is longer than %d characters, so \"%s\" was not added.",
                    seconds.c_str(), static_cast<int>(kMaxSecondsChars), map.c_str());
                break;
            case RunTimeFault::ForbiddenCharacter:
                problem = Format("%s\"%s\" was not added.", kForbiddenRunTime, map.c_str());
                break;
            case RunTimeFault::None:
                break;
        }
    }
    if (problem.empty()) {
        maps_.push_back({map, seconds});
    }
    return problem;
}

std::string SelectedMaps::ChangeSeconds(std::size_t index, const std::string& seconds) {
    if (index >= maps_.size()) {
        // index counts from 0 but the message counts from 1: index 4 reads as map number 5.
        return Format("There is no selected map number %d.", static_cast<int>(index + 1));
    }
    ScriptMap& entry = maps_[index];
    switch (CheckRunTime(seconds)) {
        case RunTimeFault::TooLong:
            return Format(
                "The run time \"%s\" is longer than %d characters, so \"%s\" keeps its run "
                "time of %s.",
                seconds.c_str(), static_cast<int>(kMaxSecondsChars), entry.map.c_str(),
                entry.seconds.c_str());
        case RunTimeFault::ForbiddenCharacter:
            return Format("%s\"%s\" keeps its run time of %s.", kForbiddenRunTime,
                          entry.map.c_str(), entry.seconds.c_str());
        case RunTimeFault::None:
            break;
    }
    // Reached only for a run time without a fault; every refusal above returns before the entry
    // changes.
    entry.seconds = seconds;
    return {};
}

bool SelectedMaps::Remove(std::size_t index) {
    if (index >= maps_.size()) {
        return false;
    }
    maps_.erase(maps_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void SelectedMaps::Load(const std::vector<ScriptMap>& maps) {
    // Maps beyond kMaxScriptMaps are dropped without a message.
    const std::size_t kept = std::min(maps.size(), kMaxScriptMaps);
    maps_.assign(maps.begin(), maps.begin() + static_cast<std::ptrdiff_t>(kept));
}

}  // namespace tarvik
