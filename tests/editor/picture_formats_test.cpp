// Pictures in every format from the Export command, and pictures that open as formulas again.
#include "editor_window_fixture.h"

#include "formula/picture_export.h"

namespace {

// Drives the editor window with the keyboard and checks what the Export and Open commands leave on
// disk and in the formula. The first test sends one formula out as PNG, SVG and PDF and reads each
// picture back; the second opens a bitmap that holds no formula. Dialog answers are handed to
// dialogs_ before the key press that needs them.
class PictureFormats : public EditorWindowTest {
protected:
    void Press(Qt::Key key) { QTest::keyClick(&Window(), key, Qt::ControlModifier); }
};

TEST_F(PictureFormats, ExportWritesTheChosenFormatAndThePictureOpensAsTheFormula)
{
    struct Case {
        int Filter;
        const char* Name;
        // The file's first bytes, so that the content is checked and not just the extension.
        QByteArray Start;
    };
    const Case cases[] = {
        {2, "formel.png", "\x89PNG"},
        {3, "formel.svg", "<?xml"},
        {4, "formel.pdf", "%PDF-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = Start();
        AddItem(window.Formula(), fkHLine, {10, 20, 40, 45});
        // The text holds a byte above 0x7F, so the round trip covers more than ASCII.
        AddItem(window.Formula(), fkText, {50, 10, 90, 30}, 0x0000FF, "x\xF5");
        const QString picture = File(c.Name);
        dialogs_.ChooseFile(picture, c.Filter);
        Press(Qt::Key_E);
        ASSERT_TRUE(FileBytes(picture).startsWith(c.Start));
        // Taken after the export, which adds a frame: two items were placed, and three are counted
        // once the picture is opened.
        const TextLines exported = FormulaTextWithSigns(window.Formula(), window.Signs());

        dialogs_.AnswerMessage(kResultNo);  // the frame the export added is not saved
        dialogs_.ChooseFile(picture, 1);
        Press(Qt::Key_O);

        const TFileDialogRequest& open = dialogs_.FileDialogs().back().Request;
        EXPECT_EQ(open.Filters,
                  (QStringList{"Tovira képlet (*.frm)|*.frm", "Képletet tartalmazó kép|*.png *.svg *.pdf"}));
        EXPECT_EQ(FormulaTextWithSigns(window.Formula(), window.Signs()), exported);
        EXPECT_EQ(window.Formula().ItemCount(), 3);
        EXPECT_FALSE(window.Session().IsModified());
        EXPECT_TRUE(Window().Session().FileName().isEmpty()) << "saving must not write over the picture";
    }
}

TEST_F(PictureFormats, APictureWithoutAFormulaIsRefusedWithAMessage)
{
    const QString formulaName = File("kept.frm");
    WriteSimpleFormulaFile(formulaName);
    start_.StartFile = formulaName;
    TFormFormula& window = Start();
    TmFormula other;
    AddItem(other, fkBound, {0, 0, 30, 30});
    AddItem(other, fkVLine, {5, 5, 10, 25});
    const QString bitmap = File("picture.png");
    ASSERT_EQ(other.ExportBitmap(bitmap.toStdString(), -1), 0);
    dialogs_.ChooseFile(bitmap);
    dialogs_.AnswerMessage(kResultOk);

    Press(Qt::Key_O);

    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].Flags, kMsgIconError);
    EXPECT_EQ(dialogs_.Messages()[0].Caption, "Hiba!");
    EXPECT_EQ(dialogs_.Messages()[0].Text, bitmap + " egy kép, amely nem tartalmaz képletet.");
    // The refused picture was drawn from two items, so a count of 1 shows that the kept formula is
    // still there.
    EXPECT_EQ(window.Formula().ItemCount(), 1);
    EXPECT_EQ(Window().Session().FileName(), formulaName);
}

}  // namespace
