/*
 * Builds the dialogs' patterns by putting a star before each extension, which brings its own dot.
 */
#include "editor/file_patterns.h"

#include "formula/formula_file.h"
#include "formula/picture_format.h"

#include <QStringList>

namespace {

// The length is passed along because a view need not end in a null character.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString PatternOf(std::string_view extension) { return '*' + FromView(extension); }

QString PicturesWithFormulaPattern()
{
    QStringList patterns;
    for (const PictureFileFormat& format : PictureFileFormats()) {
        if (format.CarriesFormula())
            patterns << PatternOf(format.Extension);
    }
    return patterns.join(' ');
}

QString FormulaFilePattern() { return PatternOf(kFormulaFileExtension); }

// Cuts the first character unread, so the constant must begin with its dot.
QString FormulaFileSuffix() { return FromView(kFormulaFileExtension.substr(1)); }
