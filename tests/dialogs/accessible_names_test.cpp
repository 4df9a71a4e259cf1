// What a screen reader calls the dialogs' controls that show a picture or nothing at all: each has
// a name of its own, in the language of the texts.
#include "prop_dialog_fixture.h"

#include "common/temp_config_dirs.h"
#include "dialogs/color_dialog.h"
#include "dialogs/message_dialog.h"
#include "dialogs/options_dialog.h"
#include "support/color_field.h"
#include "support/spin_button.h"
#include "support/timer_speed_button.h"

#include <QAccessible>
#include <QScrollArea>

namespace {

// A control without an accessible interface yields a marker text, so the comparison fails with a
// readable message instead of dereferencing null.
QString NameOf(QObject* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Codes run along the rows: the row is the quotient by kSide and the column the remainder, so code
// kSide + 1 is the second cell of the second row.
QString CellName(TCharTable* table, int code)
{
    QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
    return cells->cellAt(code / TCharTable::kSide, code % TCharTable::kSide)->text(QAccessible::Name);
}

void ExpectNames(const std::vector<std::pair<QObject*, QString>>& controls)
{
    // EXPECT rather than ASSERT, so one wrong name does not hide the others; the class and object
    // name tell which control failed.
    for (const auto& [control, name] : controls)
        EXPECT_EQ(NameOf(control), name) << control->metaObject()->className() << " "
                                         << control->objectName().toStdString();
}

using PropDialogNames = PropDialogTest;

// The alias gives these tests a suite name of their own while they run on the PropDialogTest
// fixture.
TEST_F(PropDialogNames, PictureButtonsFieldsAndPreviewsAreNamed)
{
    const TPropControls& c = Create().Controls();
    ExpectNames({
        {c.Panel1->OkButton(), "OK"},
        {c.Panel1->CancelButton(), "Mégsem"},
        {c.ieLeft->SpinButton()->UpButton(), "Növelés"},
        {c.ieLeft->SpinButton()->DownButton(), "Csökkentés"},
        {c.ShapeColor, "Szín:"},
        {c.btnShowChTable, "Karaktertábla megjelenítése"},
        {c.fontGrid, "Karaktertábla"},
        {c.ImgSigns, "Előnézet"},
        {c.Img, "Előnézet"},
        {c.INames, "Saját elem"},
        {c.coFont->lineEdit(), "Betűtíp.:"},
    });
}

// A cell is heard as its character and code, "α, 97", in the table's font (code page 1250 in a
// text font); a cell that shows nothing by its code alone.
TEST_F(PropDialogNames, TheCharacterTableNamesEachCellByItsCharacterAndCode)
{
    TCharTable* table = Create().Controls().fontGrid;
    const struct {
        const char* Font;
        int Code;
        // The Symbol name for 65 begins with the Greek capital alpha, which looks like a Latin A
        // but is another character; typing an A there would break the case.
        const char* Name;
    } cases[] = {
        {"Symbol", 97, "α, 97"}, {"Symbol", 65, "Α, 65"},   {"Symbol", 0, "0"},      {"Symbol", 32, "32"},
        {"Arial", 97, "a, 97"},  {"Arial", 0xF5, "ő, 245"}, {"cmsy10", 0xF5, "245"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Font) + " " + std::to_string(c.Code));
        // One table goes through all the cases, so they also check that the cell names follow a
        // change of font.
        table->SetFontName(QString::fromLatin1(c.Font));
        EXPECT_EQ(CellName(table, c.Code), QString::fromUtf8(c.Name));
    }
}

TEST(ColorDialogNames, ItsPictureButtonsTheSpectrumAndTheSlidersAreNamed)
{
    // There is no fixture here to do it, and the names expected below are the built-in texts, so
    // texts loaded by an earlier test must be dropped first.
    ResetLanguageState();
    TFormColorSet dialog(nullptr, nullptr);
    const TColorSetControls& c = dialog.Controls();
    ExpectNames({
        {c.btnOk, "OK"},
        {c.btnCancel, "Mégsem"},
        {c.mColor, "Színskála"},
        {c.ImgSample, "Minta"},
        {c.ImgPicker, "Pipetta"},
        {c.ValueEdits[0]->SpinButton()->UpButton(), "Növelés"},
        {c.BaseShapes[0], "Fekete"},
        {c.BaseShapes[12], "Piros"},
        {c.BaseShapes[15], "Fehér"},
    });
    // A slider carries the same name as the tool tip of the edit in its row.
    for (size_t row = 0; row < 3; ++row)
        EXPECT_EQ(NameOf(c.ValueSliders[row]), c.ValueEdits[row]->toolTip());
    // Two empty texts would also be equal, so the comparison above needs this check that there is
    // a name at all.
    EXPECT_FALSE(NameOf(c.ValueSliders[0]).isEmpty());
}

TEST(OptionsDialogNames, TheBackgroundFieldAndTheBrowseButtonsAreNamed)
{
    ResetLanguageState();
    // Both callbacks are stubs, since the test only reads names and presses nothing.
    TFormOptions dialog(
        nullptr, [](QWidget*, const QString&) { return QString(); }, [](ColorValue) {});
    const TOptionsControls& c = dialog.Controls();
    ExpectNames({
        {c.PanelBkColor, "Háttérszín:"},
        {c.btnBrowse1, "Tallózás"},
        {c.btnBrowse2, "Tallózás"},
        {c.btnBrowse3, "Tallózás"},
        {c.Panel1->OkButton(), "OK"},
        {c.Panel1->CancelButton(), "Mégsem"},
    });
}

// A message's picture is heard as the kind of message it marks.
TEST(MessageDialogNames, ThePictureIsNamedByItsKind)
{
    ResetLanguageState();
    const std::pair<int, QString> cases[] = {{kMsgIconError, "Hiba"},
                                             {kMsgIconWarning, "Figyelmeztetés"},
                                             {kMsgIconInformation, "Tájékoztatás"},
                                             {kMsgIconQuestion, "Kérdés"}};
    for (const auto& [flags, name] : cases) {
        TMsgDialog dialog(nullptr, {.Text = "Message", .Flags = flags});
        QStringList shown;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // The dialog is never shown, so isVisible would be false for its labels; isVisibleTo
            // asks whether a label would appear along with the dialog. Labels without a pixmap,
            // such as plain text, are passed over.
            if (label->isVisibleTo(&dialog) && !label->pixmap().isNull())
                shown.append(NameOf(label));
        }
        // Comparing the whole list also proves that exactly one picture is shown for the kind.
        EXPECT_EQ(shown, QStringList{name});
    }
}

// The names come from the language file like every other text.
TEST_F(PropDialogNames, NamesFollowTheLanguageFile)
{
    // Comes before InitLanguage, so that settings looked up from here on come from fresh folders
    // and not from the user's own.
    TempConfigDirs config;
    QTemporaryDir program;
    QFile file(program.path() + "/Tovira2_H.lng");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Keys 11 and 12 reach the OK and Cancel buttons, 2900 and 2901 the spin arrows, and 2903 the
    // character table.
    file.write("11=Accept\r\n12=Cancel\r\n2900=Up\r\n2901=Down\r\n2903=Characters\r\n");
    // Closing flushes the buffered text to disk; without it InitLanguage could find an empty file.
    file.close();
    InitLanguage(program.path() + "/");
    const TPropControls& c = Create().Controls();
    ExpectNames({
        {c.Panel1->OkButton(), "Accept"},
        {c.Panel1->CancelButton(), "Cancel"},
        {c.ieTop->SpinButton()->UpButton(), "Up"},
        {c.ieTop->SpinButton()->DownButton(), "Down"},
        {c.fontGrid, "Characters"},
    });
}

}  // namespace
