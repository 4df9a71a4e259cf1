#pragma once

#include "platform/file_replacement.h"
#include "platform/text_lines_writer.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

// A file replacement written on a thread of its own while the bytes are still being formed:
// they are taken in pieces, and each whole piece is written at once, so that forming the text
// and copying it into the file overlap instead of following one another. The pieces' memory is
// kept from one file to the next.
class WriteBehindFile final : public TextBytesSink {
public:
    // Bytes formed on another thread meanwhile, into pieces of the file's own, to follow what
    // the file has taken once they are whole. A part belongs to one file while it is open.
    class Part final : public TextBytesSink {
    public:
        explicit Part(WriteBehindFile& file) : file_(file) {}
        void Take(std::string_view bytes) override;

    private:
        friend class WriteBehindFile;

        WriteBehindFile& file_;
        std::string piece_;
        std::vector<std::string> whole_;
    };

    WriteBehindFile() = default;
    ~WriteBehindFile();
    WriteBehindFile(const WriteBehindFile&) = delete;
    WriteBehindFile& operator=(const WriteBehindFile&) = delete;

    // Opens the replacement of path as FileReplacement does and starts the writing thread.
    bool Open(const std::filesystem::path& path, std::error_code& error);
    void Take(std::string_view bytes) override;
    // Writes a part after what was taken so far, without copying it.
    void Take(Part& part);
    // Writes what is left and commits the replacement, or gives the first failure in error. The
    // replaced file's space is freed on a thread of its own, so that the commit need not wait.
    bool Commit(std::error_code& error);
    // Lets the file go uncommitted: what was taken and not yet written is dropped, the old file
    // stays as it was and no temporary is left.
    void Discard();

private:
    static constexpr size_t kPieceBytes = size_t{256} << 10;

    // Copies bytes into piece, a piece of the file's, and hands each whole piece to whole.
    template <typename Whole>
    void Fill(std::string_view bytes, std::string& piece, Whole whole);
    std::string SparePiece();
    void KeepSpare(std::string& piece);
    void Queue(std::string& piece);
    void WriteQueued();
    void StopWriting();
    void ReleaseInBackground(FileDescriptor replaced);

    FileReplacement file_;  // only the writing thread touches it while that runs
    std::string piece_;     // the piece being filled
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queued_;
    std::vector<std::string> spare_;
    bool closing_ = false;
    std::thread writer_;
    std::thread releasing_;
};
