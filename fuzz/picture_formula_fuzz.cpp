// Reads any bytes as a file offered as a formula, pictures included; a formula found is written
// back to text, and that text read and written again must stay the same. The same bytes
// carried as the note of an SVG and of a PDF's metadata must come back whole.
#include "formula/formula_signs.h"
#include "formula/formula_source.h"
#include "fuzz_checks.h"
#include "platform/picture_note.h"
#include "platform/picture_note_format.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kKey = "NimbrosaFormula";

TextLines LoadAndWrite(const TextLines& text)
{
    TmFormula formula;
    SignList signs;
    LoadFormulaText(formula, text, signs);
    return FormulaTextWithSigns(formula, signs);
}

void CheckNoteComesBack(const std::string& value)
{
    const PictureNote note{kKey, value};
    const QByteArray svg = WithSvgMetadata("<?xml version=\"1.0\"?>\n<svg width=\"1\" height=\"1\"></svg>\n", note);
    Check(ReadPictureNote(svg.toStdString(), kKey) == value);
    const QByteArray pdf = "%PDF-1.4\n" + XmpPacketWith(note) + "\n%%EOF\n";
    Check(ReadPictureNote(pdf.toStdString(), kKey) == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const FormulaSource source = FormulaSourceFromBytes(bytes);
    Check((source.Status == FormulaSourceStatus::Read) == source.Error.empty());
    if (source.Status == FormulaSourceStatus::Read) {
        const TextLines written = LoadAndWrite(source.Lines);
        Check(LoadAndWrite(written) == written);
    }
    CheckNoteComesBack(bytes);
    return 0;
}
