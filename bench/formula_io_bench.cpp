// Loading and saving a large formula file, each against the cost of merely touching its bytes.
#include "bench_summary.h"
#include "large_formula.h"

#include "formula/formula_document.h"
#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "platform/text_file.h"
#include "platform/text_lines.h"
#include "platform/text_lines_writer.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

// Heap accounting for the whole program: bytes in use now and the most in use since the last reset.
namespace {

std::atomic<size_t> heapInUse{0};
std::atomic<size_t> heapPeak{0};

void* Allocate(size_t requested)
{
    void* p = std::malloc(requested == 0 ? 1 : requested);
    if (!p)
        throw std::bad_alloc();
    const size_t size = malloc_usable_size(p);
    const size_t now = heapInUse.fetch_add(size, std::memory_order_relaxed) + size;
    size_t peak = heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void Release(void* p)
{
    if (!p)
        return;
    heapInUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

// The nothrow forms of the standard library call these; aligned forms stay untracked.
void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }

namespace {

// Saved beside the build, on the disk: the temporary folder is often memory, where a flush
// costs nothing.
constexpr const char* kOutputPath = BENCH_OUTPUT_DIR "/bench_formula_io.frm";
constexpr long kTmpfsMagic = 0x01021994;

struct Workload {
    TmFormula Formula;
    SignList Signs;
    std::string Bytes;  // the formula file
};

const Workload& TheWorkload()
{
    static const Workload* const workload = [] {
        auto* w = new Workload;
        BuildLargeFormula(w->Formula, w->Signs);
        w->Bytes = FormulaTextWithSigns(w->Formula, w->Signs).Bytes();
        return w;
    }();
    return *workload;
}

struct LoadedFormula {
    TmFormula Formula;
    SignList Signs;
};

void Load(std::string bytes, LoadedFormula& loaded)
{
    const TextLines lines = TextLines::FromBytes(std::move(bytes));
    LoadFormulaText(loaded.Formula, lines, loaded.Signs);
}

// The least any reader does: find the lines in place and convert every number.
int64_t SplitAndParseNumbers(std::string_view bytes)
{
    int64_t sum = 0;
    const char* p = bytes.data();
    const char* const stop = p + bytes.size();
    while (p < stop) {
        const void* newline = std::memchr(p, '\n', static_cast<size_t>(stop - p));
        const char* const lineEnd = newline ? static_cast<const char*>(newline) : stop;
        const char* end = lineEnd;
        if (end != p && end[-1] == '\r')
            --end;
        while (p < end) {
            int32_t value = 0;
            const auto [next, ec] = std::from_chars(p, end, value);
            if (ec == std::errc())
                sum += value;
            const void* bar = std::memchr(next, '_', static_cast<size_t>(end - next));
            p = bar ? static_cast<const char*>(bar) + 1 : end;
        }
        p = lineEnd == stop ? stop : lineEnd + 1;
    }
    return sum;
}

// The least a durable save does: the bytes to a file in one write, flushed to the disk.
void WriteBytes(const std::string& bytes)
{
    const int fd = ::open(kOutputPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const ssize_t written = fd >= 0 ? ::write(fd, bytes.data(), bytes.size()) : -1;
    if (fd < 0 || written != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0 || ::close(fd) != 0) {
        std::perror(kOutputPath);
        std::exit(1);
    }
}

void BM_Load(benchmark::State& state)
{
    const Workload& workload = TheWorkload();
    for (auto _ : state) {
        state.PauseTiming();
        std::string bytes = workload.Bytes;
        auto loaded = std::make_unique<LoadedFormula>();
        state.ResumeTiming();
        Load(std::move(bytes), *loaded);
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(workload.Bytes.size()));
}

void BM_LoadFloor(benchmark::State& state)
{
    const Workload& workload = TheWorkload();
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitAndParseNumbers(workload.Bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(workload.Bytes.size()));
}

// Saving as the editor saves, again and again with one writer: the text formed, written
// beside the target, flushed, renamed.
void BM_Save(benchmark::State& state)
{
    const Workload& workload = TheWorkload();
    TFormulaFileWriter writer;
    std::error_code error;
    for (auto _ : state) {
        if (!writer.Write(kOutputPath, workload.Formula, workload.Signs, error)) {
            state.SkipWithError(error.message().c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(workload.Bytes.size()));
}

// Forming the text alone on one thread, into memory kept from one round to the next, to show how
// much of a save is the format's own work.
void BM_FormText(benchmark::State& state)
{
    const Workload& workload = TheWorkload();
    std::string bytes;
    for (auto _ : state) {
        bytes.clear();
        TextLinesWriter out(bytes);
        WriteFormulaTextWithSigns(workload.Formula, workload.Signs, out);
        out.Flush();
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_SaveFloor(benchmark::State& state)
{
    const Workload& workload = TheWorkload();
    for (auto _ : state)
        WriteBytes(workload.Bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(workload.Bytes.size()));
}

// Loading is compared by CPU time, which leaves out waiting on other processes; saving by
// wall time, since waiting for the disk is part of it. The summary takes each one's fastest
// repetition.
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_FormText)->Unit(benchmark::kMillisecond)->Repetitions(3);

void PrintLoadPeakHeap()
{
    const Workload& workload = TheWorkload();
    std::string bytes = workload.Bytes;  // in place of the buffer a file read would fill
    auto loaded = std::make_unique<LoadedFormula>();
    const size_t before = heapInUse.load() - bytes.capacity();
    heapPeak.store(heapInUse.load());
    Load(std::move(bytes), *loaded);
    if (loaded->Formula.ItemCount() != kLargeFormulaItems)
        std::printf("warning: %d of %d items loaded\n", loaded->Formula.ItemCount(), kLargeFormulaItems);
    const double peak = static_cast<double>(heapPeak.load() - before);
    const double file = static_cast<double>(workload.Bytes.size());
    constexpr double kMiB = 1024.0 * 1024.0;
    std::printf("load peak heap = %.1f MB (%.2f x file size %.1f MB), goal under 4x\n", peak / kMiB, peak / file,
                file / kMiB);
}

void PrintSavePlace()
{
    struct statfs place {};
    const bool inMemory = ::statfs(BENCH_OUTPUT_DIR, &place) == 0 && place.f_type == kTmpfsMagic;
    std::printf("saved to %s, %s\n", kOutputPath, inMemory ? "which is memory, not a disk" : "on disk");
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n%zu items, file %zu bytes\n", static_cast<size_t>(kLargeFormulaItems), TheWorkload().Bytes.size());
    PrintRatio("load", reporter.Ratio("BM_Load", "BM_LoadFloor"), 3);
    PrintRatio("save", reporter.Ratio("BM_Save", "BM_SaveFloor"), 1.5);
    PrintLoadPeakHeap();
    PrintSavePlace();
    std::remove(kOutputPath);
    return 0;
}
