// formulatool tex as a whole process, against formulatool export of the same formula saved as .frm,
// and against MathJax's TeX to SVG in node when node and mathjax-full are at hand.
#include "bench_summary.h"

#include "process_bench.h"
#include "process_runs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Times whole runs of the tool as separate processes. main first has the tool write the formula to
// the saved file, because the export run reads it, then registers the runs and executes them
// interleaved. The MathJax run joins only when both node and the mathjax-full folder are found.
// PrintSummary looks the results up by benchmark name, so the names given to RegisterProcess and
// those in PrintSummary have to match.
const std::string kTool = std::string(BIN_DIR) + "/formulatool";
const std::string kScript = std::string(BENCH_DIR) + "/mathjax_tex_to_svg.js";
constexpr const char* kFormula = "x=\\frac{-b\\pm\\sqrt{b^2-4ac}}{2a}";
constexpr const char* kSaved = "/tmp/bench_tex_process.frm";
constexpr const char* kTexOutput = "/tmp/bench_tex_process_tex.png";
constexpr const char* kExportOutput = "/tmp/bench_tex_process_export.png";

std::string Environment(const char* name)
{
    // getenv returns null for an unset variable, which must not reach the string constructor;
    // callers see unset and empty alike.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// NODE names the node program; else the first node on the PATH.
std::optional<std::string> FindNode()
{
    // A NODE that is set settles the matter: if that file does not exist the answer is none, and
    // the PATH is not tried.
    if (const std::string node = Environment("NODE"); !node.empty())
        return fs::exists(node) ? std::optional(node) : std::nullopt;
    std::istringstream path(Environment("PATH"));
    for (std::string folder; std::getline(path, folder, ':');) {
        // An empty entry, as in "/usr/bin::/bin", is skipped; joined with "node" it would give a
        // relative path and find a file in the current folder.
        if (!folder.empty() && fs::exists(fs::path(folder) / "node"))
            return (fs::path(folder) / "node").string();
    }
    return std::nullopt;
}

// MATHJAX_FULL names the mathjax-full folder; else the one the tex-reference tool installs.
std::optional<std::string> FindMathJax()
{
    std::string folder = Environment("MATHJAX_FULL");
    if (folder.empty()) {
        const std::string cache = Environment("XDG_CACHE_HOME");
        // With XDG_CACHE_HOME unset and HOME=/home/u, the folder becomes
        // /home/u/.cache/tex-reference/node_modules/mathjax-full.
        const fs::path base = cache.empty() ? fs::path(Environment("HOME")) / ".cache" : fs::path(cache);
        folder = (base / "tex-reference" / "node_modules" / "mathjax-full").string();
    }
    // The folder counts only if it holds js/mathjax.js, whether it came from MATHJAX_FULL or from
    // the cache.
    return fs::exists(fs::path(folder) / "js" / "mathjax.js") ? std::optional(folder) : std::nullopt;
}

// One process a run and the fastest of twenty: start-up is most of what is measured.
void RegisterProcess(const char* name, const std::vector<std::string>& args)
{
    // The arguments are captured by copy, since the lambda runs later, when the caller's temporary
    // list is gone.
    benchmark::RegisterBenchmark(name, [args](benchmark::State& state) { TimeProcessRuns(state, args); })
        ->Iterations(1)
        ->Repetitions(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void PrintFigures(const SummaryReporter& reporter, const char* what, const std::string& name)
{
    std::printf("%s: %.1f ms wall, %.1f ms CPU\n", what, reporter.Seconds(name) * 1e3,
                reporter.LeastCounter(name, "cpu_ms"));
}

void PrintSummary(const SummaryReporter& reporter, bool withMathJax)
{
    std::printf("\n%s\n", kFormula);
    PrintFigures(reporter, "formulatool tex to PNG", "BM_TexProcess");
    PrintFigures(reporter, "floor, formulatool export of it saved as .frm to PNG", "BM_ExportProcess");
    PrintRatio("tex process by wall time", reporter.Ratio("BM_TexProcess", "BM_ExportProcess"), 1.2);
    // Without a CPU figure for the export the ratio is given as 0 instead of dividing by zero.
    const double exportCpu = reporter.LeastCounter("BM_ExportProcess", "cpu_ms");
    PrintRatio("tex process by CPU time",
               exportCpu > 0 ? reporter.LeastCounter("BM_TexProcess", "cpu_ms") / exportCpu : 0, 1.2);
    if (!withMathJax) {
        std::printf("MathJax comparison skipped: node or mathjax-full not found (NODE, MATHJAX_FULL)\n");
        return;
    }
    PrintFigures(reporter, "MathJax TeX to SVG in node", "BM_MathJaxProcess");
    // Here the tex process is the divisor, so a larger figure is better: 500 ms against 50 ms
    // gives 10.
    PrintSpeedUp("tex process against MathJax by wall time", reporter.Ratio("BM_MathJaxProcess", "BM_TexProcess"), 5);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!RunProgram({kTool, "tex", kFormula, kSaved}).Succeeded()) {
        std::fprintf(stderr, "formulatool tex cannot save the formula as %s\n", kSaved);
        return 1;
    }
    RegisterProcess("BM_TexProcess", {kTool, "tex", kFormula, kTexOutput});
    RegisterProcess("BM_ExportProcess", {kTool, "export", kSaved, kExportOutput});
    const std::optional<std::string> node = FindNode();
    const std::optional<std::string> mathJax = FindMathJax();
    if (node && mathJax)
        RegisterProcess("BM_MathJaxProcess", {*node, kScript, *mathJax, kFormula});
    SummaryReporter reporter;
    if (!RunInterleaved(argc, argv, reporter))
        return 1;
    // The same condition as for the registration, so the summary does not look up a MathJax run
    // that was not registered.
    PrintSummary(reporter, node && mathJax);
    for (const char* file : {kSaved, kTexOutput, kExportOutput})
        std::remove(file);
    return 0;
}
