// Picture export from the editor window: the Export command and the automatic export on saving.
#include "editor_window_fixture.h"
#include "platform/picture_note_png.h"
#include "tex/tex_layout.h"

#include <QImage>
#include <QtEndian>

namespace {

// The low byte of a colour holds red, so 0xFF alone is pure red. What matters to these tests is
// that it differs from kColorBlack, because one item in another colour turns the proposed picture
// from black-and-white to colour.
constexpr ColorValue kRed = 0x000000FF;

// All fields stay 0 when the bytes are no bitmap, so a picture that was not written fails the size
// checks instead of being read past its end.
struct BmpInfo {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
};

// Reads the header straight from the bytes rather than through an image class, so the tests see
// the bit depth as it stands in the file.
BmpInfo ReadBmpInfo(const QString& name)
{
    const QByteArray bytes = FileBytes(name);
    // 30 is where the last field read below ends: the two bytes of the depth start at offset 28.
    if (bytes.size() < 30 || !bytes.startsWith("BM"))
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // A BMP header keeps width at offset 18, height at 22 and depth at 28, little-endian. The
    // height may be negative, which marks rows stored from the top down, so its absolute value is
    // compared.
    return {qFromLittleEndian<qint32>(data + 18), std::abs(qFromLittleEndian<qint32>(data + 22)),
            qFromLittleEndian<quint16>(data + 28)};
}

// Three items whose union is (10, 10)-(90, 60); the frame fitted around them is (5, 5)-(95, 65).
void AddThreeItems(TmFormula& formula, ColorValue lastColor)
{
    // The outer edges come from different items: left 10 from the first, top 10 and right 90 from
    // the second, bottom 60 from the third. A fit that skipped one of them would give another
    // frame.
    AddItem(formula, fkHLine, {10, 20, 40, 45});
    AddItem(formula, fkVLine, {50, 10, 90, 30});
    AddItem(formula, fkHLine, {20, 40, 70, 60}, lastColor);
}

// Returns the first fkBound item, or null when the formula has none. The item still belongs to the
// formula, so the pointer must not outlive it.
const TFormulaItem* FrameOf(const TmFormula& formula)
{
    for (int i = 0; i < formula.ItemCount(); ++i) {
        if (formula.GetItem(i)->Kind == fkBound)
            return formula.GetItem(i);
    }
    return nullptr;
}

class PictureExport : public EditorWindowTest {
protected:
    // A saved, unmodified formula of the three items under name, or a new one for an empty name.
    TFormFormula& StartWithThreeItems(const QString& name, ColorValue lastColor)
    {
        // A test may call this in a loop, and the start file of the previous turn would otherwise
        // be opened again.
        start_.StartFile.clear();
        if (!name.isEmpty()) {
            TmFormula formula;
            AddThreeItems(formula, lastColor);
            WriteFormulaFile(name, formula);
            start_.StartFile = name;
        }
        TFormFormula& window = Start();
        // With a name the items reach the window through the file, as a real opening does. Without
        // one nothing is loaded, so they are put into the formula after the window has started.
        if (name.isEmpty())
            AddThreeItems(window.Formula(), lastColor);
        return window;
    }
};

// The formula has no frame at first, so the command has to add one before it can tell which area
// to draw. The cases then separate what the dialog proposes from what the user picks in it.
TEST_F(PictureExport, ExportFitsAFrameAroundTheFormulaAndWritesItsArea)
{
    struct Case {
        const char* Name;
        const char* FormulaName;  // empty for a new formula
        ColorValue LastColor;
        int ChosenFilter;
        const char* Proposed;
        int ShownFilter;
        int BitsPerPixel;
    };
    // The proposed filter follows the colours: 0 when all is black, 1 when an item is red. A
    // filter picked in the dialog wins over that: the last case is offered 1, picks 0 and gets 1
    // bit per pixel although an item is red. The proposed name is the formula's base name plus
    // ".bmp", so a new formula leaves just the suffix.
    const Case cases[] = {
        {"new, black", "", kColorBlack, TScriptedUserDialogs::kKeepFilter, ".bmp", 0, 1},
        {"named, one red item", "formel.frm", kRed, TScriptedUserDialogs::kKeepFilter, "formel.bmp", 1, 24},
        {"black, colour chosen", "fekete.frm", kColorBlack, 1, "fekete.bmp", 0, 24},
        {"red, black-and-white chosen", "", kRed, 0, ".bmp", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartWithThreeItems(*c.FormulaName ? File(c.FormulaName) : QString(), c.LastColor);
        const QString picture = CaseFile(c.Name, ".bmp");
        dialogs_.ChooseFile(picture, c.ChosenFilter);

        window.mmExportClick();

        const TFormulaItem* frame = FrameOf(window.Formula());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Rect, (TRect{5, 5, 95, 65}));
        // The fitted frame becomes an item of the formula, so exporting alone leaves unsaved
        // changes, and the tbBound tool is off while a frame is there.
        EXPECT_TRUE(window.Session().IsModified());
        EXPECT_FALSE(ToolEnabled("tbBound"));
        ASSERT_EQ(dialogs_.FileDialogs().size(), 1u);
        const TFileDialogRequest& request = dialogs_.FileDialogs()[0].Request;
        EXPECT_EQ(request.FileName, c.Proposed);
        EXPECT_EQ(request.FilterIndex, c.ShownFilter);
        // The order of this list gives the filter numbers their meaning here and in the tests
        // below: 0 black-and-white bitmap, 1 colour bitmap, 2 PNG, 3 SVG, 4 PDF.
        EXPECT_EQ(request.Filters, (QStringList{"fekete-fehér bitkép|*.bmp", "színes bitkép|*.bmp", "PNG kép|*.png",
                                                "SVG rajz|*.svg", "PDF dokumentum|*.pdf"}));
        // the default folder does not exist: that of the formula opened, else the documents
        EXPECT_EQ(request.Folder, *c.FormulaName ? File("") : Documents());
        const BmpInfo info = ReadBmpInfo(picture);
        // The picture is as large as the frame, not the items: 95 - 5 = 90 wide and 65 - 5 = 60
        // high.
        EXPECT_EQ(info.Width, 90);
        EXPECT_EQ(info.Height, 60);
        EXPECT_EQ(info.BitsPerPixel, c.BitsPerPixel);
    }
}

// The exported PNG, SVG and PDF say what they show: the formula's TeX, and the SVG its spoken form.
TEST_F(PictureExport, TheExportedPictureSaysWhatItShows)
{
    TFormFormula& window = Start();
    // LayoutTex gives a variant. If the layout fails, std::get throws below and the test fails
    // there, before anything is exported.
    auto laid = LayoutTex("x^{2}", {});
    MoveFragment(std::get<TFormulaFragment>(laid), {20, 20});
    window.Formula().InsertFragment(std::move(std::get<TFormulaFragment>(laid)));
    const QString png = File("said.png");
    const QString svg = File("said.svg");
    dialogs_.ChooseFile(png, 2);
    PressKey(Qt::Key_E, Qt::ControlModifier);
    dialogs_.ChooseFile(svg, 3);
    PressKey(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(ReadPngNoteText(FileBytes(png).toStdString(), "Description"), "x^{2}");
    const QByteArray drawing = FileBytes(svg);
    EXPECT_TRUE(drawing.contains("<title>x^{2}</title>")) << drawing.toStdString();
    // Just the start of the spoken form is checked, so the wording used for the exponent can
    // change without breaking this test.
    EXPECT_TRUE(drawing.contains("<desc>x ")) << drawing.toStdString();
}

// The cases depend on their order. Each turn expects the dialog to offer what the turn before
// chose, although the window was closed and started anew in between, so the choice has to come
// back from the stored settings.
TEST_F(PictureExport, ThePictureSizeChosenInTheDialogSizesTheBitmapAndIsOfferedAgainAfterARestart)
{
    struct Case {
        const char* Name;
        int Filter;
        TPictureSize Size;
        const char* Suffix;
        int BmpBitsPerPixel;  // 0 for a PNG
        bool Alpha;
    };
    const Case cases[] = {
        {"png, 1x", 2, {1, false}, ".png", 0, false},
        {"png, 3x, transparent", 2, {3, true}, ".png", 0, true},
        {"colour bitmap, 2x, transparency ignored", 1, {2, true}, ".bmp", 24, false},
        {"black-and-white bitmap, 4x", 0, {4, false}, ".bmp", 1, false},
    };
    // Before the first choice the dialog must offer the default size, which is what a plain
    // TPictureSize holds.
    TPictureSize offered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartWithThreeItems({}, kColorBlack);
        const QString picture = CaseFile(c.Name, c.Suffix);
        dialogs_.ChooseFile(picture, c.Filter, c.Size);

        PressKey(Qt::Key_E, Qt::ControlModifier);

        ASSERT_EQ(dialogs_.FileDialogs().size(), 1u);
        EXPECT_EQ(dialogs_.FileDialogs()[0].Request.PictureSize, offered) << "the choice of the last run";
        const QImage written(picture);
        // The scale multiplies the 90 x 60 frame: 3x gives 270 x 180 pixels.
        EXPECT_EQ(written.size(), QSize(90, 60) * c.Size.Scale);
        if (c.BmpBitsPerPixel != 0) {
            EXPECT_EQ(ReadBmpInfo(picture).BitsPerPixel, c.BmpBitsPerPixel);
        }
        EXPECT_EQ(written.hasAlphaChannel(), c.Alpha);
        // The frame starts 5 pixels outside the items, so the corner pixel shows the bare
        // background: alpha 0 when transparent, 255 when opaque.
        EXPECT_EQ(qAlpha(written.pixel(0, 0)), c.Alpha ? 0 : 255);
        // 96 dots per inch are 96 / 0.0254, about 3779.5 dots per metre. The density grows with
        // the scale, so the printed size stays the same. The tolerance of 1 allows for the file
        // storing whole numbers.
        EXPECT_NEAR(written.dotsPerMeterX(), 3779.5 * c.Size.Scale, 1);
        // The export added a frame, so closing asks about unsaved changes. Answering No lets the
        // window close without a name dialog.
        dialogs_.AnswerMessage(kResultNo);  // to saving the fitted frame
        ASSERT_TRUE(window.close());
        offered = c.Size;
    }
    // One more start shows that the last choice was kept too. The dialog is cancelled, so this run
    // chooses nothing new, and the stored values must still be those of the last case, 4 and
    // opaque.
    StartWithThreeItems({}, kColorBlack);
    dialogs_.CancelFile();
    PressKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(dialogs_.FileDialogs().size(), 1u);
    EXPECT_EQ(dialogs_.FileDialogs()[0].Request.PictureSize, offered);
    EXPECT_EQ(UserKey().ReadInteger("Export_Scale"), 4);
    EXPECT_EQ(UserKey().ReadBool("Export_Transparent"), false);
}

TEST_F(PictureExport, ExportAsksBeforeOverwritingAPicture)
{
    for (const int answer : {kResultNo, kResultYes}) {
        SCOPED_TRACE(answer == kResultYes ? "overwritten" : "kept");
        const QString picture = File(answer == kResultYes ? "yes.bmp" : "no.bmp");
        // This text does not begin with "BM", so ReadBmpInfo would give a width of 0 if the file
        // were left in place after a Yes.
        WriteBytes(picture, "old picture");
        TFormFormula& window = StartWithThreeItems({}, kColorBlack);
        dialogs_.ChooseFile(picture);
        dialogs_.AnswerMessage(answer);

        window.mmExportClick();

        // Exactly one message: after a No the export ends quietly, with no error about the picture
        // it did not write.
        ASSERT_EQ(dialogs_.Messages().size(), 1u);
        EXPECT_EQ(dialogs_.Messages()[0].Flags, kMsgIconWarning | kMsgYesNo);
        EXPECT_EQ(dialogs_.Messages()[0].Caption, "Figyelem!");
        EXPECT_EQ(dialogs_.Messages()[0].Text, picture + " fájl már létezik.\rKívánja felülírni?");
        if (answer == kResultYes)
            EXPECT_EQ(ReadBmpInfo(picture).Width, 90);
        else
            EXPECT_EQ(FileBytes(picture), "old picture");
    }
}

TEST_F(PictureExport, AFailedExportShowsItsReasonInTheWindowsLanguage)
{
    struct Case {
        const char* Name;
        const char* Target;
        TRect Frame;
        const char* LanguageFile;  // empty for the built-in texts
        const char* Reason;
    };
    // The wide frame is 16385 pixels, one more than the longest side allowed. In the last case
    // text 135 of the language file replaces the built-in reason for a path that runs through a
    // file.
    const Case cases[] = {
        {"the folder is a file", "plain/x.bmp", {0, 0, 90, 60}, "", "Az útvonal egy része fájl, nem mappa."},
        {"a folder of that name", "taken.bmp", {0, 0, 90, 60}, "", "A megadott néven egy mappa áll."},
        {"a frame too wide",
         "wide.bmp",
         {0, 0, 16385, 60},
         "",
         "A határoló elem túl nagy: a kép oldala legfeljebb 16384 képpont lehet."},
        {"a reason from the language file",
         "plain/y.bmp",
         {0, 0, 90, 60},
         "135=Path through a file\r\n",
         "Path through a file"},
    };
    WriteBytes(File("plain"), "a file, not a folder");
    ASSERT_TRUE(QDir().mkpath(File("taken.bmp")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The texts are set before the window starts. An empty entry goes back to the built-in
        // ones, which the first three cases expect.
        UseLanguageFile(c.LanguageFile);
        TFormFormula& window = Start();
        // The frame is given beforehand, so the export takes its size from here and fits none of
        // its own.
        AddItem(window.Formula(), fkBound, c.Frame);
        AddItem(window.Formula(), fkHLine, {10, 10, 50, 20});
        const QString target = File(c.Target);
        dialogs_.ChooseFile(target);
        // The folder "taken.bmp" exists under the chosen name, so the overwrite question comes
        // before the error. The answers must be queued in the order the messages appear.
        if (QFileInfo::exists(target))
            dialogs_.AnswerMessage(kResultYes);  // to overwriting
        dialogs_.AnswerMessage(kResultOk);

        PressKey(Qt::Key_E, Qt::ControlModifier);

        ASSERT_FALSE(dialogs_.Messages().empty());
        // The error is the last message, whether or not the overwrite question came before it.
        const TScriptedUserDialogs::MessageCall& message = dialogs_.Messages().back();
        EXPECT_EQ(message.Flags, kMsgIconError);
        EXPECT_EQ(message.Caption, "Hiba!");
        EXPECT_EQ(message.Text, target + "\r" + QString::fromUtf8(c.Reason));
    }
}

TEST_F(PictureExport, AFrameWithoutAreaExportsNothingAndSaysNothing)
{
    // The first frame is empty, and the second is turned round, with its right edge 20 left of its
    // left edge 40. Both count as having no area.
    for (const TRect frame : {TRect{0, 0, 0, 0}, TRect{40, 30, 20, 10}}) {
        SCOPED_TRACE(frame.Left);
        TFormFormula& window = Start();
        AddItem(window.Formula(), fkBound, frame);
        AddItem(window.Formula(), fkHLine, {10, 10, 50, 20});
        const QString picture = File(QString("flat%1.bmp").arg(frame.Left));
        dialogs_.ChooseFile(picture);

        PressKey(Qt::Key_E, Qt::ControlModifier);

        // The dialog still appears and a name is chosen, yet no file and no message follow.
        EXPECT_EQ(dialogs_.FileDialogs().size(), 1u);
        EXPECT_TRUE(dialogs_.Messages().empty());
        EXPECT_FALSE(QFileInfo::exists(picture));
    }
}

TEST_F(PictureExport, SavingExportsAPictureWhenAutomaticExportIsOn)
{
    struct Case {
        const char* Name;
        bool UseDefPath;
        int ExportMode;
        ColorValue LastColor;
        const char* Folder;  // of the picture, below the test's files
        int BitsPerPixel;
    };
    // Mode -1 picks the depth from the colours, 1 forces colour and 0 forces black-and-white, even
    // with a red item. With UseDefPath the picture goes to the PathExport folder, without it
    // beside the saved formula.
    const Case cases[] = {
        {"one colour, automatic mode", true, -1, kColorBlack, "pics", 1},
        {"two colours, automatic mode", true, -1, kRed, "pics", 24},
        {"one colour, colour mode", true, 1, kColorBlack, "pics", 24},
        {"without default folders", false, 0, kRed, "formulas", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            // The block ends the store's life before the window starts and reads the settings.
            TSettingsStore store = UserKey();
            store.WriteBool("AutoExport", true);
            store.WriteBool("UseDefPath", c.UseDefPath);
            store.WriteInteger("ExportMode", c.ExportMode);
            store.WriteString("PathExport", File("pics/").toStdString());
            // the picture beside the formula keeps the sheet's pixels whatever size export chose
            store.WriteInteger("Export_Scale", 3);
            store.WriteBool("Export_Transparent", true);
        }
        TFormFormula& window = StartWithThreeItems({}, c.LastColor);
        window.Session().MarkUnsaved();
        const QString formulaName = File("formulas/" + Slug(c.Name) + ".frm");
        dialogs_.ChooseFile(formulaName);

        window.SaveAsClick();

        const QString picture = File(QString(c.Folder) + "/" + QFileInfo(formulaName).completeBaseName() + ".bmp");
        const BmpInfo info = ReadBmpInfo(picture);
        // The stored scale of 3 would have made this 270. The automatic picture ignores the size
        // chosen for the Export command.
        EXPECT_EQ(info.Width, 90);
        EXPECT_EQ(info.Height, 60);
        EXPECT_EQ(info.BitsPerPixel, c.BitsPerPixel);
        // Unlike the Export command, the automatic export adds its frame without marking the
        // formula as changed.
        EXPECT_FALSE(window.Session().IsModified());
        EXPECT_NE(FrameOf(window.Formula()), nullptr) << "the window keeps the frame it exported";
        // The saved file is read back to compare it with the window: three items in the file,
        // while the window's formula holds the frame as a fourth.
        TmFormula saved;
        SignList signs;
        std::error_code error;
        const auto lines = ReadTextLinesFile(PathOf(formulaName), error);
        ASSERT_TRUE(lines) << error.message();
        LoadFormulaText(saved, *lines, signs);
        EXPECT_EQ(saved.ItemCount(), 3);
        EXPECT_FALSE(saved.HasFrame()) << "the file was written before the frame was added";
    }
}

TEST_F(PictureExport, AnsweringNoToTheAutomaticOverwriteKeepsTheOldPictureAndSavesTheFormula)
{
    {
        TSettingsStore store = UserKey();
        store.WriteBool("AutoExport", true);
        store.WriteString("PathExport", File("pics/").toStdString());
    }
    ASSERT_TRUE(QDir().mkpath(File("pics")));
    const QString picture = File("pics/formel.bmp");
    WriteBytes(picture, "old picture");
    TFormFormula& window = StartWithThreeItems({}, kColorBlack);
    window.Session().MarkUnsaved();
    dialogs_.ChooseFile(File("formel.frm"));
    dialogs_.AnswerMessage(kResultNo);

    window.SaveAsClick();

    // The formula's own name is new, so the sole question is the one about the picture. Its No
    // stops the export and not the save, which the checks below confirm.
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    const TScriptedUserDialogs::MessageCall& question = dialogs_.Messages()[0];
    EXPECT_EQ(question.Flags, kMsgIconWarning | kMsgYesNo);
    EXPECT_EQ(question.Caption, "Automatikus export");
    EXPECT_EQ(question.Text, picture +
                                 "  bitkép fájl már létezik.\rHa felül akarja írni, nyomja meg az igen "
                                 "gombot.\rHa a nem gombot választja, az automatikus exportálás elmarad.");
    EXPECT_EQ(FileBytes(picture), "old picture");
    EXPECT_FALSE(window.Session().IsModified());
    EXPECT_EQ(Window().Session().FileName(), File("formel.frm"));
    EXPECT_TRUE(QFileInfo::exists(File("formel.frm")));
}

}  // namespace
