// The editor options dialog: its look and texts, the folder rows and their choice, the
// background colour, the radio buttons and confirming.
#include "dialogs/options_dialog.h"
#include "common/dialog_buttons.h"
#include "common/modal_script.h"
#include "common/qt_printing.h"
#include "common/temp_config_dirs.h"
#include "common/typing.h"
#include "dialogs/button_panel.h"
#include "dialogs/color_dialog.h"
#include "dialogs/shape.h"
#include "support/int_edit.h"
#include "support/lang_texts.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds the dialog with two recording callbacks: a folder chooser that notes owner and title and
// answers with folderAnswer_, and a background handler that notes the colours it gets. The records
// grow for the whole test, even over several Create calls.
class OptionsDialog : public testing::Test {
protected:
    // Loaded language texts outlive a dialog, so they are reset here; otherwise a test that loads
    // a file could leave its texts to tests that expect the built-in Hungarian ones.
    void SetUp() override { ResetLanguageState(); }

    // Replaces the held dialog with a new one. References and control pointers taken from the
    // earlier dialog are invalid afterwards and have to be fetched again through Controls().
    TFormOptions& Create()
    {
        dialog_ = std::make_unique<TFormOptions>(
            nullptr,
            [this](QWidget* owner, const QString& title) {
                owners_.push_back(owner);
                titles_.append(title);
                return folderAnswer_;
            },
            [this](ColorValue color) { backgrounds_.push_back(color); });
        return *dialog_;
    }

    // Runs the dialog with the script acting while it is shown; the dialog's result.
    int Run(std::function<void(TFormOptions&)> script)
    {
        // exec() blocks until the dialog closes, so the script has to be set up first. The scripts
        // close the dialog themselves, which lets exec() return.
        TModalScript<TFormOptions> run(std::move(script));
        return dialog_->exec();
    }

    const TOptionsControls& Controls() const { return dialog_->Controls(); }

    // Read at the moment the chooser is called, so a script can change it between two clicks.
    // Empty means that the choice was cancelled.
    QString folderAnswer_;
    std::vector<QWidget*> owners_;
    QStringList titles_;
    std::vector<ColorValue> backgrounds_;
    std::unique_ptr<TFormOptions> dialog_;
};

TEST_F(OptionsDialog, CreatedWithItsLookAndTheTextsOfTheLanguageFile)
{
    {
        // Built before a language file is loaded, so the built-in texts show. The inner block ends
        // the scope of these references before the second Create() destroys the dialog they point
        // into.
        TFormOptions& dialog = Create();
        const TOptionsControls& c = Controls();
        EXPECT_EQ(dialog.windowTitle(), "Beállítások");
        EXPECT_EQ(dialog.size(), QSize(429, 156));
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(dialog.font().pixelSize(), 11);
        EXPECT_EQ(c.Panel1->geometry(), QRect(379, 0, 50, 156));
        EXPECT_EQ(c.Panel1->palette().color(QPalette::Window), QColor(0, 96, 128));
        EXPECT_FALSE(c.Panel1->OkButton()->icon().isNull());
        EXPECT_EQ(c.PageControl1->count(), 4);
        EXPECT_EQ(c.PageControl1->tabText(3), "Megerősítés");
        EXPECT_EQ(c.GroupConfirm->title(), " Kérjen megerősítést ... ");
        EXPECT_EQ(c.btnBrowse1->text(), "...");
        EXPECT_TRUE(c.btnBrowse1->font().bold());
        EXPECT_EQ(c.PanelBkColor->size(), QSize(117, 30));
        EXPECT_EQ(c.ieWidth->MaxValue(), 1600);
        EXPECT_EQ(c.ieHeight->MaxValue(), 1200);
        EXPECT_EQ(c.PathLabels[1]->buddy(), c.ePathLibrary);
    }
    TempConfigDirs config;
    QTemporaryDir program;
    QFile file(program.path() + "/Tovira2_H.lng");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A line is a number, an equal sign and the text, ended by CR LF. The file holds just the
    // texts checked below.
    file.write(
        "2400=Options\r\n2410=Sheet\r\n2413=&Auto size\r\n2421=&Default folders\r\n2424=&Exports:\r\n"
        "2434=&Automatic\r\n2441=Ask first\r\n2444=Overwriting a picture\r\n2451=Formula folder?\r\n");
    // Closing writes the buffered text to disk before InitLanguage looks for the file.
    file.close();
    InitLanguage(program.path() + "/");
    folderAnswer_ = "/x";
    const TOptionsControls& c = Create().Controls();
    EXPECT_EQ(dialog_->windowTitle(), "Options");
    EXPECT_EQ(c.PageControl1->tabText(0), "Sheet");
    EXPECT_EQ(c.cbAutoSize->text(), "&Auto size");
    EXPECT_EQ(c.cbUseDefPath->text(), "&Default folders");
    EXPECT_EQ(c.PathLabels[2]->text(), "&Exports:");
    EXPECT_EQ(c.rbBmpAuto->text(), "&Automatic");
    // The spaces around the title are added by the dialog; the file has none.
    EXPECT_EQ(c.GroupConfirm->title(), " Ask first ");
    EXPECT_EQ(c.cbConfirmOwrBmp->text(), "Overwriting a picture");
    // The browse button is disabled while this box is off, and a disabled button ignores the
    // click.
    c.cbUseDefPath->setChecked(true);
    QTest::mouseClick(c.btnBrowse1, Qt::LeftButton);
    EXPECT_EQ(titles_, QStringList{"Formula folder?"});
}

TEST_F(OptionsDialog, ConfirmingEndsEveryFolderInItsSeparator)
{
    struct Case {
        const char* Typed;
        const char* Confirmed;
    };
    // Blanks at both ends are trimmed and a slash is added where none ends the text, so an empty
    // field becomes a single slash.
    const Case cases[] = {
        {"/tmp/Formulas ", "/tmp/Formulas/"},
        {"  /tmp/Formulas/", "/tmp/Formulas/"},
        {"", "/"},
        {"  ", "/"},
        {"relative", "relative/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Create();
        Controls().cbUseDefPath->setChecked(true);
        // The library field stays disabled and cannot be typed into, so its text is set directly;
        // the other two are typed in the running dialog.
        Controls().ePathLibrary->setText(c.Typed);
        EXPECT_EQ(Run([&](TFormOptions& dialog) {
                      Retype(dialog.Controls().ePathFormula, c.Typed);
                      Retype(dialog.Controls().ePathExport, c.Typed);
                      Confirm(dialog);
                  }),
                  1);
        for (const QLineEdit* field : {Controls().ePathFormula, Controls().ePathLibrary, Controls().ePathExport})
            EXPECT_EQ(field->text(), c.Confirmed);
    }
}

TEST_F(OptionsDialog, TheFolderRowsFollowTheCheckBoxAndTheLibraryRowStaysClosed)
{
    Create();
    Controls().cbUseDefPath->setChecked(false);
    // Leaves the last page in front, so the first check of the script proves that running the
    // dialog returns to the worksheet page.
    Controls().PageControl1->setCurrentIndex(3);
    Run([](TFormOptions& dialog) {
        const TOptionsControls& c = dialog.Controls();
        EXPECT_EQ(c.PageControl1->currentWidget(), c.TabWorksheet);
        // The box starts off, and the click at the end of a pass turns it over: the first pass
        // checks the rows with it off, the second with it on.
        for (bool useDefault : {false, true}) {
            SCOPED_TRACE(useDefault);
            for (QWidget* control : {static_cast<QWidget*>(c.ePathFormula), static_cast<QWidget*>(c.btnBrowse1),
                                     static_cast<QWidget*>(c.ePathExport), static_cast<QWidget*>(c.btnBrowse3)})
                EXPECT_EQ(control->isEnabled(), useDefault) << control->objectName().toStdString();
            // isVisibleTo asks about the shadow relative to its page, so the answer holds even in
            // the first pass, when another page is in front.
            EXPECT_EQ(c.PathShadows[0]->isVisibleTo(c.TabPath), useDefault);
            EXPECT_EQ(c.PathShadows[2]->isVisibleTo(c.TabPath), useDefault);
            EXPECT_FALSE(c.ePathLibrary->isEnabled());
            EXPECT_FALSE(c.btnBrowse2->isEnabled());
            EXPECT_FALSE(c.PathShadows[1]->isVisibleTo(c.TabPath));
            c.PageControl1->setCurrentWidget(c.TabPath);
            QTest::mouseClick(c.cbUseDefPath, Qt::LeftButton);
        }
        Cancel(dialog);
    });
}

TEST_F(OptionsDialog, ChosenFoldersReplaceTheFieldsAndACancelledChoiceLeavesThem)
{
    Create();
    Controls().cbUseDefPath->setChecked(true);
    Controls().ePathFormula->setText("/old/formulas/");
    Controls().ePathExport->setText("/old/exports/");
    Run([this](TFormOptions& dialog) {
        const TOptionsControls& c = dialog.Controls();
        c.PageControl1->setCurrentWidget(c.TabPath);
        // The chooser answers without a final slash; confirming adds it, hence /new/formulas/
        // below.
        folderAnswer_ = "/new/formulas";
        QTest::mouseClick(c.btnBrowse1, Qt::LeftButton);
        // From here the chooser reports a cancelled choice, and the export field must keep its old
        // text.
        folderAnswer_.clear();
        QTest::mouseClick(c.btnBrowse3, Qt::LeftButton);
        Confirm(dialog);
    });
    EXPECT_EQ(Controls().ePathFormula->text(), "/new/formulas/");
    EXPECT_EQ(Controls().ePathExport->text(), "/old/exports/");
    EXPECT_EQ(titles_, (QStringList{"Válassza ki a képletek útvonalát!", "Válassza ki az export képek útvonalát!"}));
    EXPECT_EQ(owners_, (std::vector<QWidget*>{dialog_.get(), dialog_.get()}));
}

TEST_F(OptionsDialog, AChosenBackgroundIsAppliedAtOnceEvenWhenCancelled)
{
    Create();
    // Setting the colour from code does not reach the background handler: the record below holds
    // yellow alone.
    dialog_->SetBackground(SystemColor(5));
    // Set up before Run, because the click in the outer script opens the colour dialog and does
    // not return until that dialog is closed.
    TModalScript<TFormColorSet> kept([](TFormColorSet& dialog) {
        EXPECT_EQ(dialog.SelectedColor(), SystemColor(5));
        dialog.SetSelectedColor(kColorYellow);
        QTest::mouseClick(dialog.Controls().btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(Run([](TFormOptions& dialog) {
                  QTest::mouseClick(dialog.Controls().PanelBkColor, Qt::LeftButton);
                  EXPECT_EQ(dialog.Controls().PanelBkColor->BrushColor(), QColor(255, 255, 0));
                  Cancel(dialog);
              }),
              2);
    // Cancelling the options dialog does not take the colour back: the handler was called once,
    // and the background stays yellow.
    EXPECT_EQ(backgrounds_, std::vector<ColorValue>{kColorYellow});
    EXPECT_EQ(dialog_->Background(), kColorYellow);

    // White is picked, but Escape leaves the colour dialog, so the handler gets nothing and the
    // record still holds the one yellow.
    TModalScript<TFormColorSet> dropped([](TFormColorSet& dialog) {
        dialog.SetSelectedColor(kColorWhite);
        QTest::keyClick(dialog.Controls().ValueEdits[0], Qt::Key_Escape);
    });
    Run([](TFormOptions& dialog) {
        QTest::mouseClick(dialog.Controls().PanelBkColor, Qt::LeftButton);
        QTest::keyClick(dialog.Controls().ieWidth, Qt::Key_Escape);
    });
    EXPECT_EQ(backgrounds_, std::vector<ColorValue>{kColorYellow});
}

TEST_F(OptionsDialog, RadioButtonsOutsideTheirSetSelectNone)
{
    struct GridCase {
        int32_t Mode;
        bool Dot, Line;
        int32_t Back;  // taken back with 9 as the value before
    };
    // Mode 2 matches neither button, so GridMode hands back its argument 9; with a button checked
    // the argument is ignored.
    for (const GridCase& g : {GridCase{0, true, false, 0}, GridCase{1, false, true, 1}, GridCase{2, false, false, 9}}) {
        Create();
        dialog_->SetGridMode(g.Mode);
        EXPECT_EQ(Controls().rbGridDot->isChecked(), g.Dot) << g.Mode;
        EXPECT_EQ(Controls().rbGridLine->isChecked(), g.Line) << g.Mode;
        EXPECT_EQ(dialog_->GridMode(9), g.Back) << g.Mode;
    }
    struct ExportCase {
        int32_t Mode;
        // A pointer to member names a control without needing a dialog, so one table serves the
        // new dialog made for each case.
        QRadioButton* TOptionsControls::*Selected;
        int32_t Back;
    };
    // With no button checked ExportMode gives -1, the same as for rbBmpAuto, so mode 5 comes back
    // as -1.
    const ExportCase exports[] = {{0, &TOptionsControls::rbBmpBW, 0},
                                  {1, &TOptionsControls::rbBmpColor, 1},
                                  {-1, &TOptionsControls::rbBmpAuto, -1},
                                  {5, nullptr, -1}};
    for (const ExportCase& e : exports) {
        Create();
        dialog_->SetExportMode(e.Mode);
        // For mode 5 Selected is null and equals none of the three pointers, so all three buttons
        // must be unchecked.
        for (QRadioButton* TOptionsControls::*button :
             {&TOptionsControls::rbBmpBW, &TOptionsControls::rbBmpColor, &TOptionsControls::rbBmpAuto})
            EXPECT_EQ((Controls().*button)->isChecked(), button == e.Selected) << e.Mode;
        EXPECT_EQ(dialog_->ExportMode(), e.Back) << e.Mode;
    }
}

TEST_F(OptionsDialog, NumbersAreBroughtIntoTheirRangesAndEscapeCancels)
{
    Create();
    // 2000 is cut to the maximum of 1600 and -5 is raised to 0, while the grid field further down
    // accepts -7 as it is.
    Controls().ieWidth->SetValue(2000);
    Controls().ieHeight->SetValue(-5);
    EXPECT_EQ(Controls().ieWidth->text(), "1600");
    EXPECT_EQ(Controls().ieHeight->text(), "0");
    Controls().ieGridX->SetValue(-7);
    EXPECT_EQ(Controls().ieGridX->text(), "-7");
    EXPECT_EQ(Run([](TFormOptions& dialog) { QTest::keyClick(dialog.Controls().cbAutoSize, Qt::Key_Escape); }), 2);
}

// Enter in any number field presses the default button, which confirms the dialog.
TEST_F(OptionsDialog, EnterInANumberFieldConfirms)
{
    for (TIntEdit* TOptionsControls::*field : {&TOptionsControls::ieWidth, &TOptionsControls::ieHeight,
                                               &TOptionsControls::ieGridX, &TOptionsControls::ieGridY}) {
        Create();
        EXPECT_EQ(Run([field](TFormOptions& dialog) {
                      TIntEdit* edit = dialog.Controls().*field;
                      Retype(edit, "12");
                      QTest::keyClick(edit, Qt::Key_Return);
                      EXPECT_EQ(edit->text(), "12");
                  }),
                  1)
            << (Controls().*field)->objectName().toStdString();
    }
}

// The dialog opens on its first field, never on OK, where Space would confirm unseen; the
// fields of the page come before OK and Cancel.
TEST_F(OptionsDialog, OpensOnTheFirstFieldAndTabEndsAtOkAndCancel)
{
    Create();
    Run([](TFormOptions& dialog) {
        const TOptionsControls& c = dialog.Controls();
        EXPECT_EQ(QApplication::focusWidget(), c.ieWidth);
        std::vector<QWidget*> order;
        // The limit ends the loop if Tab does not reach Cancel; the expected path takes nine
        // steps.
        for (int step = 0; step < 20; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(QApplication::focusWidget());
            if (order.back() == c.Panel1->CancelButton())
                break;
        }
        // ieWidth is left out because the walk starts there, and rbGridLine because Tab stops at
        // the checked radio button of a group.
        const std::vector<QWidget*> expected = {c.ieHeight,     c.cbAutoSize,         c.cbGridView,
                                                c.cbSnapToGrid, c.rbGridDot,          c.ieGridX,
                                                c.ieGridY,      c.Panel1->OkButton(), c.Panel1->CancelButton()};
        EXPECT_EQ(order, expected);
        Cancel(dialog);
    });
}

}  // namespace
