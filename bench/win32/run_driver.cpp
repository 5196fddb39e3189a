/*
 * Runs game command lines one at a time on the calling thread, blocking until each process exits.
 * A sequence then closes by limiting the results count when asked, announcing the end and
 * switching to the Results page. RunPresetSequence counts the lines whose process started and
 * passes that count to FinishSequence.
 */
#include "bench/win32/run_driver.h"

#include <vector>

#include "base/win32/handles.h"

namespace tarvik {

bool RunGameAndWait(const std::string& commandLine, Prompt& prompt,
                    const std::function<void(DWORD processId)>& onStarted) {
    // CreateProcessA may write into its command line.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    // CreateProcessA takes a writable C string, so the copy needs its terminator.
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        prompt.Show("Can't execute benchmark", kProgramName);
        return false;
    }
    // Both handles are wrapped as soon as the process exists, before onStarted runs.
    const KernelHandle process(started.hProcess);
    const KernelHandle thread(started.hThread);
    if (onStarted) {
        onStarted(started.dwProcessId);
    }
    // No timeout: the result is true once the process has ended, whatever its exit code.
    WaitForSingleObject(process.Get(), INFINITE);
    return true;
}

void FinishSequence(const PageContext& context, int runCount, bool onlyCurrentResults) {
    if (onlyCurrentResults) {
        // Three lines with one that failed to start set maxResults to 2.
        context.state.settings.maxResults = runCount;
    }
    context.prompt.Show("Finished Benchmarking", "!");
    context.pages.ShowPage(kPageResults);
}

void RunPresetSequence(const PageContext& context, GameLauncher& launcher,
                       const std::vector<std::string>& lines,
                       const std::function<void()>& afterRuns) {
    int started = 0;
    for (const std::string& line : lines) {
        // A line that cannot start is reported by the launcher and is not counted.
        if (launcher.RunAndWait(line)) {
            ++started;
        }
    }
    if (afterRuns) {
        afterRuns();
    }
    // Only runs that started left result files for the Results tab to show.
    FinishSequence(context, started, context.state.onlyCurrentBenchmark);
}

}  // namespace tarvik
