// The item properties dialog on drawn signs, user signs and the outside sign library editor.
#include "prop_dialog_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>

namespace {

using PropDialogSigns = PropDialogTest;

// The end of the next process the application starts, once the replies to it connected before
// it started have run: the process is met at the first event it gets, in its start.
class NextProcessEnd : public QObject {
public:
    // The filter sits on the application, so it also sees the events of a process the dialog
    // creates out of the test's reach. Construct this object before the click that starts the
    // process, or the start may already be over.
    NextProcessEnd() { qApp->installEventFilter(this); }
    ~NextProcessEnd() override { qApp->removeEventFilter(this); }

    // Runs the event loop until the process has ended. If that takes longer than the default
    // timeout of qWaitFor, the result is false.
    bool Wait()
    {
        return QTest::qWaitFor([this] { return ended_; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        // The first process met is kept and later ones are ignored, so a single end is waited for.
        auto* process = qobject_cast<QProcess*>(watched);
        if (process && !process_) {
            process_ = process;
            // Qt calls directly connected slots in the order they were connected. Connecting this
            // late puts the flag behind the dialog's own handling of the end, so a test that sees
            // the flag can check what the dialog made of it.
            connect(process, &QProcess::finished, this, [this] { ended_ = true; });
        }
        // False lets the event go on to its receiver; the filter just watches.
        return false;
    }

private:
    // Becomes null if the process is deleted, while ended_ keeps the result.
    QPointer<QProcess> process_;
    bool ended_ = false;
};

QImage Picture(const QLabel* label) { return label->pixmap().toImage(); }

bool HasPixelOf(const QImage& image, QRgb colour)
{
    // The mask drops the alpha byte, so just red, green and blue are compared.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

TEST_F(PropDialogSigns, ADrawnSignShowsItsPageAndTakesAnotherKind)
{
    TFormulaItem& root = Add(fkSqr, {5, 6, 75, 36});
    root.Color = kColorRed;
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        EXPECT_EQ(c.Notebook1->currentWidget(), c.TabSign);
        EXPECT_GT(ClientHeight(dialog), c.Notebook1->y() + c.ImgSigns->geometry().bottom());
        EXPECT_EQ(c.ieSigns->text(), "0");
        const QImage root = Picture(c.ImgSigns);
        EXPECT_TRUE(HasPixelOf(root, qRgb(255, 0, 0)));
        Retype(c.ieSigns, "1");
        EXPECT_NE(Picture(c.ImgSigns), root);
        // The button puts the default size of the new kind, 30 by 50, into the fields. With the
        // corner kept at (5, 6) the box becomes 5 + 30 = 35 and 6 + 50 = 56.
        QTest::mouseClick(c.BtnAutoSize1, Qt::LeftButton);
        EXPECT_EQ(c.ieWidth->text(), "30");
        EXPECT_EQ(c.ieHeight->text(), "50");
        Confirm(dialog);
    });
    EXPECT_EQ(root.Kind, fkSumma);
    EXPECT_EQ(root.Rect, (TRect{5, 6, 35, 56}));
    EXPECT_EQ(root.Color, kColorRed);
}

TEST_F(PropDialogSigns, DefaultSizesFollowTheKind)
{
    struct Case {
        int Kind;
        const char* Width;
        const char* Height;
    };
    // The rows for 11, 12 and 99 expect the 1 by 2 the item starts with: the button leaves the
    // size of these kinds alone.
    const Case cases[] = {{0, "70", "30"}, {2, "10", "30"},  {5, "15", "40"}, {7, "40", "120"}, {8, "50", "5"},
                          {9, "5", "50"},  {10, "20", "60"}, {11, "1", "2"},  {12, "1", "2"},   {99, "1", "2"}};
    TFormulaItem& sign = Add(fkInt, {0, 0, 1, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Each round ends in Cancel, so the item is still 1 by 2 when the next kind is tried.
        Edit([&](TFormProp& dialog) {
            Retype(dialog.Controls().ieSigns, QString::number(c.Kind));
            QTest::mouseClick(dialog.Controls().BtnAutoSize1, Qt::LeftButton);
            EXPECT_EQ(dialog.Controls().ieWidth->text(), c.Width);
            EXPECT_EQ(dialog.Controls().ieHeight->text(), c.Height);
            Cancel(dialog);
        });
    }
    // a kind typed past the range is the nearest one
    Edit([](TFormProp& dialog) {
        Retype(dialog.Controls().ieSigns, "99");
        Confirm(dialog);
    });
    EXPECT_EQ(sign.Kind, fkReserved12);
}

TEST_F(PropDialogSigns, AUserSignChoosesAnotherSignOfTheLibrary)
{
    TFormulaItem& user = Add(fkUser, {10, 10, 50, 40});
    user.Sign = std::make_unique<TLibItem>(signs_[1]);
    user.Color = kColorBlue;
    // The script has to be in place before the colour box is clicked, because a modal dialog holds
    // up the click until it closes.
    TModalScript<TFormColorSet> colour([](TFormColorSet& dialog) {
        dialog.SetSelectedColor(kColorRed);
        QTest::mouseClick(dialog.Controls().btnOk, Qt::LeftButton);
    });
    Edit([&](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        EXPECT_EQ(c.Notebook1->currentWidget(), c.TabUser);
        EXPECT_EQ(ClientHeight(dialog), 239);
        ASSERT_EQ(c.INames->count(), 2);
        EXPECT_EQ(c.INames->itemText(0), "Arrow");
        EXPECT_EQ(c.INames->currentText(), "Star");
        // Filling the dialog already makes the item's sign the active one, before anything is
        // chosen.
        EXPECT_EQ(activeSign_.Name, "Star");
        // the picture is the box and a margin of 10 on every side
        EXPECT_EQ(c.Img->size(), QSize(60, 50));
        // Key_Up moves from Star at index 1 to Arrow at index 0, and the sign's own 40 by 20
        // replaces the size of the item.
        QTest::keyClick(c.INames, Qt::Key_Up);
        EXPECT_EQ(activeSign_.Name, "Arrow");
        EXPECT_EQ(c.ieWidth->text(), "40");
        EXPECT_EQ(c.ieHeight->text(), "20");
        EXPECT_EQ(c.Img->size(), QSize(60, 40));
        Retype(c.ieWidth, "100");
        QTest::mouseClick(c.BtnAutoSize2, Qt::LeftButton);
        EXPECT_EQ(c.ieWidth->text(), "40");
        QTest::mouseClick(c.ShapeColor, Qt::LeftButton);
        Confirm(dialog);
    });
    EXPECT_EQ(user.Sign->Name, "Arrow");
    EXPECT_EQ(user.Rect, (TRect{10, 10, 50, 30}));
    // Still blue, although the colour box was clicked with a script ready to pick red: a user sign
    // does not take a colour here.
    EXPECT_EQ(user.Color, kColorBlue);
}

TEST_F(PropDialogSigns, AUserSignMissingFromTheLibraryKeepsItsOwnDrawing)
{
    TFormulaItem& user = Add(fkUser, {0, 0, 30, 30});
    user.Sign = std::make_unique<TLibItem>(MakeSign("Own", 30, 30));
    activeSign_ = signs_[0];
    Edit([](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        EXPECT_EQ(c.INames->currentIndex(), -1);
        // the item's own diagonal, not the sign placed last, inside the frame of the picture
        const QImage picture = Picture(c.Img);
        // The box starts at the margin, (10, 10), so (12, 12) lies on its diagonal. The next two
        // points are on the dark frame and in the white margin.
        EXPECT_EQ(picture.pixel(12, 12) & 0xFFFFFF, 0u);
        EXPECT_EQ(picture.pixel(1, 5) & 0xFFFFFF, 0u);
        EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
        Confirm(dialog);
    });
    EXPECT_EQ(user.Sign->Name, "Own");
    EXPECT_EQ(activeSign_.Name, "Arrow");

    // a box far too large for a picture is shown in part
    formula_.SetItemRect(user, {0, 0, 2000000000, 30});
    Edit([](TFormProp& dialog) {
        // The width is cut to 2048, while the height is the usual 30 + 2 * 10 = 50.
        EXPECT_EQ(dialog.Controls().Img->size(), QSize(2048, 50));
        Cancel(dialog);
    });
}

TEST_F(PropDialogSigns, TheEditButtonHandsTheLibraryToTheOutsideEditor)
{
    const QString folder = folder_.path() + "/";
    // the editor notes its arguments and replaces the scratch library by one with a third sign
    SignList edited = signs_;
    edited.push_back(MakeSign("Moon", 12, 12));
    std::error_code error;
    ASSERT_TRUE(WriteTextLinesFile((folder + "edited.tlb").toStdString(), WriteSignLibrary(edited), error));
    QFile script(folder + "editor.sh");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each argument goes on a line of its own into "args". For the one starting with /L= the
    // script first saves the library it was handed, then copies the edited one over the path after
    // the prefix. QString::arg fills in every %1 and leaves the %s of printf alone.
    script.write(QString("printf '%s\\n' \"$@\" > '%1args'\n"
                         "for a; do case \"$a\" in /L=*)\n"
                         "  cp '%1Temp.tlb' '%1handed.tlb'; cp '%1edited.tlb' \"${a#/L=}\";;\n"
                         "esac; done\n")
                     .arg(folder)
                     .toUtf8());
    script.close();
    editorCommand_ = "/bin/sh \"" + folder + "editor.sh\"";
    TFormulaItem& user = Add(fkUser, {0, 0, 30, 30});
    user.Sign = std::make_unique<TLibItem>(signs_[1]);
    Edit([&](TFormProp& dialog) {
        const TPropControls& c = dialog.Controls();
        ASSERT_TRUE(c.BtnEditLib->isVisible());
        QTest::mouseClick(c.BtnEditLib, Qt::LeftButton);
        // The editor runs as a separate process, so the event loop must turn until its result is
        // read back.
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.INames->count() == 3; }));
        EXPECT_EQ(c.INames->currentText(), "Star");
        Cancel(dialog);
    });
    // The new library stays although the dialog was cancelled: it was read into signs_ when the
    // editor ended.
    ASSERT_EQ(signs_.size(), 3u);
    EXPECT_EQ(signs_[2].Name, "Moon");
    EXPECT_EQ(openedLibraries_, QStringList{folder + "Temp.tlb"});
    EXPECT_FALSE(QFile::exists(folder + "Temp.tlb"));
    QFile args(folder + "args");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("/H="));
    EXPECT_EQ(lines[1], "/L=" + folder + "Temp.tlb");
    EXPECT_EQ(lines[2], "/N=1");
    std::error_code readError;
    const auto handed = ReadTextLinesFile((folder + "handed.tlb").toStdString(), readError);
    ASSERT_TRUE(handed);
    // Compared with a freshly built pair, since signs_ holds three signs by now.
    EXPECT_EQ(handed->Bytes(), WriteSignLibrary({MakeSign("Arrow", 40, 20), MakeSign("Star", 30, 30)}).Bytes());
}

TEST_F(PropDialogSigns, AnEditorThatFailsLeavesTheLibrary)
{
    const QString marker = folder_.path() + "/ran";
    editorCommand_ = "/bin/sh -c \"touch '" + marker + "'; exit 3\"";
    Add(fkUser, {0, 0, 30, 30}).Sign = std::make_unique<TLibItem>(signs_[0]);
    Edit([&](TFormProp& dialog) {
        // Made before the click so that the start of the editor is not missed.
        NextProcessEnd editorEnd;
        QTest::mouseClick(dialog.Controls().BtnEditLib, Qt::LeftButton);
        ASSERT_TRUE(editorEnd.Wait());
        // The marker proves that the command ran, so the unchanged library below is the result of
        // exit code 3 and not of an editor that did not start.
        EXPECT_TRUE(QFile::exists(marker));
        Confirm(dialog);
    });
    EXPECT_EQ(signs_.size(), 2u);
    EXPECT_TRUE(openedLibraries_.isEmpty());
}

}  // namespace
