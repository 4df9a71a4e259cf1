#include "tools/formulatool/batch_sync.h"

#include "platform/file_descriptor.h"
#include "tools/formulatool/worker_pool.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The reason the file system holding folder could not be flushed, or none.
std::optional<std::string> SyncFileSystemOf(const std::filesystem::path& folder)
{
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::syncfs(fd.get()) != 0)
        return std::strerror(errno);
    return std::nullopt;
}

}  // namespace

size_t RunBatchIntoFolder(const std::filesystem::path& folder, size_t count, unsigned workers,
                          const std::function<std::optional<std::string>(size_t)>& job)
{
    const size_t failed = RunOnWorkers(count, workers, job);
    // One flush for the batch, not one a picture that waits on the disk: each picture still takes
    // its name only whole, so a killed batch leaves every one whole or absent; only a machine that
    // stops before this flush may lose, or find empty, the newest of a batch that never succeeded.
    if (failed == count)
        return failed;
    if (const std::optional<std::string> reason = SyncFileSystemOf(folder)) {
        std::fprintf(stderr, "formulatool: cannot flush the pictures in %s to the disk: %s\n", folder.c_str(),
                     reason->c_str());
        return count;
    }
    return failed;
}
