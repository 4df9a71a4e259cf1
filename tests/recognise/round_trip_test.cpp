#include "round_trip.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace {

enum Looks { kTimes = 1, kModern = 2, kBoth = 3 };

struct NotYet {
    Looks In;
    const char* Why;
};

// The formulas whose items do not come back yet, in the looks they do not, with what the reading
// lacks. A formula that comes back fails the test until it is taken off the list.
const std::map<std::string, NotYet>& NotYetReadBack()
{
    static const std::map<std::string, NotYet> list = {};
    return list;
}

void ExpectRoundTrips(const std::string& file, TexLook look)
{
    const Looks here = look == TexLook::Times ? kTimes : kModern;
    int laidOut = 0;
    int same = 0;
    for (const std::string& line : FormulaLines(file)) {
        const RoundTrip trip = TryRoundTrip(line, look);
        if (!trip.LaidOut)
            continue;
        ++laidOut;
        const auto listed = NotYetReadBack().find(line);
        const bool expected = listed != NotYetReadBack().end() && (listed->second.In & here) != 0;
        if (trip.Difference.empty()) {
            ++same;
            EXPECT_FALSE(expected) << line << "\n  comes back now: take it off the list";
        } else if (!expected) {
            ADD_FAILURE() << line << "\n  read back as " << trip.Written << "\n  " << trip.Difference;
        }
    }
    std::cout << file << (look == TexLook::Times ? " (Times)" : " (Computer Modern)") << ": " << same << " of "
              << laidOut << " come back the same\n";
}

TEST(RoundTrip, TheExamplesComeBackAsTheSameItems)
{
    ExpectRoundTrips(FIXTURES_DIR "/tex_examples.txt", TexLook::Times);
    ExpectRoundTrips(FIXTURES_DIR "/tex_examples.txt", TexLook::ComputerModern);
}

TEST(RoundTrip, ThePaperFormulasComeBackAsTheSameItems)
{
    ExpectRoundTrips(FIXTURES_DIR "/tex_papers.txt", TexLook::Times);
    ExpectRoundTrips(FIXTURES_DIR "/tex_papers.txt", TexLook::ComputerModern);
}

}  // namespace
