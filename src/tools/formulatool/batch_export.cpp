#include "tools/formulatool/batch_export.h"

#include "tools/formulatool/export_job.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Failure lines and the progress line share standard error, one writer at a time.
class BatchReport {
public:
    explicit BatchReport(size_t total) : total_(total), showProgress_(::isatty(STDERR_FILENO) == 1) { Show(); }

    void FileDone(const std::optional<std::string>& failure)
    {
        const std::lock_guard lock(mutex_);
        ++done_;
        if (failure) {
            ++failed_;
            if (showProgress_)
                std::fputs("\r\x1b[K", stderr);
            std::fprintf(stderr, "%s\n", failure->c_str());
        }
        Show();
    }

    size_t Finish()
    {
        if (showProgress_)
            std::fputc('\n', stderr);
        return failed_;
    }

private:
    void Show()
    {
        if (showProgress_)
            std::fprintf(stderr, "\r%zu / %zu", done_, total_);
        std::fflush(stderr);
    }

    std::mutex mutex_;
    size_t total_;
    bool showProgress_;
    size_t done_ = 0;
    size_t failed_ = 0;
};

struct PlannedJob {
    ExportJob Job;
    std::optional<std::string> Failure;  // known before it runs
};

// Two inputs of the same name would write the same picture: the later ones are refused
// rather than let one picture silently replace another.
std::vector<PlannedJob> PlanJobs(const BatchExport& batch)
{
    std::vector<PlannedJob> jobs;
    std::map<std::filesystem::path, std::string> owners;
    for (const std::string& input : batch.Inputs) {
        std::filesystem::path output = batch.OutDir / std::filesystem::path(input).stem();
        output += PictureExtension(batch.Format);
        PlannedJob planned{{input, output, batch.Format, batch.Mode}, std::nullopt};
        const auto [owner, added] = owners.emplace(output, input);
        if (!added) {
            planned.Failure = "formulatool: cannot export " + input + " to " + output.string() + ": the picture of " +
                              owner->second + " goes there";
        }
        jobs.push_back(std::move(planned));
    }
    return jobs;
}

}  // namespace

size_t RunBatchExport(const BatchExport& batch, const SignList& library)
{
    const std::vector<PlannedJob> jobs = PlanJobs(batch);
    BatchReport report(jobs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            report.FileDone(jobs[i].Failure ? jobs[i].Failure : RunExportJob(jobs[i].Job, library));
    };
    const size_t workers = std::clamp<size_t>(batch.Workers, 1, std::max<size_t>(jobs.size(), 1));
    std::vector<std::jthread> pool;
    for (size_t i = 1; i < workers; ++i)
        pool.emplace_back(work);
    work();
    pool.clear();
    return report.Finish();
}
