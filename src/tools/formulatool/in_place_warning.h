#pragma once

#include <filesystem>

// An output whose folder takes no new file is written over in place, which nothing makes
// survive an interruption: the user is warned on standard error, and the writing goes on.
void WarnIfWrittenInPlace(const std::filesystem::path& output);
