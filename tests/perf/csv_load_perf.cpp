// Loading the 16 newest CSV files of ten-minute runs against merely reading the same files
// with fread, both in this run; the ratio and the load time are printed when the program ends.
// Twice: with the files in the page cache, where fread is a copy at memory speed, and with the
// cache emptied before each read, as after a reboot or once other work has pushed them out.
// Also printed: the memory a load holds beyond the records it makes, counted at operator new,
// and the first reader (whole file in memory, kept as the reference) for scale.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/prompt.h"
#include "base/stdio_file.h"
#include "results/csv_parser.h"
#include "results/csv_reference_parser.h"
#include "results/result_set.h"
#include "tests/common/temp_game_folder.h"

namespace {

// The heap in use through operator new, and the most of it since the last mark. Each block
// carries its size in front of it, so that every delete can be counted.
struct HeapCount {
    std::size_t inUse = 0;
    std::size_t peak = 0;
    std::size_t allocations = 0;

    void Mark() {
        peak = inUse;
        allocations = 0;
    }
};

HeapCount heap;

constexpr std::size_t kBlockHeader = 16;  // keeps the blocks aligned as malloc's are

void* CountedAllocate(std::size_t size) noexcept {
    auto* const block = static_cast<unsigned char*>(std::malloc(size + kBlockHeader));
    if (block == nullptr) {
        return nullptr;
    }
    std::memcpy(block, &size, sizeof size);
    heap.inUse += size;
    heap.peak = std::max(heap.peak, heap.inUse);
    ++heap.allocations;
    return block + kBlockHeader;
}

void CountedFree(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    auto* const block = static_cast<unsigned char*>(pointer) - kBlockHeader;
    std::size_t size;
    std::memcpy(&size, block, sizeof size);
    heap.inUse -= size;
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* const pointer = CountedAllocate(size)) {
        return pointer;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
}
void operator delete(void* pointer) noexcept {
    CountedFree(pointer);
}
void operator delete[](void* pointer) noexcept {
    CountedFree(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    CountedFree(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    CountedFree(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    CountedFree(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
    CountedFree(pointer);
}

namespace {

constexpr int kFiles = 16;
constexpr int kSubframesPerRun = 18000;  // ten minutes at thirty subframes a second

class NoPrompt : public tarvik::Prompt {
  public:
    tarvik::PromptAnswer Show(const std::string&, const std::string&,
                              tarvik::PromptButtons) override {
        return tarvik::PromptAnswer::Ok;
    }
};

// A game folder with 16 runs as the game writes them, made once and removed at exit.
class BenchmarkGameFolder {
  public:
    BenchmarkGameFolder() {
        std::mt19937 generator(2003u);
        std::uniform_real_distribution<double> frameTime(7.5, 40.0);
        for (int run = 0; run < kFiles; ++run) {
            const std::string name =
                tarvik::Format("UT2003-Bench-2026-12-10-04-%02d-07.csv", 10 + run);
            std::string text =
                "Unreal Tournament 2003 build 2225 benchmark\r\n"
                "Windows XP 5.1 (Build: 2600) Service Pack 1\r\n"
                "Intel(R) Pentium(R) 4 CPU 2.40GHz @ 2400 MHz\r\n"
                "NVIDIA GeForce4 Ti 4600\r\nFPS,\r\n"
                "dm-antalus?game=engine.gameinfo -exec=..\\Benchmark\\Stuff\\flybyexec.txt "
                "-benchmark -seconds=600 -nosound -1024x768\r\n"
                "Subframe statistics, one line per 1/30 s\r\n"
                "FrameTime(ms),FPS,Polys,Actors\r\n";
            for (int subframe = 0; subframe < kSubframesPerRun; ++subframe) {
                const double ms = frameTime(generator);
                text += tarvik::Format("%.6f,%.2f,%d,%d\r\n", ms, 1000.0 / ms,
                                       90000 + static_cast<int>(generator() % 60000),
                                       406 + static_cast<int>(generator() % 30));
            }
            text += "0,0,0,0\r\n";
            largestFile_ = std::max(largestFile_, text.size());
            lines_ += static_cast<std::size_t>(kSubframesPerRun) + 9;
            try {
                paths_.push_back(folder_.WriteCsv(name, text));
            } catch (const std::exception& error) {
                std::fprintf(stderr, "cannot write the benchmark files: %s\n", error.what());
                std::exit(1);
            }
        }
    }

    std::string path() const { return folder_.Path(); }
    const std::vector<std::string>& paths() const { return paths_; }
    std::size_t largestFile() const { return largestFile_; }
    std::size_t lines() const { return lines_; }

  private:
    tarvik::TempGameFolder folder_;
    std::size_t largestFile_ = 0;
    std::size_t lines_ = 0;
    std::vector<std::string> paths_;
};

const BenchmarkGameFolder& GameFolder() {
    static const BenchmarkGameFolder folder;
    return folder;
}

int LoadNewest(const BenchmarkGameFolder& game) {
    tarvik::ResultSet results;
    tarvik::SilentLoadObserver observer;
    NoPrompt prompt;
    // Listed here as the program lists before it loads, so the listing is timed too.
    results.LoadNewest(tarvik::CsvNamesOnDisk(game.path()), game.path(), tarvik::ResultSettings{},
                       observer, prompt);
    return results.Count();
}

// Reads every file whole into one buffer, as the fastest plain reading would.
std::size_t FreadAll(const BenchmarkGameFolder& game, std::vector<char>& buffer) {
    std::size_t total = 0;
    for (const std::string& path : game.paths()) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) {
            continue;
        }
        std::fseek(file, 0, SEEK_END);
        const long size = std::ftell(file);
        std::rewind(file);
        if (size > 0 && buffer.size() < static_cast<std::size_t>(size) + 1) {
            buffer.resize(static_cast<std::size_t>(size) + 1);
        }
        total += std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
    }
    return total;
}

// The first reader's load, kept as the reference: each file read whole into memory, then
// parsed from there.
std::size_t ReferenceLoad(const BenchmarkGameFolder& game, std::vector<char>& buffer) {
    std::size_t records = 0;
    for (const std::string& path : game.paths()) {
        const tarvik::StdioFile file = tarvik::OpenStdioFile(path, "rb");
        if (!file) {
            continue;
        }
        std::fseek(file.get(), 0, SEEK_END);
        const long size = std::ftell(file.get());
        std::rewind(file.get());
        if (size > 0 && buffer.size() < static_cast<std::size_t>(size) + 1) {
            buffer.resize(static_cast<std::size_t>(size) + 1);
        }
        const std::size_t length = std::fread(buffer.data(), 1, buffer.size(), file.get());
        const tarvik::MapResult record = tarvik::reference::ParseCsvText(
            std::string_view(buffer.data(), length), tarvik::ResultSettings{});
        records += record.perSecondCount > 0 ? 1 : 0;
    }
    return records;
}

void BM_CsvLoadNewest16(benchmark::State& state) {
    const BenchmarkGameFolder& game = GameFolder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadNewest(game));
    }
}

void BM_CsvFread16(benchmark::State& state) {
    const BenchmarkGameFolder& game = GameFolder();
    for (auto _ : state) {
        std::vector<char> buffer;
        benchmark::DoNotOptimize(FreadAll(game, buffer));
    }
}

void BM_CsvReferenceLoad16(benchmark::State& state) {
    const BenchmarkGameFolder& game = GameFolder();
    for (auto _ : state) {
        std::vector<char> buffer;
        benchmark::DoNotOptimize(ReferenceLoad(game, buffer));
    }
}

struct PairedTotals {
    double loadSeconds = 0.0;
    double freadSeconds = 0.0;
    std::int64_t iterations = 0;
};

// What one load holds beyond the records it leaves, at its most.
struct LoadMemory {
    bool measured = false;
    std::size_t peakBeyondRecords = 0;
    std::size_t records = 0;
    std::size_t allocations = 0;
    std::size_t largestFile = 0;
    std::size_t lines = 0;
};

// The lines printed when the program ends, below the tables, from each paired benchmark's last
// (longest) run.
class RatioLines {
  public:
    ~RatioLines() {
        Print("", warm, 4.0);
        Print("cold cache: ", cold, 1.2);
        if (reference.iterations > 0 && reference.loadSeconds > 0.0) {
            std::printf("first reader / csv load time ratio: %.2f (the load is that much faster)\n",
                        reference.freadSeconds / reference.loadSeconds);
        }
        if (memory.measured) {
            std::printf(
                "csv load memory beyond the result set: %.1f KiB at most, the largest file being "
                "%.1f KiB (goal: at most one file); result set %.1f KiB; %zu allocations for "
                "%zu lines\n",
                memory.peakBeyondRecords / 1024.0, memory.largestFile / 1024.0,
                memory.records / 1024.0, memory.allocations, memory.lines);
        }
    }

    PairedTotals warm;
    PairedTotals cold;
    PairedTotals reference;  // fread stands for the first reader here
    LoadMemory memory;

  private:
    static void Print(const char* label, const PairedTotals& totals, double goal) {
        if (totals.iterations == 0 || totals.freadSeconds <= 0.0) {
            return;
        }
        std::printf(
            "%scsv load / fread ratio: %.2f (goal <= %.1f); load time: %.2f ms (goal < 20 ms)\n",
            label, totals.loadSeconds / totals.freadSeconds, goal,
            1000.0 * totals.loadSeconds / static_cast<double>(totals.iterations));
    }
};

RatioLines& LastPairedRuns() {
    static RatioLines lines;
    return lines;
}

// Asks the kernel to forget the files' cached pages, so that the next read comes from the disk.
void DropFromPageCache(const BenchmarkGameFolder& game) {
    for (const std::string& path : game.paths()) {
        const int descriptor = open(path.c_str(), O_RDONLY);
        if (descriptor < 0) {
            continue;
        }
        fdatasync(descriptor);  // only clean pages can be dropped
        posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        close(descriptor);
    }
}

enum class PageCache { kKept, kEmptied };

// Both, alternately, so that a busy machine slows them alike.
void RunPaired(benchmark::State& state, PageCache cache, PairedTotals& last) {
    using Clock = std::chrono::steady_clock;
    const BenchmarkGameFolder& game = GameFolder();
    PairedTotals totals;
    for (auto _ : state) {
        if (cache == PageCache::kEmptied) {
            DropFromPageCache(game);
        }
        const auto start = Clock::now();
        {
            std::vector<char> buffer;
            benchmark::DoNotOptimize(FreadAll(game, buffer));
        }
        const auto middle = Clock::now();
        if (cache == PageCache::kEmptied) {
            DropFromPageCache(game);
        }
        const auto loadStart = Clock::now();
        benchmark::DoNotOptimize(LoadNewest(game));
        const auto end = Clock::now();
        totals.freadSeconds += std::chrono::duration<double>(middle - start).count();
        totals.loadSeconds += std::chrono::duration<double>(end - loadStart).count();
        ++totals.iterations;
    }
    state.counters["ratio"] =
        totals.freadSeconds > 0 ? totals.loadSeconds / totals.freadSeconds : 0.0;
    last = totals;
}

void BM_CsvLoadVersusFread(benchmark::State& state) {
    RunPaired(state, PageCache::kKept, LastPairedRuns().warm);
}

void BM_CsvColdLoadVersusFread(benchmark::State& state) {
    RunPaired(state, PageCache::kEmptied, LastPairedRuns().cold);
}

// The load against the first reader, alternately as above, with the files in the page cache.
void BM_CsvLoadVersusFirstReader(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const BenchmarkGameFolder& game = GameFolder();
    PairedTotals totals;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            std::vector<char> buffer;
            benchmark::DoNotOptimize(ReferenceLoad(game, buffer));
        }
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(LoadNewest(game));
        const auto end = Clock::now();
        totals.freadSeconds += std::chrono::duration<double>(middle - start).count();
        totals.loadSeconds += std::chrono::duration<double>(end - middle).count();
        ++totals.iterations;
    }
    LastPairedRuns().reference = totals;
}

// One load, untimed, with the heap counted: its peak beyond what the finished result set holds.
void BM_CsvLoadMemory(benchmark::State& state) {
    const BenchmarkGameFolder& game = GameFolder();
    for (auto _ : state) {
        tarvik::ResultSet results;
        tarvik::SilentLoadObserver observer;
        NoPrompt prompt;
        const std::vector<std::string> names = tarvik::CsvNamesOnDisk(game.path());
        const std::size_t before = heap.inUse;
        heap.Mark();
        // The copy of the names the load takes counts as the load's.
        results.LoadNewest(names, game.path(), tarvik::ResultSettings{}, observer, prompt);
        LoadMemory& memory = LastPairedRuns().memory;
        memory.measured = true;
        memory.records = heap.inUse - before;
        memory.peakBeyondRecords = heap.peak - heap.inUse;
        memory.allocations = heap.allocations;
        memory.largestFile = game.largestFile();
        memory.lines = game.lines();
        benchmark::DoNotOptimize(results.Count());
    }
}

BENCHMARK(BM_CsvLoadNewest16)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CsvFread16)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CsvReferenceLoad16)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CsvLoadVersusFread)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Timed by hand: the dropping between the two halves must not count.
BENCHMARK(BM_CsvColdLoadVersusFread)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CsvLoadVersusFirstReader)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CsvLoadMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
