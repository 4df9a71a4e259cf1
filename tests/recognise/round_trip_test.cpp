#include "round_trip.h"

#include "tex/tex_layout_ink.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Until every formula comes back, how many of each file must: none may fall back.
void ExpectRoundTrips(const std::string& file, TexLook look, int least)
{
    int laidOut = 0;
    int same = 0;
    for (const std::string& line : FormulaLines(file)) {
        const RoundTrip trip = TryRoundTrip(line, look, &EditorSignLibrary());
        if (!trip.LaidOut)
            continue;
        ++laidOut;
        if (trip.Difference.empty()) {
            ++same;
            continue;
        }
        std::cout << line << "\n  read back as " << trip.Written << "\n  " << trip.Difference << "\n";
    }
    EXPECT_GE(same, least) << file;
    std::cout << file << (look == TexLook::Times ? " (Times)" : " (Computer Modern)") << ": " << same << " of "
              << laidOut << " come back the same\n";
}

TEST(RoundTrip, TheExamplesComeBackAsTheSameItems)
{
    ExpectRoundTrips(FIXTURES_DIR "/tex_examples.txt", TexLook::Times, 98);
    ExpectRoundTrips(FIXTURES_DIR "/tex_examples.txt", TexLook::ComputerModern, 98);
}

TEST(RoundTrip, ThePaperFormulasComeBackAsTheSameItems)
{
    ExpectRoundTrips(FIXTURES_DIR "/tex_papers.txt", TexLook::Times, 67);
    ExpectRoundTrips(FIXTURES_DIR "/tex_papers.txt", TexLook::ComputerModern, 67);
}

}  // namespace
