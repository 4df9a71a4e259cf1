// Prints what a screen reader hears on the sheet for a formula file, as the editor in the same
// folder, with the same language and sign library, would describe it: a line as it opens, and a
// line with every item selected. The screen-reader test compares the editor's description over
// AT-SPI with them.
#include "editor/spoken_formula.h"
#include "formula/formula_document.h"
#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "formula/formula_source.h"
#include "support/lang_texts.h"
#include "support/program_place.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: spoken_formula_probe FILE\n";
        return 2;
    }
    const QString folder = QCoreApplication::applicationDirPath() + "/";
    InitLanguage(folder);
    SignList signs;
    std::error_code error;
    ReadSignLibraryFile(DefaultSignLibrary(LocateProgramFiles(ExecutableFolder(argv[0]))), signs, error);
    const FormulaSource source = ReadFormulaSource(argv[1]);
    if (source.Status != FormulaSourceStatus::Read) {
        std::cerr << source.Error << '\n';
        return 1;
    }
    TmFormula formula;
    LoadFormulaText(formula, source.Lines, signs);
    std::cout << SpokenFormula(formula).toStdString() << '\n';
    formula.SelectAll();
    std::cout << SpokenFormula(formula).toStdString() << '\n';
    return 0;
}
