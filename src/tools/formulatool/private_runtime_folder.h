#pragma once

#include <filesystem>

// Without XDG_RUNTIME_DIR, Qt makes a runtime folder in the temporary folder and leaves it
// there, so a file manager's sandbox would gather one for every thumbnail. Made before the
// application, this gives Qt a private one instead and takes it away, with whatever Qt put in it,
// when it goes; with XDG_RUNTIME_DIR set it does nothing.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    std::filesystem::path folder_;
};
