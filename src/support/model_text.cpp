/*
 * Converts between Qt's Unicode text and the model's single-byte text, either in code page 1250 or
 * in the encoding the font name selects. ToModelText fails as a whole on a character it cannot
 * store, while ToFontBytes drops that character and goes on.
 */
#include "support/model_text.h"

#include "platform/cp1250.h"
#include "platform/qt_canvas.h"
#include "platform/symbol_encoding.h"
#include "platform/tex_byte_font.h"

#include <QList>

QString FromModelText(std::string_view bytes)
{
    const std::string utf8 = Cp1250ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::string> ToModelText(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    // Going through UCS-4 makes a surrogate pair one character, so it is looked up once.
    for (const char32_t c : text.toUcs4()) {
        const std::optional<unsigned char> byte = UnicodeToCp1250(c);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

std::optional<unsigned char> FontByte(char32_t c, std::string_view fontName)
{
    // TeX fonts return at once without the code page fallback that Symbol has below.
    if (IsTexByteFont(fontName))
        return TexByteFontByte(fontName, c);
    if (fontName == kSymbolFontName) {
        if (const std::optional<unsigned char> byte = UnicodeToSymbol(c))
            return byte;
    }
    return UnicodeToCp1250(c);
}

QString FromFontBytes(std::string_view bytes, std::string_view fontName) { return ToDrawnText(bytes, fontName); }

std::string ToFontBytes(const QString& text, std::string_view fontName)
{
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        if (const std::optional<unsigned char> byte = FontByte(c, fontName))
            bytes += static_cast<char>(*byte);
    }
    return bytes;
}
