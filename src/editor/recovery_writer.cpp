#include "editor/recovery_writer.h"

#include "platform/file_replacement.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

constexpr int kNiceness = 10;
// The user's state folders are the user's alone, as the base directory rules ask of new ones.
constexpr mode_t kPrivateFolder = 0700;

// Makes the missing folders of the path, each for the user alone; those already there stay as
// they are.
bool MakePrivateFolders(const std::filesystem::path& folder, std::error_code& error)
{
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        std::error_code absent;
        if (std::filesystem::is_directory(made, absent))
            continue;
        if (::mkdir(made.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
            error = {errno, std::system_category()};
            return false;
        }
    }
    return true;
}

}  // namespace

TRecoveryWriter::TRecoveryWriter(std::filesystem::path file, Written written)
    : file_(std::move(file)), written_(std::move(written)), thread_(&TRecoveryWriter::Run, this)
{
}

TRecoveryWriter::~TRecoveryWriter()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void TRecoveryWriter::Write(std::string head, std::shared_ptr<const TFormulaSnapshot> formula)
{
    Ask({std::move(head), std::move(formula)});
}

void TRecoveryWriter::Remove() { Ask({}); }

void TRecoveryWriter::Wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void TRecoveryWriter::Ask(Request request)
{
    {
        const std::lock_guard lock(mutex_);
        if (waiting_)
            superseded_.push_back(std::move(*waiting_));
        waiting_ = std::move(request);
    }
    changed_.notify_all();
}

// What is waiting when the writer stops is still done: a removal asked for on closing must happen.
void TRecoveryWriter::Run()
{
    // Background work: woken, it must not take the processor from the interface thread that woke it.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kNiceness);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_)
            return;
        const Request request = std::move(*waiting_);
        waiting_.reset();
        std::vector<Request> superseded = std::move(superseded_);
        superseded_.clear();
        busy_ = true;
        lock.unlock();
        superseded.clear();
        Do(request);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void TRecoveryWriter::Do(const Request& request)
{
    std::error_code error;
    if (!request.Formula) {
        std::filesystem::remove(file_, error);
        return;
    }
    FileReplacement file;
    if (MakePrivateFolders(file_.parent_path(), error) && file.Open(file_, error)) {
        file.Write(request.Head);
        file.Write(request.Formula->Text.Bytes());
        file.Commit(error);
    }
    written_(error);
}
