#pragma once

#include "platform/file_descriptor.h"
#include "platform/in_place_rewrite.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

// When a committed file is flushed to the disk: before it takes the target's place, or by the
// caller, which syncs the file system once after writing many (a batch: see its sync).
enum class FileSync { BeforeRename, ByCaller };

// A file written whole or not at all. The bytes go to a temporary file beside the target,
// which takes the target's place on Commit; missing folders are created first, and temporaries
// that killed writers left in the folder are removed. A symbolic link is followed: the file it
// points to is replaced, the link stays, and so do an existing file's permissions. Where the
// folder takes no new file but the file itself may be written, the file is written over in
// place (see InPlaceRewrite), which survives a full disk but not an interruption. A
// replacement let go uncommitted leaves no temporary behind and the old file untouched.
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement() { Discard(); }
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool Open(const std::filesystem::path& path, std::error_code& error, FileSync sync = FileSync::BeforeRename);
    // Appends bytes; a failure is kept and reported by Commit, and what follows is not written.
    void Write(std::string_view bytes);
    // Flushes the file to the disk, unless the caller does, and puts it in the target's place.
    bool Commit(std::error_code& error);
    // Lets the file go uncommitted, as if the replacement went.
    void Discard();
    // The file replaced by the last commit, still open: the system frees its space only once it
    // is closed, which for a large file takes a good part of the save's own time, so a caller may
    // close it where nobody waits. Otherwise the replacement closes it when it opens again or goes.
    FileDescriptor TakeReplaced();

private:
    bool OpenInPlace(std::error_code& error);
    bool Flushed() const;
    bool Finish();

    FileDescriptor fd_;
    FileDescriptor replaced_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::optional<InPlaceRewrite> inPlace_;  // instead of a temporary, where the folder takes none
    int failure_ = 0;
    FileSync sync_ = FileSync::BeforeRename;
};

// Whether writing path would write over the file in place: it is a file the user may read and
// write, in a folder that takes no new file.
bool WritesInPlace(const std::filesystem::path& path);
