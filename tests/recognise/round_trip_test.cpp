#include "round_trip.h"

#include "tex/tex_layout_ink.h"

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
    static const char* const kMathop = "\\mathop of a word, and of an operator with a prime, is not read";
    static const char* const kLines =
        "lines aligned elsewhere than at their first relation, multline's shifted "
        "lines and tags at the right of lines are not read";
    static const char* const kRules = "the rules of an array read as bars and fraction lines";
    static const char* const kTag = "a reference's label in the text font in the Computer Modern look is not read";
    static const std::map<std::string, NotYet> list = {
        {R"(\mathop{\rm Tr}\nolimits_{A} \rho = \mathop{\sum\nolimits'}_{k} c_k)", {kBoth, kMathop}},
        {R"(\mathop{\mathrm{arg\,max}}\limits_{\theta} L(\theta) = \operatorname*{arg\,min}_x f(x))", {kBoth, kMathop}},
        {R"({\tiny a} {\scriptsize b} {\footnotesize c} {\small d} {\normalsize e} {\large f} {\Large g} {\LARGE h} {\huge i} {\Huge j})",
         {kBoth, "the tree has no size switches (\\tiny to \\Huge)"}},
        {R"(\begin{equation} \begin{split} a &= b+c \\ &\quad + d \end{split} \end{equation})", {kBoth, kLines}},
        {R"(\begin{multline} S = \int d^4x \left( \frac{1}{2}\partial_\mu\phi\partial^\mu\phi - V(\phi) \right) \\ + \int d^4x\, \bar\psi(i\gamma^\mu\partial_\mu - m)\psi \end{multline})",
         {kBoth, kLines}},
        {R"(\left\{ \begin{aligned} \dot x &= v \\ \dot v &= -\omega^2 x \end{aligned} \right.)", {kBoth, kLines}},
        {R"(\begin{align} \psi(x,t) &= \int dk\, \phi(k) e^{i(kx-\omega t)} \tag{2.1} \\ \omega &= \frac{\hbar k^2}{2m} \tag{2.2} \end{align})",
         {kBoth, kLines}},
        {R"(\begin{array}{|c|c|} \hline x & y \\ \hline 0 & 1 \\ 1 & 0 \\ \hline \end{array})", {kBoth, kRules}},
        {R"(\begin{array}{c|cc} & 1 & 2 \\ \hline 1 & a & b \\ 2 & c & d \end{array})", {kBoth, kRules}},
        {R"(\begin{array}{ll} a & b \\ \cline{1-2} c & d \end{array})", {kBoth, kRules}},
        {R"(\sum_{\substack{i,j \\ i\neq j}} V_{ij})", {kBoth, "the lines of a limit (\\substack) are not read"}},
        {R"(\text{by } \eqref{eq:h} \text{ and } (\ref{eq:l}))", {kModern, kTag}},
    };
    return list;
}

void ExpectRoundTrips(const std::string& file, TexLook look)
{
    const Looks here = look == TexLook::Times ? kTimes : kModern;
    int laidOut = 0;
    int same = 0;
    for (const std::string& line : FormulaLines(file)) {
        const RoundTrip trip = TryRoundTrip(line, look, &EditorSignLibrary());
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
