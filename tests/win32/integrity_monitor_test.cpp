/*
 * Tests a run-integrity monitor by starting a helper program as the game, passing its process id
 * to BeginRun, letting other helper processes start or show windows around it, and then asking
 * RunWasDisturbed whether and why the run was disturbed. Child owns each started process and ends
 * it when destroyed, so an early failed assertion leaves nothing running. RenamedHelper supplies
 * the helper under another file name. The fixture arms a monitor from the library next to the test
 * program before each test. Further tests cover runs judged one by one, reasons cut to a caller's
 * buffer, CPU cost, releasing the library, and refusing wrong files.
 */
#include "bench/win32/integrity_monitor.h"

#include "base/win32/handles.h"
#include "quenby32/quenby32.h"
#include "res/resource_ids.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tarvik {
namespace {

// The monitor's library and the helper program are built next to this test program.
std::string OwnFolder() {
    // With a null module, GetModuleFileNameA gives the running program's path. The result keeps
    // everything up to and including the last slash or backslash, so "C:\bin\t.exe" gives
    // "C:\bin\". With neither present, npos + 1 wraps to 0 and the folder is empty.
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string text(path);
    return text.substr(0, text.find_last_of("\\/") + 1);
}
std::string LibraryFile() {
    return OwnFolder() + "quenby32.dll";
}
std::string HelperFile() {
    return OwnFolder() + "quenby_test_helper.exe";
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A helper process that is gone when the test is.
class Child {
  public:
    Child() = default;
    Child(const std::string& exe, const std::string& arguments) {
        // The program path is quoted so a folder with spaces stays one argument. The string is not
        // const because CreateProcessA may write into its command-line buffer.
        std::string commandLine = "\"" + exe + "\" " + arguments;
        // Wine has been seen to refuse a start now and then right after another process ended;
        // the monitor, not the start, is under test here.
        for (int attempt = 0; attempt < 3 && !process_; ++attempt) {
            STARTUPINFOA startup{};
            startup.cb = sizeof startup;
            PROCESS_INFORMATION process{};
            // The loop stops as soon as process_ holds a handle, so at most three starts are
            // tried.
            if (CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process)) {
                // Only the process handle is kept; the thread handle is closed here.
                CloseHandle(process.hThread);
                process_.Reset(process.hProcess);
                id_ = process.dwProcessId;
            } else {
                // error_ holds the code of the latest failed start only, which is what Error()
                // reports after all three attempts fail.
                error_ = GetLastError();
                Sleep(100);
            }
        }
    }
    Child(Child&&) = default;
    // Used to put a later-started outsider into a Child that was declared empty.
    Child& operator=(Child&&) = default;
    // Ending in the destructor means no helper outlives its test, even when an ASSERT returns
    // early.
    ~Child() { End(); }

    explicit operator bool() const { return static_cast<bool>(process_); }
    // Why the last start failed, when it did.
    DWORD Error() const { return error_; }
    DWORD Id() const { return id_; }
    bool WaitForExit(DWORD milliseconds) {
        return process_ && WaitForSingleObject(process_.Get(), milliseconds) == WAIT_OBJECT_0;
    }
    // Ends the process the way a crashing game ends.
    void End() {
        // A zero wait only checks whether the process has already ended. Only a live process is
        // terminated, with exit code 1. The 5 s wait lets the monitor see it gone before the test
        // asks for a verdict.
        if (process_ && !WaitForExit(0)) {
            TerminateProcess(process_.Get(), 1);
            WaitForExit(5000);
        }
    }

  private:
    KernelHandle process_;
    DWORD id_ = 0;
    DWORD error_ = 0;
};

// The helper program under another file name, in a folder of its own.
class RenamedHelper {
  public:
    explicit RenamedHelper(const std::string& fileName) {
        char temp[MAX_PATH] = "";
        GetTempPathA(MAX_PATH, temp);
        // The folder name carries this test's process id, so test programs running side by side
        // get separate folders.
        folder_ = std::string(temp) + "quenby-test-" + std::to_string(GetCurrentProcessId());
        // A failure because the folder already exists is ignored; FALSE below lets the copy
        // overwrite an older file.
        CreateDirectoryA(folder_.c_str(), nullptr);
        path_ = folder_ + "\\" + fileName;
        CopyFileA(HelperFile().c_str(), path_.c_str(), FALSE);
    }
    ~RenamedHelper() {
        // The file goes first because RemoveDirectoryA removes only an empty folder.
        DeleteFileA(path_.c_str());
        RemoveDirectoryA(folder_.c_str());
    }
    const std::string& Path() const { return path_; }

  private:
    std::string folder_;
    std::string path_;
};

constexpr DWORD kPatience = 20000;  // Wine may start a process slowly on a busy machine

class IntegrityMonitorTest : public ::testing::Test {
  protected:
    // An ASSERT failing in SetUp stops the test before its body runs. A successful arm must leave
    // the error text empty.
    void SetUp() override {
        ASSERT_TRUE(FileExists(LibraryFile())) << LibraryFile();
        ASSERT_TRUE(FileExists(HelperFile())) << HelperFile();
        std::string error;
        monitor_ = IntegrityMonitor::ArmFromFile(LibraryFile(), &error);
        ASSERT_NE(monitor_, nullptr) << error;
        EXPECT_EQ(error, "");
    }

    std::unique_ptr<IntegrityMonitor> monitor_;
};

// ---- one run each: who may do what while the game runs ----

enum class OutsiderStarts { kNever, kBeforeRun, kDuringRun, kAfterGameEnded };

// One parameterised run. acceptedReasons may list several texts because an outsider that pops up
// can be reported either for starting or for coming to the foreground.
struct RunCase {
    const char* name;
    const char* game;  // helper arguments
    OutsiderStarts outsiderStarts;
    const char* outsider;      // helper arguments
    const char* outsiderName;  // file name of the outsider's program; null: the helper's own
    std::vector<std::string> acceptedReasons;  // empty: the run must stay clean
};

const RunCase kRunCases[] = {
    {"CleanRun", "sleep 1500", OutsiderStarts::kNever, nullptr, nullptr, {}},
    {"GameShowsItsWindow", "popup 500", OutsiderStarts::kNever, nullptr, nullptr, {}},
    {"GameStartsAChild", "spawn sleep 1200", OutsiderStarts::kNever, nullptr, nullptr, {}},
    {"GamesGrandchildShowsAWindow",
     "spawn spawn popup 500",
     OutsiderStarts::kNever,
     nullptr,
     nullptr,
     {}},
    {"GameLeavesTheBareDesktopInFront",
     "desktop 800",
     OutsiderStarts::kNever,
     nullptr,
     nullptr,
     {}},
    // Started and ended while the game runs: only the periodic look can have seen it.
    {"OutsiderStarted",
     "sleep 30000",
     OutsiderStarts::kDuringRun,
     "sleep 800",
     nullptr,
     {"quenby_test_helper.exe was started"}},
    {"OutsiderPopsUp",
     "sleep 30000",
     OutsiderStarts::kDuringRun,
     "popup 500",
     nullptr,
     {"quenby_test_helper.exe was started", "quenby_test_helper.exe came to the foreground"}},
    // Already running before the game: only its window gives it away.
    {"OlderProgramComesToTheForeground",
     "sleep 30000",
     OutsiderStarts::kBeforeRun,
     "popup 500 1500",
     nullptr,
     {"quenby_test_helper.exe came to the foreground"}},
    {"SystemHelperStarted",
     "sleep 30000",
     OutsiderStarts::kDuringRun,
     "sleep 800",
     "ConHost.EXE",
     {}},
    {"OutsiderStartedAfterTheGameEnded",
     "sleep 300",
     OutsiderStarts::kAfterGameEnded,
     "sleep 1500",
     nullptr,
     {}},
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const RunCase& run, std::ostream* out) {
    *out << run.name;
}

class IntegrityMonitorRun : public IntegrityMonitorTest,
                            public ::testing::WithParamInterface<RunCase> {};

TEST_P(IntegrityMonitorRun, FlagsOnlyOtherPrograms) {
    const RunCase& run = GetParam();
    std::unique_ptr<RenamedHelper> renamed;
    std::string outsiderExe = HelperFile();
    // renamed stays null unless the case names a file, so by default the outsider runs from the
    // helper's own file.
    if (run.outsiderName) {
        renamed = std::make_unique<RenamedHelper>(run.outsiderName);
        ASSERT_TRUE(FileExists(renamed->Path()));
        outsiderExe = renamed->Path();
    }

    Child game(HelperFile(), run.game);
    ASSERT_TRUE(game) << "error " << game.Error();
    Child outsider;
    // Started before BeginRun, so the monitor must treat it as already running when the run
    // begins.
    if (run.outsiderStarts == OutsiderStarts::kBeforeRun) {
        outsider = Child(outsiderExe, run.outsider);
    }
    monitor_->BeginRun(game.Id());
    // kNever lets the game end by itself. kDuringRun starts the outsider after BeginRun and falls
    // through, so the outsider's whole life lies inside the run, and only then is the game ended.
    // kAfterGameEnded starts the outsider once the game is gone.
    switch (run.outsiderStarts) {
        case OutsiderStarts::kNever:
            ASSERT_TRUE(game.WaitForExit(kPatience));
            break;
        case OutsiderStarts::kDuringRun:
            outsider = Child(outsiderExe, run.outsider);
            [[fallthrough]];
        case OutsiderStarts::kBeforeRun:
            ASSERT_TRUE(outsider) << "error " << outsider.Error();
            ASSERT_TRUE(outsider.WaitForExit(kPatience));
            game.End();
            break;
        case OutsiderStarts::kAfterGameEnded:
            ASSERT_TRUE(game.WaitForExit(kPatience));
            outsider = Child(outsiderExe, run.outsider);
            ASSERT_TRUE(outsider) << "error " << outsider.Error();
            Sleep(1000);  // long enough for any periodic look to see it
            break;
    }

    // Starting from "unchanged" shows whether RunWasDisturbed wrote the reason at all. A clean run
    // must set it to an empty string.
    std::string reason = "unchanged";
    const bool disturbed = monitor_->RunWasDisturbed(&reason);
    if (run.acceptedReasons.empty()) {
        EXPECT_FALSE(disturbed) << reason;
        EXPECT_EQ(reason, "");
    } else {
        EXPECT_TRUE(disturbed);
        bool accepted = false;
        // Any one of the accepted texts passes the case.
        for (const std::string& candidate : run.acceptedReasons) {
            accepted = accepted || reason == candidate;
        }
        EXPECT_TRUE(accepted) << reason;
    }
}

// Test names come from RunCase::name, so each name must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(IntegrityMonitor, IntegrityMonitorRun, ::testing::ValuesIn(kRunCases),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- across runs and across the library's life ----

TEST_F(IntegrityMonitorTest, EachRunIsJudgedOnItsOwn) {
    {
        Child game(HelperFile(), "sleep 30000");
        // This first run is disturbed by an outsider starting. The second BeginRun below must
        // forget that verdict.
        monitor_->BeginRun(game.Id());
        Child outsider(HelperFile(), "sleep 800");
        ASSERT_TRUE(outsider.WaitForExit(kPatience));
        game.End();
        ASSERT_TRUE(monitor_->RunWasDisturbed(nullptr));
    }
    Child game(HelperFile(), "sleep 1000");
    monitor_->BeginRun(game.Id());
    ASSERT_TRUE(game.WaitForExit(kPatience));
    std::string reason = "unchanged";
    EXPECT_FALSE(monitor_->RunWasDisturbed(&reason));
    EXPECT_EQ(reason, "");
}

TEST_F(IntegrityMonitorTest, ReasonIsCutToTheCallersBuffer) {
    Child game(HelperFile(), "sleep 30000");
    monitor_->BeginRun(game.Id());
    Child outsider(HelperFile(), "sleep 800");
    ASSERT_TRUE(outsider.WaitForExit(kPatience));
    game.End();
    ASSERT_TRUE(monitor_->RunWasDisturbed(nullptr));

    // The function is looked up in the library the fixture already loaded, found by module name.
    auto lastReason = reinterpret_cast<QuenbyLastReasonFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("quenby32.dll"), "QuenbyLastReason")));
    ASSERT_NE(lastReason, nullptr);
    const std::string full = "quenby_test_helper.exe was started";
    // "quenby_test_helper.exe was started" has 34 characters. A null buffer of size 0 still
    // returns that length.
    EXPECT_EQ(lastReason(nullptr, 0), static_cast<int>(full.size()));
    char buffer[8] = "xxxxxxx";
    // With room for 5, four characters and a terminator are written, giving "quen", and 34 is
    // still returned. buffer[5] staying 'x' shows nothing was written past the given size.
    EXPECT_EQ(lastReason(buffer, 5), static_cast<int>(full.size()));
    EXPECT_STREQ(buffer, "quen");
    EXPECT_EQ(buffer[5], 'x');
}

TEST_F(IntegrityMonitorTest, CostsNoMeasurableTimeWhileTheGameRuns) {
    Child game(HelperFile(), "sleep 30000");
    monitor_->BeginRun(game.Id());
    // FILETIME counts 100 ns units, so dividing by 10000 gives milliseconds: 30,000,000 units of
    // kernel plus user time make 3000 ms.
    auto cpuTime = [] {
        FILETIME created, exited, kernel, user;
        GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
        auto ticks = [](const FILETIME& time) {
            return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
        };
        return (ticks(kernel) + ticks(user)) / 10000;  // milliseconds
    };
    // Nothing else runs in this process, so its time is the monitor's. Wine counts in 10 ms
    // steps per thread, too coarse for one 2 s window: three of them must stay under 3 x 20 ms.
    constexpr int kWindows = 3;
    const ULONGLONG before = cpuTime();
    Sleep(kWindows * 2000);
    const ULONGLONG spent = cpuTime() - before;
    // Three 2 s windows allow 60 ms in all over 6 s of sleeping.
    EXPECT_LT(spent, kWindows * 20u) << spent << " ms in " << kWindows * 2 << " s";
    game.End();
    EXPECT_FALSE(monitor_->RunWasDisturbed(nullptr));
}

TEST(IntegrityMonitorLibrary, ReleaseIsSafeTwiceAndWithoutArm) {
    {
        LoadedModule library(LoadLibraryA(LibraryFile().c_str()));
        ASSERT_TRUE(library);
        auto find = [&](const char* name) {
            return reinterpret_cast<void*>(GetProcAddress(library.Get(), name));
        };
        auto arm = reinterpret_cast<QuenbyArmFunction>(find("QuenbyArm"));
        auto beginRun = reinterpret_cast<QuenbyBeginRunFunction>(find("QuenbyBeginRun"));
        auto disturbed =
            reinterpret_cast<QuenbyRunWasDisturbedFunction>(find("QuenbyRunWasDisturbed"));
        auto release = reinterpret_cast<QuenbyReleaseFunction>(find("QuenbyRelease"));
        ASSERT_TRUE(arm && beginRun && disturbed && release);

        // Release with nothing armed, and BeginRun and RunWasDisturbed before any Arm, must all
        // return quietly and report no disturbance.
        release();
        beginRun(GetCurrentProcessId());
        EXPECT_EQ(disturbed(), 0);
        // Two rounds check that the library can be armed again after release. Within each round, a
        // second Arm returns 0 while already armed and a second release is harmless.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(arm(), 0);
            EXPECT_EQ(arm(), 0);  // already armed
            release();
            release();
            EXPECT_EQ(disturbed(), 0);
        }
    }
    // The monitor thread let go of the library too: nothing of it stays loaded.
    EXPECT_EQ(GetModuleHandleA("quenby32.dll"), nullptr);
}

// ---- loading ----

struct RefusedLibrary {
    const char* name;
    std::string path;
    std::string expectedError;
};

TEST(IntegrityMonitorLoading, RefusesWhatIsNotTheMonitor) {
    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, MAX_PATH);
    const std::string missing = OwnFolder() + "no-such-quenby32.dll";
    // version.dll is a real system library that does not export QuenbyArm.
    const std::string foreign = std::string(system) + "\\version.dll";
    const RefusedLibrary cases[] = {
        {"missing file", missing,
         "The run-integrity monitor " + missing + " could not be loaded (error 126)."},
        {"another library", foreign,
         "The run-integrity monitor " + foreign + " has no function QuenbyArm."},
    };
    for (const RefusedLibrary& refused : cases) {
        std::string error;
        EXPECT_EQ(IntegrityMonitor::ArmFromFile(refused.path, &error), nullptr) << refused.name;
        EXPECT_EQ(error, refused.expectedError) << refused.name;
        // Confirms the foreign file exists, so its refusal comes from the missing function and not
        // from a missing file.
        EXPECT_TRUE(refused.path == missing || FileExists(refused.path)) << refused.name;
    }
}

TEST(IntegrityMonitorLoading, WritesItsLibraryToATemporaryFileForAsLongAsItIsArmed) {
    // Arm without a file uses a library stored among this program's resources under
    // IDR_MONITOR_DLL with type "DLL". Without it, the test is skipped.
    if (!FindResourceA(nullptr, MAKEINTRESOURCEA(IDR_MONITOR_DLL), "DLL")) {
        GTEST_SKIP() << "this build carries no monitor library among its resources";
    }
    char temp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, temp);
    std::string path;
    {
        std::string error;
        auto monitor = IntegrityMonitor::Arm(&error);
        ASSERT_NE(monitor, nullptr) << error;
        path = monitor->LibraryPath();
        // rfind with position 0 is a starts-with test: the path must begin with the temp folder
        // followed by "quenby32-".
        EXPECT_EQ(path.rfind(std::string(temp) + "quenby32-", 0), 0u) << path;
        EXPECT_TRUE(FileExists(path)) << path;

        Child game(HelperFile(), "sleep 500");
        monitor->BeginRun(game.Id());
        ASSERT_TRUE(game.WaitForExit(kPatience));
        EXPECT_FALSE(monitor->RunWasDisturbed(nullptr));
    }
    // Once the monitor is destroyed at the end of the scope above, its temporary library file must
    // be gone.
    EXPECT_FALSE(FileExists(path)) << path;
}

}  // namespace
}  // namespace tarvik
