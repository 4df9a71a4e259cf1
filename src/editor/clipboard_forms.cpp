/*
 * Puts a formula on the clipboard as MathML, HTML and TeX, and reads one back as TeX. Reading
 * tries the most exact form first and returns either the TeX as std::string or a message for the
 * user as QString.
 */
#include "editor/clipboard_forms.h"

#include "mathtree/mathml_reader.h"
#include "mathtree/mathml_writer.h"
#include "mathtree/tex_writer.h"
#include "support/lang_texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

constexpr char kMathMlMimeType[] = "application/mathml+xml";

// Both tests are needed: TeX such as a<b contains the sign but does not begin with it, and other
// markup begins with it but has no <math.
bool HoldsMathMl(const QString& text) { return text.trimmed().startsWith('<') && text.contains("<math"); }

std::variant<std::string, QString> TexOfMathMl(const QByteArray& mathMl)
{
    auto tex = ReadMathMlAsTex(std::string_view(mathMl.constData(), static_cast<size_t>(mathMl.size())));
    if (auto* read = std::get_if<std::string>(&tex))
        return std::move(*read);
    return LangText("178", "A vágólap MathML képlete nem olvasható: %s")
        .replace("%s", QString::fromStdString(std::get<MathMlReadError>(tex).Message));
}

}  // namespace

bool ClipboardHoldsItems()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasFormat(kItemsMimeType);
}

void AddMathForms(QMimeData& data, const MathNode& tree)
{
    const std::string mathMl = WriteMathMl(tree, {.XmlDeclaration = true});
    data.setData(kMathMlMimeType, QByteArray::fromStdString(mathMl));
    data.setHtml(QString::fromStdString(WriteMathMl(tree)));
    data.setText(QString::fromStdString(WriteTex(tree)));
}

// A browser copies MathML as HTML, with its text beside it: MathML, where it is, says more.
std::variant<std::string, QString> TexOfClipboard(const QMimeData* data)
{
    // Once a form is recognised as MathML its result is final: if it cannot be read, the message
    // is returned and the plain text beside it is not tried.
    if (data != nullptr && data->hasFormat(kMathMlMimeType))
        return TexOfMathMl(data->data(kMathMlMimeType));
    if (data != nullptr && data->hasHtml() && HoldsMathMl(data->html()))
        return TexOfMathMl(data->html().toUtf8());
    // Null data becomes an empty text and so ends in the message below.
    const QString text = data != nullptr && data->hasText() ? data->text() : QString();
    if (HoldsMathMl(text))
        return TexOfMathMl(text.toUtf8());
    if (text.trimmed().isEmpty())
        return LangText("179", "A vágólapon nincs TeX vagy MathML képlet.");
    return text.toStdString();
}
