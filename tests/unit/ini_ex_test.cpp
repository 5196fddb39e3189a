/*
 * Checks CIniEx against files in the fixture's temporary folder. Each test writes a file with
 * Write, opens it with Open's flags, reads, sets or drops values, then compares what GetValue
 * returns or the exact bytes Read finds on disk. The flags as these tests use them: the second
 * writes back on destruction, the third creates a missing file, and the fourth makes lookups
 * ignore letter case. Write-back ends every line with CR LF, leaves out headers of sections with
 * no lines, and writes the unnamed top section without a header. A failed write leaves the old
 * file whole.
 */
#include "scripts/ini_ex.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include "tests/common/temp_folder_test.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// The default passed to GetValue. No test file holds it, so "not found" is told apart from an
// empty value.
constexpr const char* kNone = "<default>";

class IniExTest : public TempFolderTest {
  protected:
    // The names now in the folder. Tests use this to prove that no temporary or backup file was
    // left behind.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Root can ignore permission bits, so the tests that rely on a read-only file or folder skip
    // under it.
    static bool RunningAsRoot() { return geteuid() == 0; }
};

struct ReadCase {
    const char* text;
    const char* section;
    const char* key;
    const char* expected;
};

TEST_F(IniExTest, ParsesSectionsHeadersAndKeyLines) {
    const ReadCase cases[] = {
        {"a=1\n[S]\nb=2\n", "", "a", "1"},  // lines before the first header: section 0
        {"a=1\n[S]\nb=2\n", "S", "a", kNone},
        {"[S]\r\nb=2\r\n", "S", "b", "2"},
        {"[S]\nb=2", "S", "b", "2"},       // no line end after the last line
        {" [S]\nb=2\n", "S", "b", kNone},  // a blank before "[" makes it a key line
        {"[S] \nb=2\n", "S", "b", kNone},
        {"[ S ]\nb=2\n", " S ", "b", "2"},  // the name is not trimmed
        {"[[x]]\nb=2\n", "[x]", "b", "2"},
        {"[S]\nk = v\n", "S", "k", kNone},  // keys and values are not trimmed
        {"[S]\nk = v\n", "S", "k ", " v"},
        {"[S]\nk=a=b\n", "S", "k", "a=b"},  // the first "=" splits
        {"[S]\nk=\n", "S", "k", ""},
        {"[S]\nlonely\n", "S", "lonely", ""},  // no "=": the whole line is the key
        {"[S]\nk=a\rb\n", "S", "k", "a\rb"},   // only the CR of a CR LF ends a line
        {"[A]\n[B]\nk=v\n", "B", "k", "v"},
        {"[A]\n[B]\nk=v\n", "A", "k", kNone},  // a header followed by a header: no name
        {"[A]\n", "A", "k", kNone},
    };
    // Each case rewrites the same file and opens a new engine. It opens without write-back or
    // creation and with case-insensitive lookup.
    for (const ReadCase& c : cases) {
        const std::string path = Write("read.ini", c.text);
        CIniEx ini;
        ASSERT_TRUE(ini.Open(path, false, false, true, false));
        EXPECT_EQ(ini.GetValue(c.section, c.key, kNone), c.expected)
            << "file \"" << c.text << "\" section \"" << c.section << "\" key \"" << c.key << '"';
    }
}

// Sections are numbered as parsed: the lines before [A] are 0, and [A], [B] and [C] are 1, 2 and
// 3. A and C have no lines and are not found, yet B keeps index 2. Key 0 of section 2 is k, and
// the out-of-range section 7 gives -1.
TEST_F(IniExTest, SectionWithoutLinesIsNotFound) {
    const std::string path = Write("empty_sections.ini", "x=1\n[A]\n[B]\nk=v\n[C]\n");
    CIniEx ini;
    ASSERT_TRUE(ini.Open(path, false, false, true, false));
    EXPECT_EQ(ini.FindSection("A"), -1);
    EXPECT_EQ(ini.FindSection("B"), 2);
    EXPECT_EQ(ini.FindSection("C"), -1);
    EXPECT_EQ(ini.FindKey(2, "k"), 0);
    EXPECT_EQ(ini.FindKey(7, "k"), -1);
}

// Fifty sections must all be found whatever step the constructor gets, including 0 and steps far
// smaller than 50.
TEST_F(IniExTest, ManySectionsReadTheSameWithAnyGrowthStep) {
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    }
    const std::string path = Write("many.ini", text);
    for (int step : {0, 1, 4, 7}) {
        CIniEx ini(step);
        ASSERT_TRUE(ini.Open(path, false, false, true, false));
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(ini.GetValue("S" + std::to_string(i), "k", kNone), std::to_string(i))
                << "growth step " << step;
        }
    }
}

struct CaseRuleCase {
    bool caseInsensitive;
    const char* section;
    const char* key;
    const char* expected;
};

// With the case flag off, the section and the key must both match letter for letter. One wrong
// letter case in either misses.
TEST_F(IniExTest, LookupFollowsTheCaseFlag) {
    const std::string path =
        Write("case.ini", "[D3DDrv.D3DRenderDevice]\nUseTripleBuffering=False\n");
    const CaseRuleCase cases[] = {
        {true, "d3ddrv.d3drenderdevice", "usetriplebuffering", "False"},
        {false, "d3ddrv.d3drenderdevice", "UseTripleBuffering", kNone},
        {false, "D3DDrv.D3DRenderDevice", "usetriplebuffering", kNone},
        {false, "D3DDrv.D3DRenderDevice", "UseTripleBuffering", "False"},
    };
    for (const CaseRuleCase& c : cases) {
        CIniEx ini;
        ASSERT_TRUE(ini.Open(path, false, false, c.caseInsensitive, false));
        EXPECT_EQ(ini.GetValue(c.section, c.key, kNone), c.expected)
            << c.section << " " << c.key << " case-insensitive " << c.caseInsensitive;
    }
}

struct SetRuleCase {
    bool caseInsensitive;
    const char* key;
    const char* value;
    bool modified;
    const char* flagAfter;  // what GetValue("S", "Flag") gives afterwards
};

// Each case opens the unchanged file, because an engine without the write-back flag does not write
// on destruction. When case is ignored, "True" to "true" does not count as modified, but the
// stored text still changes. When case counts, "flag" is a new key and is appended, so Flag keeps
// True.
TEST_F(IniExTest, SetValueMarksModifiedOnlyForRealChanges) {
    const std::string path = Write("set.ini", "[S]\nFlag=True\n");
    const SetRuleCase cases[] = {
        // A change of letter case alone is not a change, yet the text in memory follows.
        {true, "Flag", "true", false, "true"}, {true, "flag", "TRUE", false, "TRUE"},
        {true, "Flag", "True", false, "True"}, {true, "Flag", "yes", true, "yes"},
        {false, "Flag", "true", true, "true"}, {false, "Flag", "True", false, "True"},
        {false, "flag", "True", true, "True"},  // a different key: appended, Flag unchanged
    };
    for (const SetRuleCase& c : cases) {
        CIniEx ini;
        ASSERT_TRUE(ini.Open(path, false, false, c.caseInsensitive, false));
        ini.SetValue("S", c.key, c.value);
        EXPECT_EQ(ini.IsModified(), c.modified) << c.key << "=" << c.value;
        EXPECT_EQ(ini.GetValue("S", "Flag", kNone), c.flagAfter) << c.key << "=" << c.value;
    }
}

// Only the text after the last ';' is cut, and blanks before it stay: "a;b;c" gives "a;b" and "60
// ;note" gives "60 ".
TEST_F(IniExTest, GetValueCutsAtTheLastSemicolon) {
    const std::array<std::array<const char*, 2>, 6> cases{{
        {"Key=Value;comment", "Value"},
        {"Key=a;b;c", "a;b"},
        {"Key=60 ;note", "60 "},
        {"Key=;", ""},
        {"Key=;only a comment", ""},
        {"Key=no comment", "no comment"},
    }};
    for (const auto& [line, expected] : cases) {
        const std::string path = Write("comment.ini", std::string("[S]\n") + line + "\n");
        CIniEx ini;
        ASSERT_TRUE(ini.Open(path, false, false, true, false));
        EXPECT_EQ(ini.GetValue("S", "Key", kNone), expected) << line;
    }
}

// Within a section the last k wins. Of the two [T] sections only the first is searched, so m from
// the second is never found. S is section 1 and T is 2, because the empty unnamed top section
// still takes index 0. The second k has index 1.
TEST_F(IniExTest, DuplicatesLastKeyAndFirstSectionWin) {
    const std::string path = Write("dup.ini", "[S]\nk=1\nk=2\n[T]\nj=1\n[T]\nj=2\nm=3\n");
    CIniEx ini;
    ASSERT_TRUE(ini.Open(path, false, false, true, false));
    EXPECT_EQ(ini.GetValue("S", "k", kNone), "2");
    EXPECT_EQ(ini.GetValue("T", "j", kNone), "1");
    EXPECT_EQ(ini.GetValue("T", "m", kNone), kNone);
    EXPECT_EQ(ini.FindSection("t"), 2);
    EXPECT_EQ(ini.FindKey(1, "K"), 1);
}

struct WriteCase {
    const char* what;
    const char* before;
    bool caseInsensitive;
    std::vector<std::array<const char*, 3>> sets;  // section, key, value
    const char* after;                             // nullptr: the file is not rewritten
};

// Each case opens with write-back and applies its sets. It expects IsModified exactly when new
// bytes are given, and after Close it compares the file byte for byte. A comment line comes back
// with "=" after it, because it is kept as a key with an empty value. A new key goes after
// everything else in its section, including its blank and comment lines.
TEST_F(IniExTest, WriteBackGivesExactBytes) {
    const WriteCase cases[] = {
        {"comment gains =, blank stays blank",
         "a=1\n[S]\nk=v\n;note\n\n",
         true,
         {{"S", "k", "w"}},
         "a=1\r\n[S]\r\nk=w\r\n;note=\r\n\r\n"},
        {"header without lines dropped, new section at the end",
         "[A]\n[B]\nk=v\n",
         true,
         {{"A", "x", "1"}},
         "[B]\r\nk=v\r\n[A]\r\nx=1\r\n"},
        {"new key after the section's blank and comment lines",
         "[S]\nk=v\n\n;c\n[T]\n",
         true,
         {{"S", "n", "1"}},
         "[S]\r\nk=v\r\n\r\n;c=\r\nn=1\r\n"},
        {"untrimmed key is another key",
         "[S]\nk = v\n",
         true,
         {{"S", "k", "x"}},
         "[S]\r\nk = v\r\nk=x\r\n"},
        {"empty key written without =",
         "[S]\n=x\n",
         true,
         {{"S", "k", "v"}},
         "[S]\r\nx\r\nk=v\r\n"},
        {"duplicate key: the last changes",
         "[S]\nk=1\nk=2\n",
         true,
         {{"S", "k", "9"}},
         "[S]\r\nk=1\r\nk=9\r\n"},
        {"duplicate section: the first gets the key",
         "[S]\nk=1\n[S]\nj=2\n",
         true,
         {{"s", "j", "x"}},
         "[S]\r\nk=1\r\nj=x\r\n[S]\r\nj=2\r\n"},
        {"unnamed section written without header",
         "a=1\n[]\nb=2\n",
         true,
         {{"", "a", "5"}},
         "a=5\r\nb=2\r\n"},
        {"empty file", "", true, {{"S", "k", "v"}, {"S", "j", "w"}}, "[S]\r\nk=v\r\nj=w\r\n"},
        {"no line end at the end", "[S]\nk=v", true, {{"S", "j", "w"}}, "[S]\r\nk=v\r\nj=w\r\n"},
        {"case-only change is not written",
         "[S]\nflag=True\n",
         true,
         {{"S", "flag", "true"}},
         nullptr},
        {"case-only change written when case counts",
         "[S]\nflag=True\n",
         false,
         {{"S", "flag", "true"}},
         "[S]\r\nflag=true\r\n"},
        {"same value: untouched", "[S]\nk=v\n", true, {{"S", "k", "v"}}, nullptr},
        {"read only: untouched", "[S]\nk=v\n", true, {}, nullptr},
    };
    for (const WriteCase& c : cases) {
        const std::string path = Write("write.ini", c.before);
        {
            CIniEx ini;
            ASSERT_TRUE(ini.Open(path, true, false, c.caseInsensitive, false)) << c.what;
            for (const auto& [section, key, value] : c.sets) {
                ini.SetValue(section, key, value);
            }
            EXPECT_EQ(ini.IsModified(), c.after != nullptr) << c.what;
            // Close writes the file before the engine leaves the block, so the bytes compared
            // below are those Close wrote.
            EXPECT_TRUE(ini.Close()) << c.what;
        }
        EXPECT_EQ(Read(path), c.after ? c.after : c.before) << c.what;
        // Nothing but the target may remain in the folder after writing.
        EXPECT_EQ(Entries(), std::set<std::string>{"write.ini"}) << c.what;
    }
}

// An empty section name means the top section. Its keys are written before the first header. [A]
// has no lines in the second case, so its header is dropped.
TEST_F(IniExTest, EmptySectionNameMeansTheLinesBeforeTheFirstHeader) {
    const std::array<std::array<const char*, 2>, 3> cases{{
        {"", "k=v\r\n"},
        {"[A]\n", "k=v\r\n"},
        {"[A]\nx=1\n", "k=v\r\n[A]\r\nx=1\r\n"},
    }};
    for (const auto& [before, after] : cases) {
        const std::string path = Write("top.ini", before);
        CIniEx ini;
        ASSERT_TRUE(ini.Open(path, true, false, true, false));
        ini.SetValue("", "k", "v");
        EXPECT_EQ(ini.GetValue("", "k", kNone), "v") << before;
        EXPECT_TRUE(ini.Close());
        EXPECT_EQ(Read(path), after) << before;
    }
}

// Both engines change k, but only the one opened with the write-back flag writes on destruction.
// The other file keeps its original LF bytes.
TEST_F(IniExTest, DestructionWritesBackOnlyWithTheFlag) {
    const std::string kept = Write("kept.ini", "[S]\nk=v\n");
    const std::string written = Write("written.ini", "[S]\nk=v\n");
    {
        CIniEx withoutFlag;
        ASSERT_TRUE(withoutFlag.Open(kept, false, false, true, false));
        withoutFlag.SetValue("S", "k", "new");
        CIniEx withFlag;
        ASSERT_TRUE(withFlag.Open(written, true, false, true, false));
        withFlag.SetValue("S", "k", "new");
    }
    EXPECT_EQ(Read(kept), "[S]\nk=v\n");
    EXPECT_EQ(Read(written), "[S]\r\nk=new\r\n");
}

// DropAllLines clears the lines in memory and marks the engine modified. The file on disk is
// unchanged until Close writes only the new section.
TEST_F(IniExTest, DropAllLinesReplacesTheTextOnlyWhenWritten) {
    const std::string path = Write("drop.ini", "old=1\n[Old]\nx=y\n");
    CIniEx ini;
    ASSERT_TRUE(ini.Open(path, true, false, true, false));
    ini.DropAllLines();
    EXPECT_TRUE(ini.IsModified());
    EXPECT_EQ(ini.GetValue("Old", "x", kNone), kNone);
    ini.SetValue("New", "k", "v");
    EXPECT_EQ(Read(path), "old=1\n[Old]\nx=y\n");
    EXPECT_TRUE(ini.Close());
    EXPECT_EQ(Read(path), "[New]\r\nk=v\r\n");
}

struct BackupCase {
    std::vector<const char*> others;
    const char* expected;
};

// The backup is named after the file with the next number: one more than the highest
// three-character suffix among files with the same stem in any letter case. Only that suffix's
// leading digits count ("1a2" is 1), and a suffix with no digits is ignored. After 999 the number
// grows to 1000. The backup holds the old LF bytes, the file the new CR LF bytes, and IsModified
// is false afterwards.
TEST_F(IniExTest, BackupTakesTheNextNumber) {
    const BackupCase cases[] = {
        {{}, "UT2003.ini.001"},
        {{"UT2003.ini.001", "UT2003.ini.007", "Other.ini.050"}, "UT2003.ini.008"},
        {{"ut2003.bak.012"}, "UT2003.ini.013"},  // matched as Windows does: any case
        {{"UT2003.ini.1a2"}, "UT2003.ini.002"},  // the leading digits of the last three
        {{"UT2003x.txt", "UT2003.ini.old"}, "UT2003.ini.001"},
        {{"UT2003.ini.999"}, "UT2003.ini.1000"},
    };
    for (const BackupCase& c : cases) {
        // The folder is emptied for each case so that backups from earlier cases do not raise the
        // number.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* other : c.others) {
            Write(other, "other");
        }
        const std::string path = Write("UT2003.ini", "[S]\nk=old\n");
        CIniEx ini;
        ASSERT_TRUE(ini.Open(path, true, false, true, true));
        ini.SetValue("S", "k", "new");
        const WriteBackResult result = ini.WriteBack(true);
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.backupName, PathOf(c.expected));
        EXPECT_EQ(Read(PathOf(c.expected)), "[S]\nk=old\n") << c.expected;
        EXPECT_EQ(Read(path), "[S]\r\nk=new\r\n");
        EXPECT_FALSE(ini.IsModified());
    }
}

// The dot in the folder name is not taken for an extension, so the stem is Settings and 004 is
// followed by 005.
TEST_F(IniExTest, BackupOfANameWithoutExtensionInADottedFolder) {
    fs::create_directories(folder_ / "game.d");
    Write("game.d/Settings.004", "older");
    const std::string path = Write("game.d/Settings", "k=old\n");
    CIniEx ini;
    ASSERT_TRUE(ini.Open(path, true, false, true, true));
    ini.SetValue("", "k", "new");
    EXPECT_EQ(ini.WriteBack(true).backupName, PathOf("game.d/Settings.005"));
}

// Opening another file writes the changed previous one first, even without the write-back flag. A
// failed Open still writes it, then clears the name and all values.
TEST_F(IniExTest, OpenWritesBackThePreviousFileFirst) {
    const std::string first = Write("first.ini", "[S]\nk=v\n");
    const std::string second = Write("second.ini", "[T]\nj=w\n");
    CIniEx ini;
    ASSERT_TRUE(ini.Open(first, false, false, true, false));
    ini.SetValue("S", "k", "changed");
    ASSERT_TRUE(ini.Open(second, false, false, true, false));
    EXPECT_EQ(Read(first), "[S]\r\nk=changed\r\n");  // written although its flag was off
    EXPECT_EQ(ini.FileName(), second);
    EXPECT_FALSE(ini.IsModified());
    EXPECT_EQ(ini.GetValue("S", "k", kNone), kNone);
    EXPECT_EQ(ini.GetValue("T", "j", kNone), "w");

    // A failed Open still writes the previous file and leaves the engine closed.
    ini.SetValue("T", "j", "changed");
    EXPECT_FALSE(ini.Open(PathOf("missing.ini"), false, false, true, false));
    EXPECT_EQ(Read(second), "[T]\r\nj=changed\r\n");
    EXPECT_EQ(ini.FileName(), "");
    EXPECT_EQ(ini.GetValue("T", "j", kNone), kNone);
}

// A missing file without the create flag, a folder with or without it, and a path whose parent
// folders do not exist are all refused. Nothing is created on disk, and Close on the unopened
// engine succeeds.
TEST_F(IniExTest, OpenRefusesWhatCannotBeReadAndWritten) {
    fs::create_directories(folder_ / "folder.ini");
    const std::array<std::pair<std::string, bool>, 4> cases{{
        {PathOf("missing.ini"), false},
        {PathOf("folder.ini"), false},
        {PathOf("folder.ini"), true},
        {PathOf("no/such/folder/x.ini"), true},
    }};
    for (const auto& [path, create] : cases) {
        CIniEx ini;
        EXPECT_FALSE(ini.Open(path, true, create, true, false)) << path << " create " << create;
        EXPECT_EQ(ini.FileName(), "");
        EXPECT_TRUE(ini.Close());
    }
    EXPECT_FALSE(fs::exists(PathOf("missing.ini")));
    EXPECT_FALSE(fs::exists(PathOf("no")));
}

// A read-only file is refused even without the write-back flag.
TEST_F(IniExTest, OpenRefusesAReadOnlyFile) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "root may write to a read-only file";
    }
    const std::string path = Write("readonly.ini", "[S]\nk=v\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    CIniEx ini;
    EXPECT_FALSE(ini.Open(path, false, false, true, false));
}

// The create flag makes an empty file at once. An existing file is read rather than truncated, and
// closing it unchanged leaves its LF bytes.
TEST_F(IniExTest, CreateIfMissingCreatesEmptyAndNeverTruncates) {
    const std::string fresh = PathOf("fresh.ini");
    {
        CIniEx ini;
        ASSERT_TRUE(ini.Open(fresh, true, true, true, false));
        EXPECT_EQ(ini.GetValue("S", "k", kNone), kNone);
    }
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_EQ(Read(fresh), "");

    const std::string existing = Write("existing.ini", "[S]\nk=v\n");
    CIniEx ini;
    ASSERT_TRUE(ini.Open(existing, true, true, true, false));
    EXPECT_EQ(ini.GetValue("S", "k", kNone), "v");
    EXPECT_TRUE(ini.Close());
    EXPECT_EQ(Read(existing), "[S]\nk=v\n");
}

// OpenEmpty neither reads the old text nor makes or empties the file. The disk is touched only
// when a changed engine is closed.
TEST_F(IniExTest, OpenEmptyTouchesTheDiskOnlyWhenWritten) {
    const std::string fresh = PathOf("fresh.ini");
    const std::string existing = Write("existing.ini", "[Old]\nk=v\n");
    {
        CIniEx unchanged;
        unchanged.OpenEmpty(fresh, true, true, false);
    }
    EXPECT_FALSE(fs::exists(fresh)) << "nothing set, nothing made";

    CIniEx ini;
    ini.OpenEmpty(fresh, true, true, false);
    EXPECT_FALSE(fs::exists(fresh));
    ini.SetValue("S", "k", "new");
    EXPECT_TRUE(ini.Close());
    EXPECT_EQ(Read(fresh), "[S]\r\nk=new\r\n");

    ini.OpenEmpty(existing, true, true, false);
    EXPECT_EQ(ini.GetValue("Old", "k", kNone), kNone) << "the old text is not read";
    EXPECT_EQ(Read(existing), "[Old]\nk=v\n") << "nor dropped before the write";
    ini.SetValue("S", "k", "new");
    EXPECT_TRUE(ini.Close());
    EXPECT_EQ(Read(existing), "[S]\r\nk=new\r\n");
}

// A folder at the temporary file's name makes the write fail. The engine stays modified, Close
// returns false and still clears the name, and the original bytes remain.
TEST_F(IniExTest, FailedWriteLeavesTheOriginalAndSaysSo) {
    const std::string original = "[S]\nk=v\n";
    const std::string path = Write("target.ini", original);
    // The temporary file cannot be made: a folder stands in its place.
    fs::create_directories(path + kIniTempSuffix);
    CIniEx ini;
    ASSERT_TRUE(ini.Open(path, true, false, true, false));
    ini.SetValue("S", "k", "new");
    EXPECT_FALSE(ini.WriteBack(false).ok);
    EXPECT_TRUE(ini.IsModified());
    EXPECT_FALSE(ini.Close());
    EXPECT_EQ(Read(path), original);
    EXPECT_EQ(ini.FileName(), "");
}

// If the target has become a folder, Close fails and leaves it. The folder check shows no
// temporary file was left behind either.
TEST_F(IniExTest, TargetTurnedIntoAFolderIsNotReplaced) {
    const std::string path = Write("target.ini", "[S]\nk=v\n");
    CIniEx ini;
    ASSERT_TRUE(ini.Open(path, true, false, true, false));
    ini.SetValue("S", "k", "new");
    fs::remove(path);
    fs::create_directories(fs::path(path) / "inside");
    EXPECT_FALSE(ini.Close());
    EXPECT_TRUE(fs::is_directory(fs::path(path) / "inside"));
    EXPECT_EQ(Entries(), std::set<std::string>{"target.ini"});
}

// A file removed after Open is written again in full from memory.
TEST_F(IniExTest, FileDeletedAfterOpenIsWrittenAnew) {
    const std::string path = Write("gone.ini", "[S]\nk=v\n");
    CIniEx ini;
    ASSERT_TRUE(ini.Open(path, true, false, true, false));
    ini.SetValue("S", "k", "new");
    fs::remove(path);
    EXPECT_TRUE(ini.Close());
    EXPECT_EQ(Read(path), "[S]\r\nk=new\r\n");
}

TEST_F(IniExTest, ReadOnlyTargetOrFolderIsNotWritten) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "root may write to read-only files and folders";
    }
    const std::string original = "[S]\nk=v\n";
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const std::string file = Write("file.ini", original);
    fs::create_directories(folder_ / "locked");
    const std::string inLockedFolder = Write("locked/folder.ini", original);
    const std::array<std::pair<std::string, fs::path>, 2> cases{{
        {file, file},
        {inLockedFolder, folder_ / "locked"},
    }};
    // One case makes the file read-only and the other its folder. In both, Close must fail, leave
    // the original, and leave no temporary file.
    for (const auto& [path, madeReadOnly] : cases) {
        CIniEx ini;
        ASSERT_TRUE(ini.Open(path, true, false, true, false));
        ini.SetValue("S", "k", "new");
        // Owner execute stays on so the locked folder can still be entered to read the file.
        fs::permissions(madeReadOnly, readOnly | fs::perms::owner_exec);
        EXPECT_FALSE(ini.Close()) << path;
        // Permissions are restored so the original can be read and the folder removed afterwards.
        fs::permissions(madeReadOnly, fs::perms::owner_all);
        EXPECT_EQ(Read(path), original) << path;
        EXPECT_FALSE(fs::exists(path + kIniTempSuffix)) << path;
    }
}

}  // namespace
}  // namespace tarvik
