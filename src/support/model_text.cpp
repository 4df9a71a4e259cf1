#include "support/model_text.h"

#include "platform/cp1250.h"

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
    for (const char32_t c : text.toUcs4()) {
        const std::optional<unsigned char> byte = UnicodeToCp1250(c);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}
