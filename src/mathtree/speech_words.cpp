/*
 * Finds the spoken words for single characters and function names, and fills patterns with values.
 * The tables are compile-time constants that hold a text key beside a Hungarian wording; the pair
 * goes to LangText at each lookup. An empty string means that there is no name, and the caller
 * then decides what to say.
 */
#include "mathtree/speech_words.h"

#include "support/lang_texts.h"

#include <algorithm>
#include <iterator>

namespace {

struct Word {
    char32_t Character;
    const char* TextKey;
    const char* Text;
};

// The small Greek letters; a capital is named as its small letter is.
constexpr Word kGreek[] = {
    {0x03B1, "2857", "alfa"},     {0x03B2, "2858", "béta"},   {0x03B3, "2859", "gamma"},   {0x03B4, "2860", "delta"},
    {0x03B5, "2861", "epszilon"}, {0x03B6, "2862", "dzéta"},  {0x03B7, "2863", "éta"},     {0x03B8, "2864", "théta"},
    {0x03B9, "2865", "ióta"},     {0x03BA, "2866", "kappa"},  {0x03BB, "2867", "lambda"},  {0x03BC, "2868", "mű"},
    {0x03BD, "2869", "nű"},       {0x03BE, "2870", "kszí"},   {0x03BF, "2871", "omikron"}, {0x03C0, "2872", "pí"},
    {0x03C1, "2873", "ró"},       {0x03C3, "2874", "szigma"}, {0x03C4, "2875", "tau"},     {0x03C5, "2876", "üpszilon"},
    {0x03C6, "2877", "fí"},       {0x03C7, "2878", "khí"},    {0x03C8, "2879", "pszí"},    {0x03C9, "2880", "ómega"},
};

// The other shapes of a small letter: ϵ ϑ ϖ ϱ ς ϕ.
char32_t SmallGreek(char32_t c)
{
    // These shapes fold onto the letters of kGreek, so ϑ is read "théta". Final ς (U+03C2) comes
    // in this way too, which is why kGreek skips from U+03C1 to U+03C3.
    constexpr std::pair<char32_t, char32_t> kShapes[] = {{0x03F5, 0x03B5}, {0x03D1, 0x03B8}, {0x03D6, 0x03C0},
                                                         {0x03F1, 0x03C1}, {0x03C2, 0x03C3}, {0x03D5, 0x03C6}};
    for (const auto& [shape, letter] : kShapes) {
        if (shape == c)
            return letter;
    }
    return c;
}

// Characters that are read alike share a key, as the hyphen and U+2212 share 2882, so their
// wording has to stay alike too.
constexpr Word kSigns[] = {
    {'+', "2881", "plusz"},
    {'-', "2882", "mínusz"},
    {0x2212, "2882", "mínusz"},
    {0x00B1, "2883", "plusz-mínusz"},
    {0x00D7, "2884", "szorozva"},
    {0x22C5, "2884", "szorozva"},
    {0x00B7, "2884", "szorozva"},
    {'*', "2884", "szorozva"},
    {0x00F7, "2885", "osztva"},
    {'/', "2885", "osztva"},
    {'=', "2886", "egyenlő"},
    {0x2260, "2887", "nem egyenlő"},
    {'<', "2888", "kisebb, mint"},
    {'>', "2889", "nagyobb, mint"},
    {0x2264, "2890", "kisebb vagy egyenlő, mint"},
    {0x2265, "2891", "nagyobb vagy egyenlő, mint"},
    {0x2248, "2892", "közelítőleg egyenlő"},
    {0x2208, "2893", "eleme"},
    {0x2192, "2894", "tart"},
    {0x221E, "2895", "végtelen"},
    {0x2202, "2896", "parciális"},
    {0x2026, "2897", "pont pont pont"},
    {0x22EF, "2897", "pont pont pont"},
    {'!', "2898", "faktoriális"},
    {0x21D2, "2899", "ebből következik"},
};

constexpr struct {
    std::string_view Name;
    const char* TextKey;
    const char* Text;
} kFunctions[] = {
    {"sin", "2849", "szinusz"},       {"cos", "2850", "koszinusz"},
    {"tan", "2851", "tangens"},       {"tg", "2851", "tangens"},
    {"cot", "2852", "kotangens"},     {"ctg", "2852", "kotangens"},
    {"log", "2853", "logaritmus"},    {"ln", "2854", "természetes alapú logaritmus"},
    {"exp", "2855", "exponenciális"}, {"det", "2856", "determináns"},
};

std::string Spoken(const char* key, const char* text) { return LangText(key, text).toStdString(); }

}  // namespace

std::string CharacterWords(char32_t c)
{
    // Capitals sit 0x20 below their small letters: Γ is U+0393, plus 0x20 is U+03B3, so it reads
    // "nagy gamma". The unassigned U+03A2 lands on U+03C2, which kGreek lacks, and gets no name.
    const bool capital = c >= 0x0391 && c <= 0x03A9;
    const char32_t small = capital ? c + 0x20 : SmallGreek(c);
    for (const Word& letter : kGreek) {
        if (letter.Character == small) {
            const std::string name = Spoken(letter.TextKey, letter.Text);
            return capital ? Filled(LangText("2839", "nagy %s"), {name}) : name;
        }
    }
    for (const Word& sign : kSigns) {
        if (sign.Character == c)
            return Spoken(sign.TextKey, sign.Text);
    }
    return {};
}

std::string FunctionWords(std::string_view name)
{
    // Whole names are compared, case included, so sinh does not match sin.
    for (const auto& function : kFunctions) {
        if (function.Name == name)
            return Spoken(function.TextKey, function.Text);
    }
    return {};
}

std::string Filled(const QString& pattern, std::initializer_list<std::string> values)
{
    const std::string text = pattern.toStdString();
    std::string out;
    auto value = values.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        // Each slot takes the next value: "%s per %s" with a and b gives "a per b". A slot beyond
        // the last value stays as "%s", and spare values are dropped. Inserted values are not
        // scanned again, so a "%s" inside a formula's text is left alone. A translated pattern
        // must keep its slots in the same order.
        if (text.compare(i, 2, "%s") == 0 && value != values.end()) {
            out += *value++;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
