/*
 * Points XDG_RUNTIME_DIR at a new temporary folder for the object's lifetime; folder_ stays empty
 * unless that folder was made, which tells the destructor whether to undo anything.
 */
#include "tools/formulatool/private_runtime_folder.h"

#include <stdlib.h>
#include <string>
#include <system_error>

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    const char* runtime = ::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0')
        return;
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
        return;
    // mkdtemp makes it for this user alone, as Qt wants a runtime folder
    std::string pattern = (temporary / "formulatool-runtime-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so pattern must be writable and afterwards holds
    // the path.
    if (::mkdtemp(pattern.data()) == nullptr)
        return;
    folder_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (folder_.empty())
        return;
    ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}
