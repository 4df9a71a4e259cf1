/*
 * Reads one named element out of a text into a tree of XmlElement values. ReadXmlElement runs a
 * fresh XmlReader, whose Read finds the start tag and then works through the text with pos_,
 * keeping the elements not yet closed on a stack. An element moves into its parent when its end
 * tag comes, and the read ends as the outermost one closes. The helpers report trouble by setting
 * error_, which stops the loops and becomes the result's Error. Attribute and AllText then query
 * the finished tree.
 */
#include "mathtree/xml_elements.h"

#include "mathtree/utf8.h"
#include "mathtree/xml_entities.h"

#include <algorithm>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bytes from 0x80 up count, so a name with letters outside ASCII, several bytes each in UTF-8, is
// read whole.
bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

std::string_view LocalName(std::string_view name)
{
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The longest entity name any document has, with room to spare; a longer run is no entity.
constexpr size_t kLongestEntity = 40;

class XmlReader {
public:
    XmlReader(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    // FindStart leaves pos_ on the start tag, so the first turn opens the outermost element or
    // returns it, and from then on the stack is not empty where open.back() is used.
    XmlReadResult Read(std::string_view name)
    {
        if (!FindStart(name))
            return {std::nullopt, "no <" + std::string(name) + "> element found"};
        std::vector<XmlElement> open;
        while (error_.empty()) {
            if (pos_ >= text_.size())
                return Failed("the <" + std::string(name) + "> element is not closed");
            if (text_[pos_] != '<') {
                ReadText(open.back());
                continue;
            }
            // Must come before the tag tests, since a comment or a processing instruction would
            // otherwise be read as a start tag.
            if (Skipped(open))
                continue;
            if (text_.compare(pos_, 2, "</") == 0) {
                const size_t at = pos_;
                pos_ += 2;
                const std::string closing(LocalName(ReadName()));
                SkipSpaces();
                if (!Expect('>'))
                    break;
                // Only the innermost element may close. Prefixes are dropped on both sides, so an
                // end tag m:mi closes an element opened as mi.
                if (open.empty() || closing != open.back().Name)
                    return Failed("</" + closing + "> at line " + LineOf(at) + " closes no open element of its name");
                XmlElement done = std::move(open.back());
                open.pop_back();
                if (open.empty())
                    return {std::move(done), {}};
                open.back().Children.push_back(std::move(done));
                continue;
            }
            bool selfClosing = false;
            XmlElement element = ReadStartTag(selfClosing);
            if (!error_.empty())
                break;
            if (selfClosing && open.empty())
                return {std::move(element), {}};
            if (selfClosing) {
                open.back().Children.push_back(std::move(element));
                continue;
            }
            // Counts the elements open so far: with maxDepth 2, a third one left open inside two
            // others fails. The bound also limits how deep AllText recurses.
            if (static_cast<int>(open.size()) >= maxDepth_)
                return Failed("the MathML nests deeper than " + std::to_string(maxDepth_) + " elements");
            open.push_back(std::move(element));
        }
        return {std::nullopt, error_};
    }

private:
    std::string_view text_;
    int maxDepth_;
    size_t pos_ = 0;
    std::string error_;

    XmlReadResult Failed(std::string message)
    {
        error_ = std::move(message);
        return {std::nullopt, error_};
    }

    std::string LineOf(size_t at) const
    {
        return std::to_string(
            1 + std::count(text_.begin(), text_.begin() + static_cast<long>(std::min(at, text_.size())), '\n'));
    }

    bool FindStart(std::string_view name)
    {
        for (size_t at = text_.find('<'); at != std::string_view::npos; at = text_.find('<', at + 1)) {
            size_t end = at + 1;
            while (end < text_.size() && IsNameCharacter(text_[end]))
                ++end;
            // The whole name must match, so mathx is passed over when math is sought. A tag cut
            // off by the end of the text still counts, and Read then reports it as not closed.
            if (LocalName(text_.substr(at + 1, end - at - 1)) == name &&
                (end == text_.size() || IsSpace(text_[end]) || text_[end] == '>' || text_[end] == '/')) {
                pos_ = at;
                return true;
            }
        }
        return false;
    }

    void SkipSpaces()
    {
        while (pos_ < text_.size() && IsSpace(text_[pos_]))
            ++pos_;
    }

    bool Expect(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        error_ = std::string("'") + c + "' expected at line " + LineOf(pos_);
        return false;
    }

    std::string_view ReadName()
    {
        const size_t start = pos_;
        while (pos_ < text_.size() && IsNameCharacter(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // Comments, CDATA, processing instructions and declarations inside the element.
    bool Skipped(std::vector<XmlElement>& open)
    {
        const auto skipTo = [this](std::string_view start, std::string_view end, std::string_view what) {
            // The search starts behind the opening mark, so the mark's own characters cannot serve
            // as the end. When no end is found, pos_ goes to the end of the text and error_ ends
            // the read.
            const size_t found = text_.find(end, pos_ + start.size());
            if (found == std::string_view::npos) {
                error_ = std::string(what) + " at line " + LineOf(pos_) + " is not closed";
                pos_ = text_.size();
                return std::string_view();
            }
            const std::string_view inside = text_.substr(pos_ + start.size(), found - pos_ - start.size());
            pos_ = found + end.size();
            return inside;
        };
        // The longer marks are tested before the plain declaration, whose mark begins both: taken
        // for a declaration, a comment holding a > would end there.
        if (text_.compare(pos_, 4, "<!--") == 0) {
            skipTo("<!--", "-->", "a comment");
        } else if (text_.compare(pos_, 9, "<![CDATA[") == 0) {
            // The section's text is taken as it stands, so &amp; in it stays five characters.
            const std::string_view inside = skipTo("<![CDATA[", "]]>", "a CDATA section");
            if (!open.empty())
                AppendText(open.back(), std::string(inside));
        } else if (text_.compare(pos_, 2, "<?") == 0) {
            skipTo("<?", "?>", "a processing instruction");
        } else if (text_.compare(pos_, 2, "<!") == 0) {
            skipTo("<!", ">", "a declaration");
        } else {
            return false;
        }
        return true;
    }

    static void AppendText(XmlElement& parent, const std::string& text)
    {
        // Text that follows text joins it, so a and b with a comment between them give one child
        // ab, not two.
        if (parent.Children.empty() || !parent.Children.back().IsText())
            parent.Children.emplace_back();
        parent.Children.back().Text += text;
    }

    void ReadText(XmlElement& parent)
    {
        // The text is cut at the next < before entities are decoded, so an &lt; becomes a
        // character and cannot open a tag. White space between tags is kept as a text child as
        // well.
        const size_t end = std::min(text_.find('<', pos_), text_.size());
        const std::string text = Decoded(text_.substr(pos_, end - pos_));
        pos_ = end;
        AppendText(parent, text);
    }

    std::string Decoded(std::string_view raw)
    {
        std::string out;
        for (size_t i = 0; i < raw.size() && error_.empty(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            // The semicolon may stand at most kLongestEntity places after the &, so a name has up
            // to 39 characters. Errors name the line of pos_, where the run of text or the quoted
            // value starts.
            const size_t semicolon = raw.find(';', i);
            if (semicolon == std::string_view::npos || semicolon - i > kLongestEntity) {
                error_ = "an '&' at line " + LineOf(pos_) + " starts no entity";
                break;
            }
            const std::string_view name = raw.substr(i + 1, semicolon - i - 1);
            if (const auto c = EntityOf(name))
                AppendUtf8(out, *c);
            else
                error_ = "unknown entity &" + std::string(name) + "; at line " + LineOf(pos_);
            // Goes on behind the semicolon, so the result is not decoded again: &amp;lt; becomes
            // &lt;.
            i = semicolon;
        }
        return out;
    }

    static std::optional<char32_t> EntityOf(std::string_view name)
    {
        if (!name.starts_with('#'))
            return EntityCharacter(name);
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::string_view digits = name.substr(hex ? 2 : 1);
        // Eight digits at most keep c within 32 bits, the largest value being FFFFFFFF, so the
        // range test below sees the true number. The reference #x3B1 builds up as 3, 3B, 3B1.
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        char32_t c = 0;
        for (const char d : digits) {
            const int value = d >= '0' && d <= '9'          ? d - '0'
                              : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                              : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                            : -1;
            if (value < 0)
                return std::nullopt;
            c = c * (hex ? 16 : 10) + static_cast<char32_t>(value);
        }
        // A surrogate passes here and turns into U+FFFD in AppendUtf8.
        if (c == 0 || c > 0x10FFFF)
            return std::nullopt;
        return c;
    }

    // Expects pos_ on the < and, when it succeeds, leaves it behind the tag. Each turn of the loop
    // reads an attribute or ends the loop, as an empty name is an error.
    XmlElement ReadStartTag(bool& selfClosing)
    {
        const size_t at = pos_;
        ++pos_;
        XmlElement element;
        element.Name = LocalName(ReadName());
        if (element.Name.empty())
            element.Name = "?";  // "<" before a space is no tag, yet an element holding nothing
        while (error_.empty()) {
            SkipSpaces();
            if (pos_ >= text_.size()) {
                error_ = "the tag <" + element.Name + "> at line " + LineOf(at) + " is not closed";
                break;
            }
            if (text_[pos_] == '>') {
                ++pos_;
                break;
            }
            if (text_.compare(pos_, 2, "/>") == 0) {
                pos_ += 2;
                selfClosing = true;
                break;
            }
            const std::string name(ReadName());
            if (name.empty()) {
                error_ = "unexpected '" + std::string(1, text_[pos_]) + "' in the tag <" + element.Name + "> at line " +
                         LineOf(at);
                break;
            }
            SkipSpaces();
            // An attribute without = keeps an empty value. Its name keeps any prefix, unlike an
            // element's.
            std::string value;
            if (pos_ < text_.size() && text_[pos_] == '=') {
                ++pos_;
                SkipSpaces();
                value = ReadAttributeValue();
            }
            element.Attributes.emplace_back(name, std::move(value));
        }
        return element;
    }

    // Quoted as XML writes it, or bare as HTML allows.
    std::string ReadAttributeValue()
    {
        if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'')) {
            const char quote = text_[pos_++];
            const size_t end = text_.find(quote, pos_);
            if (end == std::string_view::npos) {
                error_ = "an attribute value at line " + LineOf(pos_) + " is not closed";
                pos_ = text_.size();
                return {};
            }
            // The closing quote was sought in the raw text, so a &quot; inside does not end the
            // value.
            const std::string value = Decoded(text_.substr(pos_, end - pos_));
            pos_ = end + 1;
            return value;
        }
        const size_t start = pos_;
        // A slash ends a bare value just when > follows it, so a/b is read whole.
        while (pos_ < text_.size() && !IsSpace(text_[pos_]) && text_[pos_] != '>' && text_.compare(pos_, 2, "/>") != 0)
            ++pos_;
        return Decoded(text_.substr(start, pos_ - start));
    }
};

}  // namespace

std::optional<std::string> XmlElement::Attribute(std::string_view name) const
{
    // Of attributes with the same name the first wins. No value means that the attribute is
    // absent, which an empty string does not.
    for (const auto& [key, value] : Attributes) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

std::string XmlElement::AllText() const
{
    if (IsText())
        return Text;
    // Goes depth first in document order: text a, an element holding c, then text d give acd.
    std::string out;
    for (const XmlElement& child : Children)
        out += child.AllText();
    return out;
}

XmlReadResult ReadXmlElement(std::string_view text, std::string_view name, int maxDepth)
{
    return XmlReader(text, maxDepth).Read(name);
}
