/*
 * Checks the output's path and prints at most one line; "-" is ruled out first, so the test for
 * writing in place never sees it.
 */
#include "tools/formulatool/in_place_warning.h"

#include "platform/file_replacement.h"
#include "tools/formulatool/standard_streams.h"

#include <cstdio>

void WarnIfWrittenInPlace(const std::filesystem::path& output)
{
    if (!IsStandardStream(output.native()) && WritesInPlace(output))
        std::fprintf(stderr,
                     "formulatool: warning: %s is written over in place, as its folder takes no new file: "
                     "an interruption would leave it damaged\n",
                     output.c_str());
}
