/*
 * Turns a formula tree into one UTF-8 sentence to be read aloud. SpeakMath passes the tree through
 * WithNumbersJoined and hands the result to Speaker, whose Node picks a reader by the node's kind.
 * The readers call Node or Row again for the parts, so the words are built from the leaves up.
 * Phrases are LangText patterns whose %s slots are filled in order. Speaker has no fields; of its
 * readers, Row alone looks at a node's neighbours.
 */
#include "mathtree/speech.h"

#include "mathtree/math_tree_reading.h"
#include "mathtree/speech_words.h"
#include "mathtree/utf8.h"
#include "support/lang_texts.h"

#include <string_view>
#include <vector>

namespace {

// A node read out in one or two words: a letter, a number.
bool IsSimple(const MathNode& node)
{
    // A group holding one node is looked through, however deep, so {x} counts as x. An empty row
    // falls to the last line and is not simple.
    if (node.Kind == MathNodeKind::Row && node.Children.size() == 1)
        return IsSimple(node.Children[0]);
    return node.Kind == MathNodeKind::Identifier || node.Kind == MathNodeKind::Number;
}

bool IsNumber(const MathNode& node, std::string_view text)
{
    // Unwrapped here too, so the exponent in x^{2} matches like a bare 2. The text is compared as
    // written: "2.0" is not "2".
    if (node.Kind == MathNodeKind::Row && node.Children.size() == 1)
        return IsNumber(node.Children[0], text);
    return node.Kind == MathNodeKind::Number && node.Text == text;
}

bool IsLetter(const MathNode& node)
{
    if (node.Kind == MathNodeKind::Row && node.Children.size() == 1)
        return IsLetter(node.Children[0]);
    return node.Kind == MathNodeKind::Identifier && SingleCharacter(node.Text).has_value();
}

bool IsMinus(const MathNode& node)
{
    return node.Kind == MathNodeKind::Operator && (node.Text == "-" || node.Text == "\u2212");
}

// A minus that starts a row or follows an operator negates what follows it.
bool IsNegation(const MathNode* previous, const MathNode& node)
{
    // In "a = −b" the minus follows an operator and negates; in "a − b" it follows a letter and is
    // read as a subtraction.
    return IsMinus(node) && (previous == nullptr || previous->Kind == MathNodeKind::Operator);
}

void AddWords(std::string& out, const std::string& words)
{
    if (words.empty())
        return;
    // Punctuation joins the word before it: "a", "," and "b" give "a, b".
    const bool punctuation = words == "," || words == ";" || words == "." || words == ":";
    if (!out.empty() && !punctuation)
        out += ' ';
    out += words;
}

std::string Characters(std::string_view text)
{
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        // NextCharacter moves pos on, which is the loop's only step. start keeps the place where
        // the character began, so one without a name is copied with all its UTF-8 bytes. "ab"
        // becomes "a b".
        const char32_t c = NextCharacter(text, pos);
        const std::string words = CharacterWords(c);
        AddWords(out, words.empty() ? std::string(text.substr(start, pos - start)) : words);
    }
    return out;
}

// The sign of a large operator: "the sum", "the integral".
std::string LargeOperatorName(const MathNode& sign)
{
    const std::string text = ShownText(sign);
    const auto c = SingleCharacter(text);
    // Text that is not exactly one character gives 0 here, matches no case and is read character
    // by character.
    switch (c.value_or(0)) {
    case 0x2211: return LangText("2820", "szumma").toStdString();
    case 0x220F: return LangText("2821", "produktum").toStdString();
    case 0x222B: return LangText("2822", "integrál").toStdString();
    case 0x222C: return LangText("2823", "kettős integrál").toStdString();
    case 0x222D: return LangText("2824", "hármas integrál").toStdString();
    case 0x222E: return LangText("2825", "körintegrál").toStdString();
    default: return Characters(text);
    }
}

class Speaker {
public:
    std::string Node(const MathNode& node)
    {
        switch (node.Kind) {
        case MathNodeKind::Row: return Row(node.Children);
        // Without the function check, sin would be spelled out as "s i n".
        case MathNodeKind::Identifier: return IsFunctionName(node) ? FunctionName(node) : Characters(ShownText(node));
        case MathNodeKind::Number:
        case MathNodeKind::Text: return node.Text;
        case MathNodeKind::Operator: return Operator(node);
        case MathNodeKind::Space: return {};
        case MathNodeKind::Scripts: return Scripts(node);
        case MathNodeKind::Fraction: return Fraction(node);
        case MathNodeKind::Root: return Root(node);
        case MathNodeKind::Fenced: return Fenced(node);
        case MathNodeKind::Table: return Table(node);
        case MathNodeKind::Accent: return Accent(node);
        case MathNodeKind::Enclose: return Filled(LangText("2836", "keretben: %s, keret vége"), {Row(node.Children)});
        case MathNodeKind::Lines: return Lines(node);
        case MathNodeKind::Unknown: return LangText("2837", "ismeretlen jel").toStdString();
        }
        return {};
    }

private:
    std::string Row(const std::vector<MathNode>& children)
    {
        std::string out;
        const MathNode* previous = nullptr;
        for (size_t i = 0; i < children.size(); ++i) {
            const MathNode& child = children[i];
            // Negation has its own text key, so a language can word it differently from a
            // subtraction.
            std::string words = IsNegation(previous, child) ? LangText("2838", "mínusz").toStdString() : Node(child);
            // a function with limits says "of" in its limits' words already
            if (i + 1 < children.size() && JunctureBetween(child, children[i + 1]) == Juncture::FunctionApplication &&
                !child.Limits)
                words = Filled(LangText("2840", "%s"), {words});
            AddWords(out, words);
            previous = &child;
        }
        return out;
    }

    static std::string FunctionName(const MathNode& node)
    {
        const std::string name = FunctionWords(node.Text);
        return name.empty() ? node.Text : name;
    }

    // A large operator without limits still works on what follows it: "the sum of".
    static std::string Operator(const MathNode& node)
    {
        if (IsFunctionName(node))
            return FunctionName(node);
        // Scripts calls LargeOperatorName itself, so a sum with limits does not get this wrapping
        // on top of its limits' words.
        if (IsLargeOperator(node))
            return Filled(LangText("2840", "%s"), {LargeOperatorName(node)});
        return Characters(ShownText(node));
    }

    std::string Scripts(const MathNode& node)
    {
        const MathNode& base = ChildOf(node, 0);
        const MathNode& sub = ChildOf(node, 1);
        const MathNode& sup = ChildOf(node, 2);
        // Tested first because the next branch would read the subscript as a lower bound. With x →
        // 0 under it, the result is "határérték, ha x tart 0:".
        if (IsFunctionName(base) && base.Text == "lim")
            return Filled(LangText("2815", "határérték, ha %s:"), {Node(sub)});
        if (node.Limits && IsFunctionName(base))
            return Limits(FunctionName(base), sub, sup);
        if (IsLargeOperator(node))
            return Limits(LargeOperatorName(base), sub, sup);
        // The subscript goes in first and the power wraps the result: x_1^2 becomes "x alsó index
        // 1 négyzet". A longer subscript is closed by "index vége", so that x_{i+1} is not heard
        // as x_i + 1.
        std::string out = Node(base);
        if (!IsEmptyRow(sub))
            out = IsSimple(sub) ? Filled(LangText("2807", "%s alsó index %s"), {out, Node(sub)})
                                : Filled(LangText("2808", "%s alsó index %s, index vége"), {out, Node(sub)});
        if (!IsEmptyRow(sup))
            out = Power(out, sup);
        return out;
    }

    std::string Power(const std::string& base, const MathNode& exponent)
    {
        // The tests run from narrow to wide and the order matters: 2, 3 and a letter are all
        // simple as well. Letters and other simple exponents have separate keys, so a language may
        // word them differently. n + 1 fails every test and gets closing words: "x, kitevő: n
        // plusz 1, kitevő vége".
        if (IsNumber(exponent, "2"))
            return Filled(LangText("2802", "%s négyzet"), {base});
        if (IsNumber(exponent, "3"))
            return Filled(LangText("2803", "%s köb"), {base});
        if (IsLetter(exponent))
            return Filled(LangText("2804", "%s, kitevő: %s"), {base, Node(exponent)});
        if (IsSimple(exponent))
            return Filled(LangText("2805", "%s, kitevő: %s"), {base, Node(exponent)});
        return Filled(LangText("2806", "%s, kitevő: %s, kitevő vége"), {base, Node(exponent)});
    }

    // "the sum from i equals 1 to n of": what the operator works on follows in the row.
    std::string Limits(const std::string& name, const MathNode& under, const MathNode& over)
    {
        // A sum from i = 1 to n gives "szumma, alsó határ: i egyenlő 1, felső határ: n:". With
        // both limits empty the bare name comes back.
        if (!IsEmptyRow(under) && !IsEmptyRow(over))
            return Filled(LangText("2812", "%s, alsó határ: %s, felső határ: %s:"), {name, Node(under), Node(over)});
        if (!IsEmptyRow(under))
            return Filled(LangText("2813", "%s, alsó határ: %s:"), {name, Node(under)});
        if (!IsEmptyRow(over))
            return Filled(LangText("2814", "%s, felső határ: %s:"), {name, Node(over)});
        return name;
    }

    std::string Fraction(const MathNode& node)
    {
        const MathNode& numerator = ChildOf(node, 0);
        const MathNode& denominator = ChildOf(node, 1);
        // Without a bar this is a binomial: n over k becomes "n alatt a k". It has to come before
        // the simple case, which would read it as a division.
        if (!node.Bar)
            return Filled(LangText("2841", "%s alatt a %s"), {Node(numerator), Node(denominator)});
        // The short form is clear while both parts are single items; with a + 1 on top it would
        // sound like a + 1/b. That one is announced instead: "tört, számláló: a plusz 1, nevező:
        // b".
        if (IsSimple(numerator) && IsSimple(denominator))
            return Filled(LangText("2800", "%s per %s"), {Node(numerator), Node(denominator)});
        return Filled(LangText("2801", "tört, számláló: %s, nevező: %s"), {Node(numerator), Node(denominator)});
    }

    std::string Root(const MathNode& node)
    {
        // Child 0 is the radicand and child 1 the index, the reverse of the order in which the
        // general pattern speaks them: "n-edik gyök x".
        const std::string radicand = Node(ChildOf(node, 0));
        const MathNode& index = ChildOf(node, 1);
        if (IsEmptyRow(index))
            return Filled(LangText("2809", "négyzetgyök %s"), {radicand});
        if (IsNumber(index, "3"))
            return Filled(LangText("2810", "köbgyök %s"), {radicand});
        return Filled(LangText("2811", "%s-edik gyök %s"), {Node(index), radicand});
    }

    std::string Fenced(const MathNode& node)
    {
        const std::string body = Row(node.Children);
        // Open and Close hold TeX spellings, so a delimiter with several spellings is tested for
        // each. Both sides must fit; a mixed pair such as [0, 1) reaches the last line and is read
        // as a plain bracket.
        if (node.Open == "(" && node.Close == ")")
            return Filled(LangText("2842", "nyitó zárójel %s záró zárójel"), {body});
        if (node.Open == "[" && node.Close == "]")
            return Filled(LangText("2843", "nyitó szögletes zárójel %s záró szögletes zárójel"), {body});
        if ((node.Open == "\\{" || node.Open == "\\lbrace") && (node.Close == "\\}" || node.Close == "\\rbrace"))
            return Filled(LangText("2844", "nyitó kapcsos zárójel %s záró kapcsos zárójel"), {body});
        if ((node.Open == "|" || node.Open == "\\vert" || node.Open == "\\lvert") &&
            (node.Close == "|" || node.Close == "\\vert" || node.Close == "\\rvert"))
            return Filled(LangText("2845", "%s abszolút értéke"), {body});
        if ((node.Open == "\\|" || node.Open == "\\Vert") && (node.Close == "\\|" || node.Close == "\\Vert"))
            return Filled(LangText("2846", "%s normája"), {body});
        if (node.Open == "\\{" || node.Open == "\\lbrace")
            return Filled(LangText("2847", "kapcsos zárójel, %s"), {body});
        return Filled(LangText("2848", "zárójel, %s, zárójel vége"), {body});
    }

    std::string Cells(const std::vector<MathNode>& row)
    {
        std::string out;
        // Commas part the cells and Table's semicolons part the rows, which keeps the two levels
        // distinct.
        for (const MathNode& cell : row)
            out += (out.empty() ? "" : ", ") + Node(cell);
        return out;
    }

    std::string Table(const MathNode& node)
    {
        const std::string rows = std::to_string(node.Cells.size());
        size_t columns = 0;
        for (const auto& row : node.Cells)
            columns = std::max(columns, row.size());
        std::string out;
        if (node.Environment == "cases") {
            out = Filled(LangText("2826", "%s eset"), {rows});
            for (size_t i = 0; i < node.Cells.size(); ++i)
                out += "; " + Filled(LangText("2827", "%s. eset: %s"), {std::to_string(i + 1), Cells(node.Cells[i])});
            return out;
        }
        // A two by two identity matrix reads "mátrix, 2 sor, 2 oszlop; 1. sor: 1, 0; 2. sor: 0,
        // 1".
        out = node.Environment == "vmatrix"
                  ? Filled(LangText("2817", "determináns, %s sor, %s oszlop"), {rows, std::to_string(columns)})
                  : Filled(LangText("2816", "mátrix, %s sor, %s oszlop"), {rows, std::to_string(columns)});
        for (size_t i = 0; i < node.Cells.size(); ++i)
            out += "; " + Filled(LangText("2818", "%s. sor: %s"), {std::to_string(i + 1), Cells(node.Cells[i])});
        return out;
    }

    std::string Accent(const MathNode& node)
    {
        const std::string base = Node(ChildOf(node, 0));
        // Narrow and wide forms share a phrase, since width cannot be heard. An accent not listed
        // below is still announced, by "jellel".
        const std::string_view accent = node.Tex;
        if (accent == "\\hat" || accent == "\\widehat")
            return Filled(LangText("2829", "%s kalap"), {base});
        if (accent == "\\bar" || accent == "\\overline")
            return Filled(LangText("2830", "%s felülvonás"), {base});
        if (accent == "\\tilde" || accent == "\\widetilde")
            return Filled(LangText("2831", "%s hullám"), {base});
        if (accent == "\\vec" || accent == "\\overrightarrow")
            return Filled(LangText("2832", "%s vektor"), {base});
        if (accent == "\\dot" || accent == "\\ddot")
            return Filled(LangText("2833", "%s pont"), {base});
        if (accent == "\\underline")
            return Filled(LangText("2834", "%s aláhúzva"), {base});
        return Filled(LangText("2835", "%s, jellel"), {base});
    }

    std::string Lines(const MathNode& node)
    {
        std::string out;
        for (size_t i = 0; i < node.Children.size(); ++i)
            out += (i ? "; " : "") +
                   Filled(LangText("2828", "%s. sor: %s"), {std::to_string(i + 1), Node(node.Children[i])});
        return out;
    }
};

}  // namespace

// What WithNumbersJoined returns lives until the end of this expression, which Speaker needs
// because it works on references into the tree.
std::string SpeakMath(const MathNode& root) { return Speaker().Node(WithNumbersJoined(root)); }
