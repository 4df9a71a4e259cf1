// The item properties dialog on texts and Greek symbols, alone and several at once.
#include "prop_dialog_fixture.h"

#include "common/temp_config_dirs.h"
#include "formula/formula_signs.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace {

using PropDialog = PropDialogTest;

// Checks the dialog twice: first with the Hungarian texts it has without a language file, then
// with texts read from a file written here.
TEST_F(PropDialog, CreatedWithItsLookAndTheTextsOfTheLanguageFile)
{
    {
        // The references are confined to this block because the next Create() replaces dialog_ and
        // destroys the dialog they point into.
        TFormProp& dialog = Create();
        const TPropControls& c = dialog.Controls();
        EXPECT_EQ(dialog.windowTitle(), "Tulajdonságok");
        EXPECT_EQ(dialog.size(), QSize(493, 75));
        EXPECT_EQ(dialog.font().family(), "Arial");
        EXPECT_EQ(dialog.font().pixelSize(), 11);
        // Ready turns true once an item has been filled in, as AnUntouchedTextComesBackAsItWas
        // shows; here the dialog is just built.
        EXPECT_FALSE(dialog.Ready());
        EXPECT_EQ(c.LabelWidth->text(), "&Szélesség:");
        EXPECT_EQ(c.ChBold->text(), "Félkövér");
        EXPECT_EQ(c.btnShowChTable->toolTip(), "Karaktertábla megjelenítése");
        EXPECT_EQ(c.ShapeColor->geometry(), QRect(301, 10, 135, 58));
        // The button panel takes the right end of the window: 443 + 50 = 493, over the full height
        // of 75.
        EXPECT_EQ(c.Panel1->geometry(), QRect(443, 0, 50, 75));
        EXPECT_EQ(c.Panel1->palette().color(QPalette::Window), QColor(0, 96, 128));
        EXPECT_EQ(c.Panel1->CancelButton()->geometry(), QRect(5, 40, 40, 30));
        EXPECT_EQ(c.Panel1->OkButton()->geometry(), QRect(5, 5, 40, 30));
        EXPECT_TRUE(c.Panel1->OkButton()->isDefault());
        EXPECT_FALSE(c.Panel1->OkButton()->icon().isNull());
        // A shadow is its field's rectangle moved 4 pixels right and down.
        EXPECT_EQ(c.Shadows[0]->geometry(), c.ieLeft->geometry().translated(4, 4));
        EXPECT_TRUE(c.eFText->text().isEmpty());
        EXPECT_GT(c.coFont->count(), 0);
        EXPECT_FALSE(c.BtnEditLib->isVisibleTo(&dialog));
        // the cell in column c and row r holds the character of code 16 r + c, in the Symbol encoding
        EXPECT_EQ(c.fontGrid->item(4, 1)->text(), "Α");
        // Row 6, column 1 is code 16 * 6 + 1 = 97, the letter a, which the Symbol font draws as
        // alpha.
        EXPECT_EQ(c.fontGrid->item(6, 1)->text(), "α");
        EXPECT_EQ(c.fontGrid->columnWidth(0), 24);
        EXPECT_EQ(c.fontGrid->rowHeight(0), 30);
    }
    TempConfigDirs config;
    QTemporaryDir program;
    QFile file(program.path() + "/Tovira2_H.lng");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "2500=Properties\r\n2501=&Width:\r\n2502=&Height:\r\n2503=Colour:\r\n2504=&Text:\r\n"
        "2505=&Font:\r\n2506=Character table\r\n2507=&Size:\r\n2508=Bold\r\n2509=Italic\r\n");
    // Closing writes out the buffered text, which InitLanguage is about to read.
    file.close();
    // Has to come before Create(): the dialog takes its texts while it is built, and the one made
    // above would stay Hungarian.
    InitLanguage(program.path() + "/");
    const TPropControls& c = Create().Controls();
    EXPECT_EQ(dialog_->windowTitle(), "Properties");
    const std::pair<QString, QString> texts[] = {
        {c.LabelWidth->text(), "&Width:"}, {c.LabelHeight->text(), "&Height:"},
        {c.LabelColor->text(), "Colour:"}, {c.LabelText->text(), "&Text:"},
        {c.LabelFont->text(), "&Font:"},   {c.btnShowChTable->toolTip(), "Character table"},
        {c.LabelSize->text(), "&Size:"},   {c.ChBold->text(), "Bold"},
        {c.ChItalic->text(), "Italic"},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, expected);
}

// Filling the controls is no change: nothing is re-measured and no marker is set.
TEST_F(PropDialog, AnUntouchedTextComesBackAsItWas)
{
    // The formula starts with two fonts, Times New Roman and Symbol, so Arial gets index 2.
    formula_.Fonts().push_back("Arial");
    // The box of 190 by 70 is not measured from this text, so measuring it again would show in the
    // fields and in the stored rectangle.
    TFormulaItem& text = AddText(fkText, "x\x81y");
    text.FontIndex = 2;
    text.FontSize = 17;
    text.Bold = true;
    text.Color = 0x123456;
    // EditItemProperties returns 1 when the dialog is confirmed and 2 when it is left by Cancel or
    // Escape.
    EXPECT_EQ(Edit([](TFormProp& dialog) {
                  EXPECT_TRUE(dialog.Ready());
                  EXPECT_EQ(dialog.Controls().ieWidth->text(), "190");
                  EXPECT_EQ(dialog.Controls().ieHeight->text(), "70");
                  Confirm(dialog);
              }),
              1);
    EXPECT_EQ(text.Rect, (TRect{10, 20, 200, 90}));
    EXPECT_EQ(text.Text, "x\x81y");
    EXPECT_EQ(text.FontIndex, 2);
    EXPECT_EQ(text.FontSize, 17);
    EXPECT_TRUE(text.Bold);
    EXPECT_FALSE(text.Italic);
    EXPECT_EQ(text.Color, 0x123456);
    // Confirming with a font already in the list must add no name to it.
    EXPECT_EQ(dialog_->FontNames(), formula_.Fonts());
}

TEST_F(PropDialog, TypingATextMeasuresItAndConfirmingWritesTheSize)
{
    TFormulaItem& text = AddText(fkText, "");
    text.FontSize = 20;
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        Retype(c.eFText, "x+1 ő");
        // Font index 0 is Times New Roman, so the expected size is measured in that font at the 20
        // points set above.
        const TSize size = Measured("Times New Roman", 20, false, "x+1 ő");
        EXPECT_EQ(c.ieWidth->Value(), size.Width);
        EXPECT_EQ(c.ieHeight->Value(), size.Height);
        // A change of style measures the text again, just as typing does.
        QTest::mouseClick(c.ChBold, Qt::LeftButton);
        EXPECT_EQ(c.ieWidth->Value(), Measured("Times New Roman", 20, true, "x+1 ő").Width);
        // a character outside the code page has no byte and is refused
        TypeText(c.eFText, "ж");
        EXPECT_EQ(c.eFText->text(), "x+1 ő");
        Confirm(dialog);
    });
    const TSize size = Measured("Times New Roman", 20, true, "x+1 ő");
    // The item stores bytes of its code page: the field's ő becomes the single byte 0xF5.
    EXPECT_EQ(text.Text, "x+1 \xF5");
    // The corner (10, 20) stays and the measured size is added to it, so the box loses the 190 by
    // 70 it began with.
    EXPECT_EQ(text.Rect, (TRect{10, 20, 10 + size.Width, 20 + size.Height}));
    EXPECT_TRUE(text.Bold);
}

TEST_F(PropDialog, AGreekSymbolShowsItsLettersAndTheTable)
{
    TFormulaItem& greek = AddText(fkSymbol, "ab");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Edit([&](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        // The kind fixes the font, so the font box names Symbol but is disabled.
        EXPECT_EQ(c.coFont->currentText(), "Symbol");
        EXPECT_FALSE(c.coFont->isEnabled());
        EXPECT_TRUE(c.btnShowChTable->isChecked());
        EXPECT_EQ(ClientHeight(dialog), 430);
        EXPECT_TRUE(c.fontGrid->isVisible());
        EXPECT_EQ(c.Notebook1->currentWidget(), c.TabText);
        EXPECT_EQ(c.eFText->text(), "αβ");
        // a typed letter shows as the Greek letter its byte draws
        c.eFText->end(false);
        // The key sends a Latin g, whose byte the Symbol font draws as gamma.
        QTest::keyClicks(c.eFText, "g");
        EXPECT_EQ(c.eFText->text(), "αβγ");
        // column 1, row 4: code 65, the capital A, which is a capital alpha in this font
        const QRect cell = c.fontGrid->visualItemRect(c.fontGrid->item(4, 1));
        // The single click just selects the cell; the double click after it adds the letter, once
        // for the pair.
        QTest::mouseClick(c.fontGrid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(c.fontGrid->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(c.eFText->text(), "αβγΑ");
        // Space adds the character of the current cell, here the alpha that was just clicked, a
        // second time.
        QTest::keyClick(c.fontGrid, Qt::Key_Space);
        EXPECT_EQ(c.eFText->text(), "αβγΑΑ");
        // the cell of code 0 gives nothing
        c.fontGrid->setCurrentCell(0, 0);
        QTest::keyClick(c.fontGrid, Qt::Key_Space);
        EXPECT_EQ(c.eFText->text(), "αβγΑΑ");
        // shown near the screen's foot, the table keeps the window 30 pixels above it
        QTest::mouseClick(c.btnShowChTable, Qt::LeftButton);
        // The text page is 168 high without the table and 430 with it.
        EXPECT_EQ(ClientHeight(dialog), 168);
        // With its top 200 pixels above the screen's foot, the window has no room for 430, so
        // opening the table must move it up.
        dialog.move(dialog.x(), screen.height() - 200);
        QTest::mouseClick(c.btnShowChTable, Qt::LeftButton);
        EXPECT_EQ(ClientHeight(dialog), 430);
        // QRect::bottom() is top + height - 1, so 1 is added to get the edge itself.
        EXPECT_EQ(dialog.frameGeometry().bottom() + 1, screen.height() - 30);
        Confirm(dialog);
    });
    // What is stored are the Latin bytes that were typed or picked, not the Greek letters shown in
    // the field.
    EXPECT_EQ(greek.Text, "abgAA");
    EXPECT_EQ(greek.FontIndex, 1);
}

// A text in one of TeX's byte fonts shows the glyphs its bytes draw, there and in the table.
TEST_F(PropDialog, ATextInATeXFontShowsItsPositionsAndTheirTable)
{
    // Replacing the whole list makes cmsy10 index 1, the index given to the text below.
    formula_.Fonts() = {"Times New Roman", "cmsy10"};
    TFormulaItem& text = AddText(fkText, "A\xA1");  // calligraphic A, minus
    text.FontIndex = 1;
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        // The byte 0xA1 is shown as the character U+00A1, the code equal to its position in the
        // font.
        EXPECT_EQ(c.eFText->text(), QString::fromUtf8("A\u00A1"));
        EXPECT_EQ(c.fontGrid->item(10, 1)->text(), QString::fromUtf8("\u00A1"));
        // Row 15, column 5 is 16 * 15 + 5 = 245, that is 0xF5.
        EXPECT_EQ(c.fontGrid->item(15, 5)->text(), QString());  // 0xF5 holds no position
        // the cell of code 0xA6, the diamond
        const QRect cell = c.fontGrid->visualItemRect(c.fontGrid->item(10, 6));
        QTest::mouseClick(c.fontGrid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(c.fontGrid->viewport(), Qt::LeftButton, {}, cell.center());
        // Puts the caret behind the character picked from the table, so that the typed text
        // follows it.
        c.eFText->end(false);
        // The ő is refused and the B is taken. In the code page ő is the byte 0xF5, and the table
        // has just shown that this font has nothing at that position.
        TypeText(c.eFText, QString::fromUtf8("őB"));
        EXPECT_EQ(c.eFText->text(), QString::fromUtf8("A\u00A1\u00A6B"));
        Confirm(dialog);
    });
    // The literal is split because B is a hexadecimal digit: written in one piece, \xA6B would be
    // read as a single escape.
    EXPECT_EQ(text.Text,
              "A\xA1\xA6"
              "B");
}

TEST_F(PropDialog, TheTableOpensForSymbolAndDingsFonts)
{
    struct Case {
        const char* Font;
        bool Shown;
        int Height;
    };
    // A plain text in Symbol opens with the table shut, unlike an item of kind fkSymbol, which
    // opens with it shown at height 430.
    const Case cases[] = {{"Wingdings", true, 430}, {"Arial", false, 168}, {"Symbol", false, 168}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Font);
        formula_.Clear();
        formula_.Fonts() = {"Times New Roman", c.Font};
        // Clear() removed the item of the round before, so the reference is taken anew in each
        // round.
        TFormulaItem& text = AddText(fkText, "a");
        text.FontIndex = 1;
        Edit([&](TFormProp& dialog) {
            EXPECT_EQ(dialog.Controls().btnShowChTable->isChecked(), c.Shown);
            EXPECT_EQ(ClientHeight(dialog), c.Height);
            // The table follows the font of the text even while it is hidden, so it is right as
            // soon as it is opened.
            EXPECT_EQ(dialog.Controls().fontGrid->FontName(), c.Font);
            // For the kind fkText the font stays open to choice, even when it is Symbol.
            EXPECT_TRUE(dialog.Controls().coFont->isEnabled());
            Cancel(dialog);
        });
    }
}

TEST_F(PropDialog, ChoosingAFontFollowsItInTheTableAndTheSize)
{
    TFormulaItem& text = AddText(fkText, "Wx");
    text.FontSize = 30;
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        EXPECT_FALSE(c.btnShowChTable->isChecked());
        // Typing the name has three effects, checked below: the table takes the font, it opens
        // because Wingdings is a symbol font, and the text is measured anew.
        Retype(c.coFont, "Wingdings");
        EXPECT_EQ(c.fontGrid->FontName(), "Wingdings");
        EXPECT_TRUE(c.btnShowChTable->isChecked());
        EXPECT_EQ(ClientHeight(dialog), 430);
        EXPECT_EQ(c.ieWidth->Value(), Measured("Wingdings", 30, false, "Wx").Width);
        // the text box keeps its font: the cell of code 65 adds a capital A to it
        const QRect cell = c.fontGrid->visualItemRect(c.fontGrid->item(4, 1));
        QTest::mouseClick(c.fontGrid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(c.fontGrid->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(c.eFText->text(), "WxA");
        // A second choice before confirming: Wingdings, which was just passed through, must not
        // end up in the font list.
        Retype(c.coFont, "DejaVu Sans");
        Confirm(dialog);
    });
    // The new name is added to the dialog's list and not to the formula's, which still has two.
    // Index 2 of the text is therefore valid in the dialog's FontNames(), and the formula needs
    // that list before it can resolve the index.
    EXPECT_EQ(formula_.Fonts().size(), 2u);
    EXPECT_EQ(dialog_->FontNames(), (std::vector<std::string>{"Times New Roman", "Symbol", "DejaVu Sans"}));
    EXPECT_EQ(text.FontIndex, 2);
}

TEST_F(PropDialog, AnEmptyFontBoxStoresTheFallbackFont)
{
    struct Case {
        const char* Name;
        int32_t FontIndex;
        bool Empty;  // the user empties the box
    };
    // In the last two rows the box opens empty by itself, since neither 7 nor -1 is an index into
    // a list of two names.
    const Case cases[] = {{"emptied", 1, true}, {"index outside the list", 7, false}, {"index below it", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        formula_.Clear();
        formula_.Fonts() = {"Arial", "times new roman "};
        TFormulaItem& text = AddText(fkText, "a");
        text.FontIndex = c.FontIndex;
        Edit([&](TFormProp& dialog) {
            if (c.Empty)
                Retype(dialog.Controls().coFont, "");
            EXPECT_TRUE(dialog.Controls().coFont->currentText().isEmpty());
            Confirm(dialog);
        });
        // The trailing blank makes "times new roman " a different name, so the fallback is added
        // as a third one and the text gets index 2.
        EXPECT_EQ(dialog_->FontNames(), (std::vector<std::string>{"Arial", "times new roman ", "Times New Roman"}));
        EXPECT_EQ(text.FontIndex, 2);
    }
    // names compare without regard to case
    formula_.Clear();
    formula_.Fonts() = {"TIMES NEW ROMAN"};
    TFormulaItem& text = AddText(fkText, "a");
    text.FontIndex = 5;
    Edit([](TFormProp& dialog) { Confirm(dialog); });
    // Here the name differs in case alone and counts as found: nothing is added, and the index 5,
    // outside the list, becomes 0.
    EXPECT_EQ(dialog_->FontNames().size(), 1u);
    EXPECT_EQ(text.FontIndex, 0);
}

TEST_F(PropDialog, SeveralTextsShareWhatIsAlikeAndKeepWhatIsMixed)
{
    formula_.Fonts().push_back("Arial");
    TFormulaItem& first = AddText(fkText, "one", {0, 0, 5, 5});
    TFormulaItem& second = AddText(fkSymbol, "two", {50, 60, 55, 65});
    first.FontSize = 12;
    second.FontSize = 14;
    first.Bold = true;
    second.FontIndex = 2;
    second.Italic = false;
    first.Color = kColorWhite;
    second.Color = kColorWhite;
    TFormulaItem& other = AddText(fkText, "other", {0, 100, 5, 105});
    // Add() selected the third text too. Taking it out again leaves two selected texts and one
    // that the dialog must not touch.
    formula_.SetSelected(2, false);
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        EXPECT_TRUE(dialog.MultiSelect());
        EXPECT_EQ(ClientHeight(dialog), 186);
        // Position and text belong to a single item, so these fields are disabled for a group.
        EXPECT_FALSE(c.ieLeft->isEnabled());
        EXPECT_FALSE(c.Shadows[0]->isVisibleTo(&dialog));
        EXPECT_FALSE(c.eFText->isEnabled());
        EXPECT_FALSE(c.btnShowChTable->isEnabled());
        EXPECT_FALSE(c.fontGrid->isVisible());
        EXPECT_FALSE(c.coFont->isEnabled());  // a Greek symbol is among them
        EXPECT_TRUE(c.coFont->currentText().isEmpty());
        // The sizes are 12 and 14; a mixed size shows as 0, and confirming with that 0 leaves each
        // text its own.
        EXPECT_EQ(c.ieFSize->text(), "0");
        EXPECT_EQ(c.ChBold->checkState(), Qt::PartiallyChecked);
        // Both texts are upright, so this box starts with a definite state and one click sets
        // italic for both.
        EXPECT_EQ(c.ChItalic->checkState(), Qt::Unchecked);
        EXPECT_EQ(c.ShapeColor->BrushStyle(), Qt::SolidPattern);
        // clicked round to mixed again, a box still leaves each its own
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(c.ChBold, Qt::LeftButton);
        // The box has three states, so three clicks lead from mixed back to mixed.
        EXPECT_EQ(c.ChBold->checkState(), Qt::PartiallyChecked);
        QTest::mouseClick(c.ChItalic, Qt::LeftButton);
        Confirm(dialog);
    });
    EXPECT_EQ(first.FontSize, 12);
    EXPECT_EQ(second.FontSize, 14);
    // The state of the bold box is mixed at the end, so the first text stays bold and the second
    // does not become so.
    EXPECT_TRUE(first.Bold);
    EXPECT_FALSE(second.Bold);
    EXPECT_TRUE(first.Italic);
    EXPECT_TRUE(second.Italic);
    EXPECT_EQ(first.FontIndex, 0);
    EXPECT_EQ(second.FontIndex, 2);
    EXPECT_EQ(first.Color, kColorWhite);
    // each box is measured anew in its own font, corner kept
    const TSize firstSize = Measured("Times New Roman", 12, true, "one", true);
    EXPECT_EQ(first.Rect, (TRect{0, 0, firstSize.Width, firstSize.Height}));
    const TSize secondSize = Measured("Arial", 14, false, "two", true);
    // The second item is a Greek symbol by kind, yet it is measured in Arial: its font index 2
    // decides, not its kind.
    EXPECT_EQ(second.Rect, (TRect{50, 60, 50 + secondSize.Width, 60 + secondSize.Height}));
    // Not selected, so neither measured nor made italic.
    EXPECT_EQ(other.Rect, (TRect{0, 100, 5, 105}));
    EXPECT_FALSE(other.Italic);

    // The selection outlasts the first run, so the same two texts are edited again, this time with
    // a definite size for both.
    Edit([](TFormProp& dialog) {
        Retype(dialog.Controls().ieFSize, "20");
        Confirm(dialog);
    });
    EXPECT_EQ(first.FontSize, 20);
    EXPECT_EQ(second.FontSize, 20);
    // The left edge is 0, so the right edge equals the width; the text is bold from the start and
    // italic since the first run.
    EXPECT_EQ(first.Rect.Right, Measured("Times New Roman", 20, true, "one", true).Width);
}

TEST_F(PropDialog, SeveralItemsOfOtherKindsShareTheirColourOnly)
{
    TFormulaItem& text = AddText(fkText, "a");
    TFormulaItem& frame = Add(fkBound, {0, 0, 50, 50});
    // Added without being selected, to show that the chosen colour stays within the selection.
    TFormulaItem& unselected = Add(fkSqr, {60, 0, 130, 30}, false);
    text.Color = kColorRed;
    frame.Color = kColorBlue;
    TModalScript<TFormColorSet> colour([](TFormColorSet& dialog) {
        // With mixed colours the colour dialog starts from the first selected item, the red text.
        EXPECT_EQ(dialog.SelectedColor(), kColorRed);
        dialog.SetSelectedColor(kColorLime);
        QTest::mouseClick(dialog.Controls().btnOk, Qt::LeftButton);
    });
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        // A group that is not all texts gets the short form, without a page for text or signs.
        EXPECT_EQ(ClientHeight(dialog), 75);
        // A hatched black brush marks mixed colours; once a colour is chosen, the brush turns
        // solid in that colour.
        EXPECT_EQ(c.ShapeColor->BrushStyle(), Qt::BDiagPattern);
        EXPECT_EQ(c.ShapeColor->BrushColor(), QColor(Qt::black));
        QTest::mouseClick(c.ShapeColor, Qt::LeftButton);
        EXPECT_EQ(c.ShapeColor->BrushStyle(), Qt::SolidPattern);
        EXPECT_EQ(c.ShapeColor->BrushColor(), QColor(0, 255, 0));
        Confirm(dialog);
    });
    EXPECT_EQ(text.Color, kColorLime);
    EXPECT_EQ(frame.Color, kColorLime);
    EXPECT_EQ(unselected.Color, kColorBlack);
    EXPECT_EQ(text.Text, "a");
    EXPECT_EQ(frame.Rect, (TRect{0, 0, 50, 50}));

    // confirming without a colour chosen leaves the colours mixed
    frame.Color = kColorBlue;
    // The brush is still hatched on confirming, so no colour is written to either item.
    Edit([](TFormProp& dialog) { Confirm(dialog); });
    EXPECT_EQ(text.Color, kColorLime);
    EXPECT_EQ(frame.Color, kColorBlue);
}

TEST_F(PropDialog, WithNothingSelectedTheTextFormChangesNothing)
{
    TFormulaItem& text = AddText(fkText, "a");
    text.FontSize = 13;
    // Adding the text selected it, so the selection is cleared for this case.
    formula_.DeselectAll();
    // The dialog opens on the text page in the form for several items, and confirming still
    // returns 1 although the typed 40 has no item to go to.
    EXPECT_EQ(Edit([](TFormProp& dialog) {
                  EXPECT_EQ(ClientHeight(dialog), 186);
                  EXPECT_EQ(dialog.Controls().Notebook1->currentWidget(), dialog.Controls().TabText);
                  EXPECT_EQ(dialog.Controls().ieFSize->text(), "0");
                  Retype(dialog.Controls().ieFSize, "40");
                  Confirm(dialog);
              }),
              1);
    EXPECT_EQ(text.FontSize, 13);
    EXPECT_EQ(text.Rect, (TRect{10, 20, 200, 90}));
}

TEST_F(PropDialog, EscapeAndCancelChangeNothing)
{
    TFormulaItem& text = AddText(fkText, "a");
    // Three ways out: the Cancel button, Escape in the text field and Escape in the character
    // table, which handles keys such as Space itself.
    const std::function<void(TFormProp&)> leaves[] = {
        [](TFormProp& dialog) { Cancel(dialog); },
        [](TFormProp& dialog) { QTest::keyClick(dialog.Controls().eFText, Qt::Key_Escape); },
        [](TFormProp& dialog) { QTest::keyClick(dialog.Controls().fontGrid, Qt::Key_Escape); },
    };
    for (const auto& leave : leaves) {
        // Text and font are both changed before leaving, so a value written too early would show
        // in the item.
        EXPECT_EQ(Edit([&](TFormProp& dialog) {
                      Retype(dialog.Controls().eFText, "changed");
                      Retype(dialog.Controls().coFont, "Arial");
                      leave(dialog);
                  }),
                  2);
        EXPECT_EQ(text.Text, "a");
        EXPECT_EQ(text.Rect, (TRect{10, 20, 200, 90}));
        EXPECT_EQ(text.FontIndex, 0);
    }
}

TEST_F(PropDialog, NumberFieldsWithoutANumberGiveZero)
{
    TFormulaItem& frame = Add(fkBound, {5, 5, 50, 50});
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        EXPECT_EQ(ClientHeight(dialog), 75);
        // A lone sign is no number and counts as 0.
        Retype(c.ieLeft, "-");
        Retype(c.ieWidth, "+");
        Retype(c.ieHeight, "2147483647");
        Confirm(dialog);
    });
    // Left and width are 0, so right is 0 too. Top 5 plus the height 2147483647 would pass the
    // largest 32-bit value, so the bottom stops at that value.
    EXPECT_EQ(frame.Rect, (TRect{0, 5, 0, 2147483647}));
}

TEST_F(PropDialog, SeveralTextsInFontsOutsideTheListLeaveTheFontBoxEmpty)
{
    TFormulaItem& first = AddText(fkText, "one");
    TFormulaItem& second = AddText(fkText, "two");
    first.FontIndex = 7;
    second.FontIndex = 9;
    Edit([](TFormProp& dialog) {
        EXPECT_EQ(dialog.Controls().coFont->currentText(), "");
        Confirm(dialog);
    });
    // A single text with such an index gets the fallback font on confirming. For several, the
    // empty box means mixed, so each keeps its index even though it is outside the list.
    EXPECT_EQ(first.FontIndex, 7);
    EXPECT_EQ(second.FontIndex, 9);
}

// Enter in any number field presses the default button: the dialog confirms with what was
// typed, and the field keeps no carriage return.
TEST_F(PropDialog, EnterInANumberFieldConfirms)
{
    struct Case {
        const char* Name;
        TFormulaKind Kind;
        // A pointer to member lets the table name a field before any dialog exists; each round
        // applies it to the controls of its own dialog.
        TIntEdit* TPropControls::*Field;
        Qt::Key Key;
    };
    // Both Return and Enter of the number pad are covered, spread over the fields.
    const Case cases[] = {{"X", fkText, &TPropControls::ieLeft, Qt::Key_Return},
                          {"Y", fkText, &TPropControls::ieTop, Qt::Key_Enter},
                          {"width", fkText, &TPropControls::ieWidth, Qt::Key_Return},
                          {"height", fkText, &TPropControls::ieHeight, Qt::Key_Return},
                          {"font size", fkText, &TPropControls::ieFSize, Qt::Key_Enter},
                          {"sign kind", fkSqr, &TPropControls::ieSigns, Qt::Key_Return}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        formula_.Clear();
        AddText(c.Kind, "a");
        // Nothing in the script confirms explicitly: the result 1 comes from the key press alone.
        EXPECT_EQ(Edit([&](TFormProp& dialog) {
                      TIntEdit* field = dialog.Controls().*c.Field;
                      Retype(field, "7");
                      QTest::keyClick(field, c.Key);
                      // The key has closed the dialog by now, but its controls still exist and can
                      // be read, since dialog_ owns it until the next Create().
                      EXPECT_FALSE(dialog.isVisible());
                      EXPECT_EQ(field->text(), "7");
                  }),
                  1);
    }
    // The formula still holds the item of the last round, the sign, whose kind was typed as 7.
    EXPECT_EQ(formula_.GetItem(0)->Kind, 7);
}

// The focus chain from the focused widget round to it again.
std::vector<QWidget*> TabOrder()
{
    // Some widget must already have the focus: it is the first entry and the mark at which the
    // round ends.
    std::vector<QWidget*> order{QApplication::focusWidget()};
    // Real Tab presses are sent, so the focus moves as it would for a user. The limit of 30 ends
    // the loop if the chain does not lead back to its start; the longest order expected here has
    // 12 entries.
    for (int step = 0; step < 30; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == order.front())
            break;
        order.push_back(QApplication::focusWidget());
    }
    return order;
}

// The fields in view come first in reading order, OK and Cancel last; the dialog opens on
// its first field.
TEST_F(PropDialog, TabRunsThroughTheFieldsInViewThenOkAndCancel)
{
    AddText(fkText, "a");
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        // The character table is shut for this text, so it is left out of the chain while its
        // button is in it.
        const std::vector<QWidget*> expected = {c.ieLeft,
                                                c.ieTop,
                                                c.ieWidth,
                                                c.ieHeight,
                                                c.eFText,
                                                c.btnShowChTable,
                                                c.coFont,
                                                c.ieFSize,
                                                c.ChBold,
                                                c.ChItalic,
                                                c.Panel1->OkButton(),
                                                c.Panel1->CancelButton()};
        EXPECT_EQ(TabOrder(), expected);
        Cancel(dialog);
    });
    formula_.Clear();
    Add(fkBound, {0, 0, 50, 50});
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        // A frame has no text page, so after the four number fields the focus goes straight to the
        // buttons.
        const std::vector<QWidget*> expected = {
            c.ieLeft, c.ieTop, c.ieWidth, c.ieHeight, c.Panel1->OkButton(), c.Panel1->CancelButton()};
        EXPECT_EQ(TabOrder(), expected);
        Cancel(dialog);
    });
}

// Whether a button shows a dotted frame just inside its left edge.
bool ShowsFocusFrame(QWidget* button)
{
    // grab() draws the button as it looks now, focus frame included.
    const QImage picture = button->grab().toImage();
    int dark = 0;
    for (int y = 3; y < picture.height() - 3; ++y)
        dark += qGray(picture.pixel(3, y)) < 100 ? 1 : 0;
    // More than a third of the checked rows must be dark. A button 30 high has 24 such rows, from
    // 3 to 26, so at least 9 are needed: a dotted line passes, a few stray dark pixels do not.
    return dark > (picture.height() - 6) / 3;
}

// With nothing else to take it, the focus starts on OK, and OK shows it.
TEST_F(PropDialog, AButtonWithTheFocusShowsIt)
{
    // A text and a frame selected together leave no field that could take the focus.
    AddText(fkText, "a");
    Add(fkBound, {0, 0, 50, 50});
    Edit([](TFormProp& dialog) {
        QPushButton* ok = dialog.Controls().Panel1->OkButton();
        QPushButton* cancel = dialog.Controls().Panel1->CancelButton();
        EXPECT_EQ(QApplication::focusWidget(), ok);
        EXPECT_TRUE(ShowsFocusFrame(ok));
        EXPECT_FALSE(ShowsFocusFrame(cancel));
        // Tab moves the focus to Cancel, and the frame must leave OK and appear there.
        QTest::keyClick(ok, Qt::Key_Tab);
        EXPECT_FALSE(ShowsFocusFrame(ok));
        EXPECT_TRUE(ShowsFocusFrame(cancel));
        Cancel(dialog);
    });
}

// An item stores RGB: a system colour or a defined-colour code chosen for it is stored as the
// colour it shows, and saved and loaded so.
TEST_F(PropDialog, AColourThatIsNoRgbValueIsStoredAsTheColourItShows)
{
    struct Case {
        const char* Pasted;
        ColorValue Stored;
    };
    // Each row pairs the pasted text with the code it stands for: C1 with -2, and -2147483640 with
    // system colour 8, the colour number with the top bit set in 32 bits.
    const Case cases[] = {{"C1", ResolveColor(-2)}, {"-2147483640", ResolveColor(SystemColor(8))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pasted);
        formula_.Clear();
        AddText(fkText, "a").Color = kColorYellow;
        // The clipboard must be filled before the colour dialog runs, because its script pastes
        // from there.
        QGuiApplication::clipboard()->setText(c.Pasted);
        TModalScript<TFormColorSet> colour([](TFormColorSet& dialog) {
            // A double click with Ctrl on the sample takes the colour from the clipboard.
            QTest::mouseDClick(dialog.Controls().ImgSample, Qt::LeftButton, Qt::ControlModifier, QPoint(40, 7));
            // Still negative, so the colour dialog hands over the code itself; it becomes an RGB
            // value on the way into the item.
            EXPECT_LT(dialog.SelectedColor(), 0);
            QTest::mouseClick(dialog.Controls().btnOk, Qt::LeftButton);
        });
        Edit([](TFormProp& dialog) {
            QTest::mouseClick(dialog.Controls().ShapeColor, Qt::LeftButton);
            Confirm(dialog);
        });
        EXPECT_EQ(formula_.GetItem(0)->Color, c.Stored);
        TmFormula loaded;
        SignList signs;
        // Writes the formula as text and reads it into an empty one, to show that the colour also
        // survives being saved.
        LoadFormulaText(loaded, FormulaTextWithSigns(formula_, signs), signs);
        ASSERT_EQ(loaded.ItemCount(), 1);
        EXPECT_EQ(loaded.GetItem(0)->Color, c.Stored);
    }
}

}  // namespace
