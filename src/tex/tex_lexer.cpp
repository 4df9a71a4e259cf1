/*
 * Cuts UTF-8 text into TeX tokens, with one token of lookahead. Lex works on a copy of the cursor,
 * so Peek can read ahead and keep the result without moving on; Take moves the cursor to that
 * token's end. Characters are stepped over by Decode, which checks the encoding, counts the length
 * and keeps line and column for the error messages.
 */
#include "tex/tex_lexer.h"

#include "tex/tex_failure.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character starting at offset and its length in bytes; length 0 for a bad sequence
// (cut off, overlong, a surrogate or past U+10FFFF).
std::pair<char32_t, size_t> DecodeUtf8(std::string_view text, size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80)
        return {lead, 1};
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || offset + length > text.size())
        return {0, 0};
    // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E2
    // 8B AF gives 0x2, then 0x8B, then 0x22EF.
    char32_t c = lead & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte))
            return {0, 0};
        c = (c << 6) | (byte & 0x3F);
    }
    // Indexed by length. C0 80 would decode to 0 in two bytes, below 0x80, and is turned down as
    // overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, length};
}

}  // namespace

// The cursor must be before the end of the text. The character count travels in the cursor, so
// text read again from an older copy is not counted twice.
char32_t TexLexer::Decode(Cursor& cursor) const
{
    const auto [c, length] = DecodeUtf8(text_, cursor.offset);
    if (length == 0)
        FailTex(TexErrorKind::BadUtf8, {}, cursor.where);
    if (++cursor.characters > kTexMaxLength)
        FailTex(TexErrorKind::TooLong, {}, cursor.where);
    cursor.offset += length;
    if (c == '\n') {
        ++cursor.where.line;
        cursor.where.column = 1;
    } else {
        ++cursor.where.column;
    }
    return c;
}

void TexLexer::SkipComment(Cursor& cursor) const
{
    // The newline is left for SkipBlanks to take as a blank. Comments go through Decode too, so
    // they count towards the length and must be valid UTF-8.
    while (cursor.offset < text_.size() && text_[cursor.offset] != '\n')
        Decode(cursor);
}

// True when anything was skipped.
bool TexLexer::SkipBlanks(Cursor& cursor) const
{
    const size_t start = cursor.offset;
    while (cursor.offset < text_.size()) {
        if (text_[cursor.offset] == '%')
            SkipComment(cursor);
        else if (IsBlank(text_[cursor.offset]))
            Decode(cursor);
        else
            break;
    }
    return cursor.offset != start;
}

TexLexer::Lexed TexLexer::Lex(Mode mode) const
{
    Cursor cursor = cursor_;
    Lexed lexed{{}, cursor, mode};
    TexToken& token = lexed.token;
    const bool skipped = SkipBlanks(cursor);
    if (mode == Mode::Text && skipped) {
        // Blanks and comments in a row make one space, placed where the first of them began.
        token = {TexTokenKind::Char, U' ', {}, " ", cursor_.where};
        lexed.end = cursor;
        return lexed;
    }
    token.where = cursor.where;
    const size_t start = cursor.offset;
    if (cursor.offset == text_.size()) {
        lexed.end = cursor;
        return lexed;
    }
    const char32_t c = Decode(cursor);
    if (c != '\\') {
        token.kind = TexTokenKind::Char;
        token.ch = c;
    } else if (cursor.offset == text_.size()) {
        FailTex(TexErrorKind::Misplaced, "\\", token.where);
    } else if (IsLetter(text_[cursor.offset])) {
        while (cursor.offset < text_.size() && IsLetter(text_[cursor.offset]))
            Decode(cursor);
        token.kind = TexTokenKind::ControlWord;
        token.name = text_.substr(start + 1, cursor.offset - start - 1);
        // Only the token's end moves past the blanks; cursor stays after the name, so the spelling
        // has no blanks in it. In text mode too, no space token follows a control word.
        lexed.end = cursor;
        SkipBlanks(lexed.end);  // a control word swallows the spaces after it
    } else {
        token.kind = TexTokenKind::ControlSymbol;
        token.ch = Decode(cursor);
    }
    token.spelling = text_.substr(start, cursor.offset - start);
    if (token.kind != TexTokenKind::ControlWord)
        lexed.end = cursor;
    return lexed;
}

const TexToken& TexLexer::Peek(Mode mode)
{
    // A token read in the other mode is dropped and read again from cursor_, which Peek never
    // moves.
    if (!peeked_ || peeked_->mode != mode)
        peeked_ = Lex(mode);
    return peeked_->token;
}

TexToken TexLexer::Take(Mode mode)
{
    Peek(mode);
    cursor_ = peeked_->end;
    TexToken token = peeked_->token;
    peeked_.reset();
    return token;
}
