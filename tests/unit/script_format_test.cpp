/*
 * Tests how script files are read for a run, read for editing and saved. The files are in an
 * INI-like form with [OPTIONS], [INI] and [MAPS] sections. LoadScriptForRun returns an optional
 * run setup and reports any refusal through the prompt it is given; LoadScriptForEditing always
 * returns a ScriptDocument; SaveScript writes the document with CRLF line ends. The two loaders
 * read the same file differently, notably the flyby default and how many maps are kept, and
 * several tests pin those differences. Each test writes its files into the temporary folder from
 * TempFolderTest and captures messages with RecordingPrompt.
 */
#include "scripts/script_format.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/common/recording_prompt.h"
#include "tests/common/temp_folder_test.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Exact text the run loader must show when the demo refuses a script.
constexpr const char* kDemoRefusal =
    "This script cannot be run without the full version of UT 2003";

class ScriptFormatTest : public TempFolderTest {};

// A bot-match script as a user might have edited it: every map but the first is "DM-Map.ut2".
std::string BotmatchScript(const std::string& nbots, const std::string& systemIni,
                           const std::string& userIni, const std::string& firstMap,
                           const std::string& firstSeconds, int mapCount) {
    // Key order matches what SaveScript writes: options, then ini paths, then numbered map and
    // time pairs from 0, with nmaps last.
    std::string text = "[OPTIONS]\nflyby=false\nnbots=" + nbots + "\nallowdemo=true\n[INI]\n" +
                       "systemini=" + systemIni + "\nuserini=" + userIni + "\n[MAPS]\n";
    for (int i = 0; i < mapCount; ++i) {
        const std::string n = std::to_string(i);
        // Only the first map and its time vary, so each case can plant a single bad value.
        text += "map" + n + "=" + (i == 0 ? firstMap : "DM-Map.ut2") + "\n";
        text += "sec" + n + "=" + (i == 0 ? firstSeconds : "60") + "\n";
    }
    return text + "nmaps=" + std::to_string(mapCount) + "\n";
}

struct FlybyCase {
    const char* value;  // nullptr: no flyby key at all
    bool runsAsFlyby;
    // runsAsFlyby is what the run loader decides; editsAsFlyby is what the editor shows.
    bool editsAsFlyby;
};

TEST_F(ScriptFormatTest, FlybyIsJudgedFromOppositeSidesForRunAndEditing) {
    // The run loader treats anything but exactly "false" as a flyby, while the editor treats only
    // exactly "true" as one. "True", "FALSE", an empty value and a missing key therefore fall on
    // opposite sides.
    const FlybyCase cases[] = {
        {"true", true, true},   {"false", false, false}, {"True", true, false},
        {"FALSE", true, false}, {"", true, false},       {nullptr, true, false},
    };
    for (const FlybyCase& c : cases) {
        const std::string flybyLine = c.value ? std::string("flyby=") + c.value + "\n" : "";
        const std::string path = Write("mode.tvx", "[OPTIONS]\n" + flybyLine + "nbots=12\n");
        RecordingPrompt prompt;
        const auto run = LoadScriptForRun(path, "1024x768", false, prompt);
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->flyby, c.runsAsFlyby) << flybyLine;
        // The exec file follows the run loader's flyby decision, not the editor's.
        EXPECT_EQ(run->execFile, c.runsAsFlyby ? "..\\Benchmark\\Stuff\\flybyexec.txt"
                                               : "..\\Benchmark\\Stuff\\botmatchexec.txt");
        // A flyby run gets an empty bot count even though the file says nbots=12.
        EXPECT_EQ(run->botCount, c.runsAsFlyby ? "" : "12") << flybyLine;
        EXPECT_EQ(run->resolution, "1024x768");

        const ScriptDocument document = LoadScriptForEditing(path);
        EXPECT_EQ(document.flyby, c.editsAsFlyby) << flybyLine;
        // The editor shows "N/A" as the bot count of a flyby script.
        EXPECT_EQ(document.botCount, c.editsAsFlyby ? "N/A" : "12") << flybyLine;
        EXPECT_TRUE(prompt.messages.empty());
    }
}

struct DemoCase {
    const char* allowdemo;  // nullptr: no allowdemo key
    bool isDemo;
    bool refused;
};

TEST_F(ScriptFormatTest, DemoRefusesOnlyScriptsMadeWithTheFullVersion) {
    // Only the demo refuses, and only when allowdemo is exactly "false". "False", an empty value
    // and a missing key all let the demo run the script.
    const DemoCase cases[] = {
        {"false", true, true},  {"false", false, false}, {"true", true, false},
        {"true", false, false}, {"False", true, false},  {"", true, false},
        {nullptr, true, false},
    };
    for (const DemoCase& c : cases) {
        // The line has no newline of its own; the "\n" before [MAPS] ends it, so a missing key
        // leaves an empty line.
        const std::string demoLine = c.allowdemo ? std::string("allowdemo=") + c.allowdemo : "";
        const std::string path = Write("demo.tvx", "[OPTIONS]\nflyby=true\n" + demoLine +
                                                       "\n[MAPS]\nmap0=DM-A.ut2\n"
                                                       "sec0=60\nnmaps=1\n");
        RecordingPrompt prompt;
        const auto run = LoadScriptForRun(path, "800x600", c.isDemo, prompt);
        EXPECT_EQ(run.has_value(), !c.refused) << demoLine << " demo " << c.isDemo;
        if (c.refused) {
            ASSERT_EQ(prompt.messages.size(), 1u);
            EXPECT_EQ(prompt.messages[0].text, kDemoRefusal);
            // The refusal uses caption "!" and only an Ok button.
            EXPECT_EQ(prompt.messages[0].caption, "!");
            EXPECT_EQ(prompt.messages[0].buttons, PromptButtons::Ok);
        } else {
            EXPECT_TRUE(prompt.messages.empty());
            EXPECT_EQ(run->maps, (std::vector<ScriptMap>{{"DM-A.ut2", "60"}}));
        }
    }
}

TEST_F(ScriptFormatTest, SaveWritesExactlyTheScriptKeysInOrder) {
    ScriptDocument document;
    document.flyby = false;
    document.botCount = "12";
    document.systemIni = "C:\\Games\\UT2003\\Benchmark\\Stuff\\MaxDetail.ini";
    document.userIni = "D:\\Other\\User.ini";
    document.maps = {{"DM-Asbestos.ut2", "71"}, {"CTF-Face3.ut2", "116"}};
    // The old file holds unrelated text and a stale map9 key. The exact comparison below shows
    // that saving replaces the file rather than merging into it.
    const std::string path = Write("saved.tvx", "old text that must go\n[MAPS]\nmap9=x\n");
    // The system ini lies inside the game folder, so it is written relative and lower-cased. The
    // user ini is on another drive and is kept as given. The final true becomes allowdemo=true.
    ASSERT_TRUE(SaveScript(path, document, "C:\\Games\\UT2003", true));
    EXPECT_EQ(Read(path),
              "[OPTIONS]\r\nflyby=false\r\nnbots=12\r\nallowdemo=true\r\n"
              "[INI]\r\nsystemini=..\\benchmark\\stuff\\maxdetail.ini\r\n"
              "userini=D:\\Other\\User.ini\r\n"
              "[MAPS]\r\nmap0=DM-Asbestos.ut2\r\nsec0=71\r\nmap1=CTF-Face3.ut2\r\nsec1=116\r\n"
              "nmaps=2\r\n");

    document.flyby = true;
    document.botCount = "7";
    document.maps.clear();
    ASSERT_TRUE(SaveScript(path, document, "C:\\Games\\UT2003", false));
    // For a flyby, nbots is written as N/A whatever botCount holds. An empty map list still writes
    // nmaps=0, and the system ini is made relative again on this second save.
    EXPECT_EQ(Read(path),
              "[OPTIONS]\r\nflyby=true\r\nnbots=N/A\r\nallowdemo=false\r\n"
              "[INI]\r\nsystemini=..\\benchmark\\stuff\\maxdetail.ini\r\n"
              "userini=D:\\Other\\User.ini\r\n[MAPS]\r\nnmaps=0\r\n");
}

// Saves a bot match with eight maps and checks that both loaders give back the same values.
TEST_F(ScriptFormatTest, EightMapsRoundTrip) {
    ScriptDocument document;
    document.flyby = false;
    document.botCount = "16";
    document.systemIni = "..\\benchmark\\stuff\\maxdetail.ini";
    document.userIni = "..\\benchmark\\stuff\\user.ini";
    for (int i = 0; i < 8; ++i) {
        document.maps.push_back({"DM-Map" + std::to_string(i) + ".ut2", std::to_string(60 + i)});
    }
    const std::string path = PathOf("eight.tvx");
    ASSERT_TRUE(SaveScript(path, document, "C:\\Games\\UT2003", false));
    // The leading CRLF ensures that nmaps=8 is a key on its own line.
    EXPECT_NE(Read(path).find("\r\nnmaps=8\r\n"), std::string::npos);

    RecordingPrompt prompt;
    const auto run = LoadScriptForRun(path, "800x600", false, prompt);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->maps, document.maps);
    EXPECT_EQ(run->botCount, "16");
    EXPECT_EQ(run->systemIni, document.systemIni);
    EXPECT_EQ(run->userIni, document.userIni);

    const ScriptDocument edited = LoadScriptForEditing(path);
    EXPECT_EQ(edited.maps, document.maps);
    EXPECT_EQ(edited.botCount, "16");
    EXPECT_FALSE(edited.flyby);
    EXPECT_FALSE(edited.tooManyMaps);
}

TEST_F(ScriptFormatTest, ValuesWithSemicolonsSurviveTheCommentCut) {
    ScriptDocument document;
    document.systemIni = "C:\\odd;folder\\System.ini";
    document.userIni = "C:\\odd;folder\\User.ini";
    document.maps = {{"DM-a;b.ut2", "60"}};
    const std::string path = PathOf("semicolon.tvx");
    // With an empty game folder, nothing is turned into a relative path.
    ASSERT_TRUE(SaveScript(path, document, "", false));
    // The map value is written with a trailing semicolon, and reading it back gives the name with
    // its inner semicolon intact.
    EXPECT_NE(Read(path).find("map0=DM-a;b.ut2;\r\n"), std::string::npos);
    const ScriptDocument loaded = LoadScriptForEditing(path);
    EXPECT_EQ(loaded.systemIni, document.systemIni);
    EXPECT_EQ(loaded.maps, document.maps);
}

struct MapCountCase {
    const char* nmaps;  // nullptr: no nmaps key
    std::size_t count;
};

TEST_F(ScriptFormatTest, NmapsDecidesHowManyMapsAreRead) {
    // nmaps is read as a leading integer: "2abc" gives 2 and " 4" gives 4, while text, negative
    // numbers, an empty value and a missing key give 0. With 7, the two pairs not in the file come
    // back as empty entries.
    const MapCountCase cases[] = {
        {"3", 3},   {"5", 5},  {"7", 7}, {"2abc", 2},  {" 4", 4},
        {"abc", 0}, {"-3", 0}, {"", 0},  {nullptr, 0},
    };
    for (const MapCountCase& c : cases) {
        std::string text = "[OPTIONS]\nflyby=true\n[MAPS]\n";
        for (int i = 0; i < 5; ++i) {
            text += "map" + std::to_string(i) + "=M" + std::to_string(i) + "\nsec" +
                    std::to_string(i) + "=" + std::to_string(i) + "\n";
        }
        if (c.nmaps) {
            text += std::string("nmaps=") + c.nmaps + "\n";
        }
        const std::string path = Write("count.tvx", text);
        RecordingPrompt prompt;
        const auto run = LoadScriptForRun(path, "800x600", false, prompt);
        ASSERT_TRUE(run.has_value());
        ASSERT_EQ(run->maps.size(), c.count) << (c.nmaps ? c.nmaps : "(none)");
        for (std::size_t i = 0; i < c.count; ++i) {
            const ScriptMap expected =
                i < 5 ? ScriptMap{"M" + std::to_string(i), std::to_string(i)} : ScriptMap{};
            EXPECT_EQ(run->maps[i], expected) << "map " << i;
        }
        // Editing reads the same entries as the run does.
        EXPECT_EQ(LoadScriptForEditing(path).maps, run->maps);
    }
}

TEST_F(ScriptFormatTest, UnopenableFileLoadsAsAnEmptyScript) {
    RecordingPrompt prompt;
    // The demo flag is set, but a missing file has no allowdemo=false, so it loads without a
    // refusal.
    const auto run = LoadScriptForRun(PathOf("missing.tvx"), "800x600", true, prompt);
    ASSERT_TRUE(run.has_value());
    EXPECT_TRUE(run->flyby);
    EXPECT_EQ(run->systemIni, "");
    EXPECT_EQ(run->userIni, "");
    EXPECT_TRUE(run->maps.empty());
    EXPECT_TRUE(prompt.messages.empty());
    // Loading must not create the missing file.
    EXPECT_FALSE(fs::exists(PathOf("missing.tvx")));

    const ScriptDocument document = LoadScriptForEditing(PathOf("missing.tvx"));
    // For the same missing file the editor defaults to a bot match, while the run loader above
    // defaults to a flyby.
    EXPECT_FALSE(document.flyby);
    EXPECT_EQ(document.botCount, "");
    EXPECT_TRUE(document.maps.empty());
}

struct LimitCase {
    std::string script;
    std::string message;  // empty: the script runs
};

TEST_F(ScriptFormatTest, ValuesThatWouldBreakTheCommandLineAreRefused) {
    // The limits checked are 30 maps, 29-character names, 5-character times and bot counts, and
    // 199-character ini paths. Double quotes and control characters are refused as well.
    const std::string ini = "..\\benchmark\\stuff\\maxdetail.ini";
    const std::string user = "..\\benchmark\\stuff\\user.ini";
    const std::string map29(25, 'M');  // plus ".ut2": 29 characters
    const std::string path199(199, 'p');
    const std::string path200(200, 'p');
    // Over-long paths are shown in the message as their first 57 characters plus "...".
    const std::string shown200 = std::string(57, 'p') + "...";
    // In messages a control character (tab, 0x01 or 0x7f here) is shown as "?", while a double
    // quote is shown as it is.
    const LimitCase cases[] = {
        {BotmatchScript("12", ini, user, "DM-A.ut2", "60", 30), ""},
        {BotmatchScript("12", ini, user, "DM-A.ut2", "60", 31),
         "The script has 31 maps; at most 30 can be run."},
        {BotmatchScript("12", ini, user, map29 + ".ut2", "60", 1), ""},
        {BotmatchScript("12", ini, user, map29 + "x.ut2", "60", 1),
         "The map name \"" + map29 + "x.ut2\" in the script is longer than 29 characters."},
        {BotmatchScript("12", ini, user, "DM-A.ut2", "12345", 1), ""},
        {BotmatchScript("12", ini, user, "DM-A.ut2", "123456", 1),
         "The run time \"123456\" of the map \"DM-A.ut2\" in the script is longer than 5 "
         "characters."},
        {BotmatchScript("12345", ini, user, "DM-A.ut2", "60", 1), ""},
        {BotmatchScript("123456", ini, user, "DM-A.ut2", "60", 1),
         "The number of bots \"123456\" in the script is longer than 5 characters."},
        {BotmatchScript("12", path199, path199, "DM-A.ut2", "60", 1), ""},
        {BotmatchScript("12", path200, user, "DM-A.ut2", "60", 1),
         "The system ini path \"" + shown200 + "\" in the script is longer than 199 characters."},
        {BotmatchScript("12", ini, path200, "DM-A.ut2", "60", 1),
         "The user ini path \"" + shown200 + "\" in the script is longer than 199 characters."},
        {BotmatchScript("12", ini, user, "DM-\"x.ut2", "60", 1),
         "The map name \"DM-\"x.ut2\" in the script contains a double quote or a control "
         "character."},
        {BotmatchScript("12", ini, user, "DM-A.ut2", "6\t0", 1),
         "The run time \"6?0\" of the map \"DM-A.ut2\" in the script contains a double quote or "
         "a control character."},
        {BotmatchScript("1\"2", ini, user, "DM-A.ut2", "60", 1),
         "The number of bots \"1\"2\" in the script contains a double quote or a control "
         "character."},
        {BotmatchScript("12", "a\x01.ini", user, "DM-A.ut2", "60", 1),
         "The system ini path \"a?.ini\" in the script contains a double quote or a control "
         "character."},
        {BotmatchScript("12", ini, "u\x7f.ini", "DM-A.ut2", "60", 1),
         "The user ini path \"u?.ini\" in the script contains a double quote or a control "
         "character."},
    };
    for (const LimitCase& c : cases) {
        const std::string path = Write("limits.tvx", c.script);
        RecordingPrompt prompt;
        const auto run = LoadScriptForRun(path, "800x600", false, prompt);
        if (c.message.empty()) {
            EXPECT_TRUE(run.has_value()) << c.script;
            EXPECT_TRUE(prompt.messages.empty()) << c.script;
            continue;
        }
        EXPECT_FALSE(run.has_value()) << c.message;
        ASSERT_EQ(prompt.messages.size(), 1u) << c.message;
        EXPECT_EQ(prompt.messages[0].text, c.message);
        EXPECT_EQ(prompt.messages[0].caption, "!");
    }
}

TEST_F(ScriptFormatTest, BotCountOfAFlybyScriptIsNotChecked) {
    const std::string path =
        Write("flyby.tvx", "[OPTIONS]\nflyby=true\nnbots=much too long \"\n[MAPS]\nnmaps=0\n");
    RecordingPrompt prompt;
    EXPECT_TRUE(LoadScriptForRun(path, "800x600", false, prompt).has_value());
}

TEST_F(ScriptFormatTest, EditingReadsAtMostThirtyMaps) {
    const std::string path = Write("many.tvx", BotmatchScript("12", "a", "b", "DM-A.ut2", "1", 31));
    const ScriptDocument document = LoadScriptForEditing(path);
    // The editor stops reading at kMaxScriptMaps and marks the document with tooManyMaps. The
    // shortened document then has no problem by itself.
    EXPECT_EQ(document.maps.size(), kMaxScriptMaps);
    EXPECT_TRUE(document.tooManyMaps);
    EXPECT_EQ(ScriptProblem(document), "");
    ScriptDocument longer = document;
    longer.maps.push_back({"DM-B.ut2", "1"});
    EXPECT_EQ(ScriptProblem(longer), "The script has 31 maps; at most 30 can be run.");

    // A huge map count is refused for a run without reading that many keys.
    const std::string huge = Write("huge.tvx", "[MAPS]\nnmaps=99999999999999999999\n");
    RecordingPrompt prompt;
    EXPECT_FALSE(LoadScriptForRun(huge, "800x600", false, prompt).has_value());
    ASSERT_EQ(prompt.messages.size(), 1u);
    // A count too large for an int is clamped to its maximum, and that clamped number is what the
    // refusal shows.
    EXPECT_EQ(prompt.messages[0].text, "The script has 2147483647 maps; at most 30 can be run.");
    // Even with the huge count, the editor reads only up to the limit.
    EXPECT_EQ(LoadScriptForEditing(huge).maps.size(), kMaxScriptMaps);
}

TEST_F(ScriptFormatTest, SaveRefusesLineBreaksAndKeepsTheOldFile) {
    const std::string old = "[OPTIONS]\nflyby=true\n";
    const std::string path = Write("keep.tvx", old);
    ScriptDocument document;
    // A line break in a value would start new lines in the file, here a new [INI] section, so
    // saving is refused.
    document.maps = {{"DM-A.ut2\r\n[INI]", "60"}};
    EXPECT_FALSE(SaveScript(path, document, "", false));
    document.maps = {{"DM-A.ut2", "60"}};
    document.userIni = "x\ny";
    EXPECT_FALSE(SaveScript(path, document, "", false));
    // Neither refused save touched the existing file.
    EXPECT_EQ(Read(path), old);
    // A target in a folder that does not exist also fails, returning false.
    EXPECT_FALSE(SaveScript(PathOf("no/such/folder/x.tvx"), ScriptDocument{}, "", false));
}

TEST_F(ScriptFormatTest, SaveThatCannotWriteKeepsTheOldFileOrMakesNone) {
    const std::string old = "[OPTIONS]\nflyby=true\n";
    const std::string path = Write("blocked.tvx", old);
    const std::string fresh = PathOf("fresh.tvx");
    ScriptDocument document;
    document.maps = {{"DM-A.ut2", "60"}};
    // Runs once for an existing script and once for a script that does not exist yet.
    for (const std::string& target : {path, fresh}) {
        fs::create_directories(target + ".tvtmp");  // the engine's temporary file cannot be made
        EXPECT_FALSE(SaveScript(target, document, "", false)) << target;
    }
    EXPECT_EQ(Read(path), old);
    // When the temporary file cannot be made, save returns false, the old file stays unchanged and
    // no new file appears.
    EXPECT_FALSE(fs::exists(fresh)) << "a failed save of a new script leaves no empty file";
}

TEST(MakeGameRelative, OnlyPathsInsideTheGameFolder) {
    // Each case gives the path, the game folder and the expected result. The folder prefix matches
    // without regard to case and may end in a backslash. A match gives "..\" plus the rest of the
    // path in lower case. A longer folder name that only starts the same (UT2003x), a parent
    // folder, a path that is already relative and an empty game folder all come back unchanged.
    const std::array<std::array<const char*, 3>, 8> cases{{
        {"C:\\Games\\UT2003\\Benchmark\\Stuff\\My.ini", "C:\\Games\\UT2003",
         "..\\benchmark\\stuff\\my.ini"},
        {"c:\\games\\ut2003\\System\\UT2003.ini", "C:\\Games\\UT2003", "..\\system\\ut2003.ini"},
        {"C:\\Games\\UT2003\\System\\A.ini", "C:\\Games\\UT2003\\", "..\\system\\a.ini"},
        {"C:\\Games\\UT2003x\\System\\A.ini", "C:\\Games\\UT2003",
         "C:\\Games\\UT2003x\\System\\A.ini"},
        {"D:\\Other\\User.ini", "C:\\Games\\UT2003", "D:\\Other\\User.ini"},
        {"C:\\Games", "C:\\Games\\UT2003", "C:\\Games"},
        {"..\\benchmark\\stuff\\x.ini", "C:\\Games\\UT2003", "..\\benchmark\\stuff\\x.ini"},
        {"C:\\Games\\UT2003\\A.ini", "", "C:\\Games\\UT2003\\A.ini"},
    }};
    for (const auto& [path, gameFolder, expected] : cases) {
        EXPECT_EQ(MakeGameRelative(path, gameFolder), expected) << path << " in " << gameFolder;
    }
}

}  // namespace
}  // namespace tarvik
