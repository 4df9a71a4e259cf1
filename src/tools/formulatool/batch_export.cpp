/*
 * Turns a list of input files into export jobs and runs them as one batch. All output names are
 * settled on the calling thread before a worker starts, so clashes are found without locking, and
 * the workers then only read the finished plan.
 */
#include "tools/formulatool/batch_export.h"

#include "tools/formulatool/batch_sync.h"
#include "tools/formulatool/export_job.h"

#include <map>
#include <optional>

namespace {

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
        // Appending, unlike replace_extension, keeps inner dots: the stem of a.b.frm stays a.b.
        output += batch.Text ? FileFormatOf(*batch.Text).Extension : PictureExtension(batch.Format);
        PlannedJob planned{
            {input, output, batch.Format, batch.Text, batch.Mode, batch.Scale, batch.Transparent, FileSync::ByCaller},
            std::nullopt};
        // emplace leaves the first owner in place, so with a/x.frm, b/x.frm and c/x.frm both later
        // ones are reported against a/x.frm.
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
    return RunBatchIntoFolder(batch.OutDir, jobs.size(), batch.Workers, [&](size_t i) {
        // A refused job keeps its index and returns its message here, so it counts as failed
        // without touching the output.
        return jobs[i].Failure ? jobs[i].Failure : RunExportJob(jobs[i].Job, library);
    });
}
