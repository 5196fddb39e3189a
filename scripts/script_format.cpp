/*
 * Reads and writes map scripts, which are ini files handled through CIniEx. Each has an OPTIONS
 * section (flyby, nbots, allowdemo), an INI section (systemini, userini) and a MAPS section
 * holding nmaps and the pairs map0/sec0, map1/sec1 and so on. LoadScriptForRun reads strictly: it
 * shows a message and returns nothing when the demo is barred, too many maps are listed, or a
 * value is too long or holds a quote or control character. LoadScriptForEditing reads leniently,
 * flagging too many maps and keeping the first ones. SaveScript builds the whole file in memory
 * and writes it only on closing.
 */
#include "scripts/script_format.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "scripts/ini_ex.h"

namespace tarvik {
namespace {

constexpr const char* kCaption = "!";
constexpr const char* kDemoRefusal =
    "This script cannot be run without the full version of UT 2003";
// Long or odd values are shown shortened, without their control characters.
constexpr std::size_t kShownChars = 60;

constexpr const char* kOptions = "OPTIONS";
constexpr const char* kIni = "INI";
constexpr const char* kMaps = "MAPS";

// A double quote or a control character would change how the game reads its command line.
bool HasForbiddenCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '"' || byte < 0x20 || byte == 0x7F;
    });
}

// Control characters become '?', and text over 60 characters is cut to 57 plus "...", 60 in all,
// so messages stay readable.
std::string Shown(const std::string& text) {
    std::string shown;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        shown += (byte < 0x20 || byte == 0x7F) ? '?' : c;
    }
    if (shown.size() > kShownChars) {
        shown = Truncated(shown, kShownChars - 3) + "...";
    }
    return shown;
}

// The message for one value, or empty; subject names the value, e.g. map name "DM-X.ut2".
std::string ValueProblem(const std::string& subject, const std::string& value,
                         std::size_t maxChars) {
    // Length is tested before characters, so a value that is too long and also holds a quote
    // reports only its length.
    if (value.size() > maxChars) {
        return Format("The %s in the script is longer than %d characters.", subject.c_str(),
                      static_cast<int>(maxChars));
    }
    if (HasForbiddenCharacter(value)) {
        return Format("The %s in the script contains a double quote or a control character.",
                      subject.c_str());
    }
    return {};
}

std::string Quoted(const char* what, const std::string& value) {
    return Format("%s \"%s\"", what, Shown(value).c_str());
}

std::string RunProblem(bool flyby, const std::string& botCount, const std::string& systemIni,
                       const std::string& userIni, const std::vector<ScriptMap>& maps) {
    std::string problem;
    // Maps are checked in order and the first fault ends the check; within a map, the name is
    // checked before its run time.
    for (const ScriptMap& entry : maps) {
        problem = ValueProblem(Quoted("map name", entry.map), entry.map, kMaxMapNameChars);
        if (problem.empty()) {
            problem = ValueProblem(Format("run time \"%s\" of the map \"%s\"",
                                          Shown(entry.seconds).c_str(), Shown(entry.map).c_str()),
                                   entry.seconds, kMaxSecondsChars);
        }
        if (!problem.empty()) {
            return problem;
        }
    }
    // A flyby run has no bot count, so that check is skipped for it; each ini path is checked only
    // when everything before it passed.
    if (!flyby) {
        problem = ValueProblem(Quoted("number of bots", botCount), botCount, kMaxBotCountChars);
    }
    if (problem.empty()) {
        problem = ValueProblem(Quoted("system ini path", systemIni), systemIni, kMaxIniPathChars);
    }
    if (problem.empty()) {
        problem = ValueProblem(Quoted("user ini path", userIni), userIni, kMaxIniPathChars);
    }
    return problem;
}

// long long holds both the int count read from the file and a vector's size.
std::string TooManyMaps(long long count) {
    return Format("The script has %lld maps; at most %d can be run.", count,
                  static_cast<int>(kMaxScriptMaps));
}

// Keys count from 0: the first map is map0, with its run time in sec0.
std::string MapKey(std::size_t index) {
    return Format("map%d", static_cast<int>(index));
}
std::string SecondsKey(std::size_t index) {
    return Format("sec%d", static_cast<int>(index));
}

std::vector<ScriptMap> ReadMaps(const CIniEx& ini, std::size_t count) {
    std::vector<ScriptMap> maps;
    maps.reserve(count);
    // A missing key reads as an empty string, so an nmaps larger than the keys present yields maps
    // with empty names and times.
    for (std::size_t i = 0; i < count; ++i) {
        maps.push_back(
            {ini.GetValue(kMaps, MapKey(i), ""), ini.GetValue(kMaps, SecondsKey(i), "")});
    }
    return maps;
}

// Reading cuts a value at its last ";", so a value holding one gets an empty comment after it.
std::string Stored(const std::string& value) {
    // Example: "a;b" is stored as "a;b;", and GetValue cuts at the last ';' to give "a;b" back;
    // without the extra ';' it would read back as "a".
    return value.find(';') == std::string::npos ? value : value + ';';
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

bool HoldsLineBreak(const ScriptDocument& document) {
    // A CR or LF would split the value across lines of the written file, and the text after it
    // would be read back as a line of its own. The bot count is ignored for a flyby because
    // SaveScript then writes kNoBotCount instead.
    if ((!document.flyby && HasLineBreak(document.botCount)) || HasLineBreak(document.systemIni) ||
        HasLineBreak(document.userIni)) {
        return true;
    }
    return std::any_of(document.maps.begin(), document.maps.end(), [](const ScriptMap& entry) {
        return HasLineBreak(entry.map) || HasLineBreak(entry.seconds);
    });
}

}  // namespace

std::optional<ScriptRun> LoadScriptForRun(const std::string& path, const std::string& resolution,
                                          bool isDemo, Prompt& prompt) {
    CIniEx ini;
    // A file that cannot be opened reads as empty; the run's ini checks report it later.
    ini.Open(path, true, false, true, false);

    ScriptRun run;
    run.resolution = resolution;
    // Any flyby value but exactly "false", a missing one included, makes a flyby run;
    // LoadScriptForEditing treats only "true" as a flyby.
    run.flyby = ini.GetValue(kOptions, "flyby", "") != "false";
    run.execFile = run.flyby ? kFlybyExecFile : kBotmatchExecFile;
    if (!run.flyby) {
        run.botCount = ini.GetValue(kOptions, "nbots", "");
    }
    // Only an explicit "false" bars the demo; a missing allowdemo key lets it run.
    if (isDemo && ini.GetValue(kOptions, "allowdemo", "") == "false") {
        prompt.Show(kDemoRefusal, kCaption, PromptButtons::Ok);
        return std::nullopt;
    }
    run.systemIni = ini.GetValue(kIni, "systemini", "");
    run.userIni = ini.GetValue(kIni, "userini", "");

    // nmaps is read as its leading integer with negatives clamped to 0, so "3 maps" gives 3 and
    // "-2" gives 0. A count over kMaxScriptMaps refuses the whole run rather than reading part of
    // it.
    const int count = std::max(0, LeadingInteger(ini.GetValue(kMaps, "nmaps", "")));
    if (static_cast<std::size_t>(count) > kMaxScriptMaps) {
        prompt.Show(TooManyMaps(count), kCaption, PromptButtons::Ok);
        return std::nullopt;
    }
    run.maps = ReadMaps(ini, static_cast<std::size_t>(count));

    const std::string problem =
        RunProblem(run.flyby, run.botCount, run.systemIni, run.userIni, run.maps);
    if (!problem.empty()) {
        prompt.Show(problem, kCaption, PromptButtons::Ok);
        return std::nullopt;
    }
    return run;
}

ScriptDocument LoadScriptForEditing(const std::string& path) {
    CIniEx ini;
    // Opened with write-back on close, but nothing is set, so nothing is marked modified and
    // closing rewrites nothing.
    ini.Open(path, true, false, true, false);

    ScriptDocument document;
    document.flyby = ini.GetValue(kOptions, "flyby", "") == "true";
    document.botCount = document.flyby ? kNoBotCount : ini.GetValue(kOptions, "nbots", "");
    document.systemIni = ini.GetValue(kIni, "systemini", "");
    document.userIni = ini.GetValue(kIni, "userini", "");

    const std::size_t count =
        static_cast<std::size_t>(std::max(0, LeadingInteger(ini.GetValue(kMaps, "nmaps", ""))));
    // Over the limit, the document records that more maps were listed and holds just the first
    // kMaxScriptMaps.
    document.tooManyMaps = count > kMaxScriptMaps;
    document.maps = ReadMaps(ini, std::min(count, kMaxScriptMaps));
    return document;
}

bool SaveScript(const std::string& path, const ScriptDocument& document,
                const std::string& gameFolder, bool isDemo) {
    // A document holding a line break is refused outright, before anything is written.
    if (HoldsLineBreak(document)) {
        return false;
    }
    // Nothing is made or changed on disk before the whole new text is written: a failed save
    // keeps the old file, or leaves none where there was none.
    CIniEx ini;
    // OpenEmpty touches no file, and the first SetValue below marks the ini modified, so the Close
    // at the end writes the full text.
    ini.OpenEmpty(path, true, true, false);
    // Sections are written in the order they were first set, and keys in the order added within
    // each: OPTIONS (flyby, nbots, allowdemo), then INI, then MAPS with map0, sec0 and so on, with
    // nmaps last.
    ini.SetValue(kOptions, "flyby", document.flyby ? "true" : "false");
    // A flyby stores kNoBotCount in place of the typed count, without the ';' treatment.
    ini.SetValue(kOptions, "nbots", document.flyby ? kNoBotCount : Stored(document.botCount));
    // Both ini paths are made relative to the game folder before the ';' treatment.
    ini.SetValue(kIni, "systemini", Stored(MakeGameRelative(document.systemIni, gameFolder)));
    ini.SetValue(kIni, "userini", Stored(MakeGameRelative(document.userIni, gameFolder)));
    for (std::size_t i = 0; i < document.maps.size(); ++i) {
        ini.SetValue(kMaps, MapKey(i), Stored(document.maps[i].map));
        ini.SetValue(kMaps, SecondsKey(i), Stored(document.maps[i].seconds));
    }
    ini.SetValue(kMaps, "nmaps", Format("%d", static_cast<int>(document.maps.size())));
    ini.SetValue(kOptions, "allowdemo", isDemo ? "true" : "false");
    // False when writing failed.
    return ini.Close();
}

RunTimeFault CheckRunTime(const std::string& seconds) {
    // Length is checked before characters, as in ValueProblem.
    if (seconds.size() > kMaxSecondsChars) {
        return RunTimeFault::TooLong;
    }
    return HasForbiddenCharacter(seconds) ? RunTimeFault::ForbiddenCharacter : RunTimeFault::None;
}

std::string ScriptProblem(const ScriptDocument& document) {
    // A list over the limit is reported before any value is checked.
    if (document.maps.size() > kMaxScriptMaps) {
        return TooManyMaps(static_cast<long long>(document.maps.size()));
    }
    return RunProblem(document.flyby, document.botCount, document.systemIni, document.userIni,
                      document.maps);
}

std::string MakeGameRelative(const std::string& path, const std::string& gameFolder) {
    std::string folder = LowerAscii(gameFolder);
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) {
        folder.pop_back();
    }
    const std::string lowered = LowerAscii(path);
    // An empty folder, or a path that does not start with it, comes back unchanged and in its own
    // case.
    if (folder.empty() || lowered.compare(0, folder.size(), folder) != 0) {
        return path;
    }
    // "C:\Games\UT2003x\..." is not inside "C:\Games\UT2003".
    if (lowered.size() > folder.size() && lowered[folder.size()] != '\\' &&
        lowered[folder.size()] != '/') {
        return path;
    }
    // The remainder is taken from the lower-cased copy, so the returned path is lower case.
    return ".." + lowered.substr(folder.size());
}

}  // namespace tarvik
