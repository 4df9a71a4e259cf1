#pragma once

#include "platform/file_descriptor.h"

#include <filesystem>
#include <string>
#include <string_view>

// A file written over in place, for a folder that takes no new file beside it. The new bytes
// are kept until the commit, which first reserves their room on the disk and keeps the old
// bytes, to put back when a write fails: a full disk leaves the old file as it was. Only an
// interruption midway (a kill, a crash) can leave the file half old, half new.
class InPlaceRewrite {
public:
    // Opens the file and reads what it holds; false with the reason in errno.
    bool Open(const std::filesystem::path& path);
    // Keeps bytes to write; may throw std::bad_alloc.
    void Write(std::string_view bytes) { new_.append(bytes); }
    // Writes the kept bytes over the file and flushes them to the disk; false with the reason in
    // errno, the old bytes put back.
    bool Commit();

private:
    bool WriteNew();
    bool WriteAt(std::string_view bytes);
    void PutBack();

    FileDescriptor fd_;
    std::string old_;
    std::string new_;
    bool touched_ = false;  // a new byte may have been written
};
