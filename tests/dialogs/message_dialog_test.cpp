/*
 * Drives TMsgDialog as a user would: the tests build it from a TMsgContent, send keys or clicks to
 * its focus widget or buttons, and read back captions, geometry and the result code. The fixture
 * keeps one shown dialog, while the table tests build a fresh local one for each case, since a
 * case may close it. For the blocking ShowMsgDialog the action has to be queued before the call,
 * because nothing after the call runs until the dialog is closed.
 */
#include "dialogs/message_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Reads the captions in button order with their ampersands, so one comparison covers order, text
// and marked letter.
QStringList Captions(const TMsgDialog& dialog)
{
    QStringList captions;
    for (int i = 0; i < dialog.ButtonCount(); ++i)
        captions.append(dialog.Button(i)->text());
    return captions;
}

class MsgDialogTest : public testing::Test {
protected:
    // Builds and shows a new dialog in place of the one held before. The returned reference is
    // valid until the next Show or the end of the test, because dialog_ owns the object.
    TMsgDialog& Show(const TMsgContent& content)
    {
        dialog_ = std::make_unique<TMsgDialog>(nullptr, content);
        dialog_->show();
        return *dialog_;
    }

    std::unique_ptr<TMsgDialog> dialog_;
};

TEST_F(MsgDialogTest, PlainMessageHasNoPictureAndOneOkButton)
{
    const TMsgDialog& dialog = Show({.Text = "Hello"});
    EXPECT_EQ(dialog.windowTitle(), "MsgDialog");
    EXPECT_EQ(dialog.ShownPicture(), TMsgPicture::None);
    EXPECT_EQ(Captions(dialog), QStringList{"&OK"});
    EXPECT_EQ(dialog.font().family(), "Arial");
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // The window frame is not known before the window is shown, so centring may be off by half of it.
    EXPECT_LE((dialog.frameGeometry().center() - screenCentre).manhattanLength(), 8);
}

TEST_F(MsgDialogTest, PictureAndCaptionFollowTheFlagsUnlessACaptionIsGiven)
{
    struct Case {
        int Flags;
        const char* Caption;
        TMsgPicture Picture;
        const char* Title;
    };
    // kMsgIconInformation | kMsgIconWarning is 64 + 48 = 112, and Information wins. The last row
    // shows that a given caption replaces the title but not the picture.
    const Case cases[] = {
        {kMsgIconError, "", TMsgPicture::Error, "Error"},
        {kMsgIconWarning | kMsgYesNo, "", TMsgPicture::Warning, "Warning"},
        {kMsgIconQuestion | kMsgYesNo, "", TMsgPicture::Question, "Confirmation"},
        {kMsgIconInformation | kMsgIconWarning, "", TMsgPicture::Information, "Information"},
        {kMsgIconError, "Hiba!", TMsgPicture::Error, "Hiba!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flags);
        const TMsgDialog dialog(nullptr, {.Text = "Message", .Caption = c.Caption, .Flags = c.Flags});
        EXPECT_EQ(dialog.ShownPicture(), c.Picture);
        EXPECT_EQ(dialog.windowTitle(), c.Title);
    }
}

TEST_F(MsgDialogTest, YesNoCaptionsFromTheTextAndEscapeCancels)
{
    TMsgDialog& dialog = Show({.Text = "Save changes?", .Flags = kMsgIconWarning | kMsgYesNo, .Buttons = "&Ja\r&Nein"});
    EXPECT_EQ(Captions(dialog), (QStringList{"&Ja", "&Nein"}));
    // The key goes to the focused child, as in real typing. The Yes/No set has no Cancel button,
    // yet Escape still ends with the cancel code.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.result(), kMsgResultCancel);
}

TEST_F(MsgDialogTest, SingleCaptionLeavesTheSecondButtonBuiltIn)
{
    EXPECT_EQ(Captions(Show({.Text = "Question", .Flags = kMsgIconQuestion | kMsgYesNo, .Buttons = "&Ja"})),
              (QStringList{"&Ja", "&Nem"}));
}

TEST_F(MsgDialogTest, LinesSitUnderEachOtherAndSetTheHeight)
{
    struct Case {
        const char* Text;
        int Height;
        std::vector<int> Tops;
    };
    // Lines are 13 pixels apart. The expected height is 13 * lines + 60 but at least 90: three
    // lines give 99, while two would give 86 and are raised to 90.
    const Case cases[] = {
        {"One line", 90, {16}},
        {"First\r\nSecond", 90, {11, 24}},
        {"First\rSecond\nThird", 99, {8, 21, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const TMsgDialog dialog(nullptr, {.Text = c.Text});
        EXPECT_EQ(dialog.height(), c.Height);
        ASSERT_EQ(dialog.LineCount(), static_cast<int>(c.Tops.size()));
        for (int i = 0; i < dialog.LineCount(); ++i)
            EXPECT_EQ(dialog.Line(i)->pos(), QPoint(65, c.Tops[i]));
        EXPECT_EQ(dialog.Button(0)->geometry().top(), c.Height - 33);
        EXPECT_EQ(dialog.Button(0)->size(), QSize(75, 25));
    }
}

TEST_F(MsgDialogTest, MoreThanElevenLinesShowTheFirstEleven)
{
    const TMsgDialog& dialog = Show({.Text = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13"});
    ASSERT_EQ(dialog.LineCount(), 11);
    EXPECT_EQ(dialog.Line(10)->text(), "11");
    // The two dropped lines add no height: 13 * 11 + 60 = 203.
    EXPECT_EQ(dialog.height(), 13 * 11 + 60);
}

TEST_F(MsgDialogTest, LongLineCentresTheButtonsShortLineSizesToThem)
{
    const TMsgDialog& wide = Show({.Text = QString(40, 'W'), .Flags = kMsgYesNo});
    const int lineWidth = wide.Line(0)->width();
    // 171 is the width of the two-button row: 8 + 75 + 5 + 75 + 8. The text must need more than
    // that, otherwise the buttons would set the width and the centring below would not be tested.
    ASSERT_GT(lineWidth + 75, 171);
    EXPECT_EQ(wide.width(), lineWidth + 75);
    EXPECT_EQ(wide.Button(0)->x(), (lineWidth + 75 - 171) / 2 + 8);
    EXPECT_EQ(wide.Button(1)->x(), wide.Button(0)->x() + 80);

    const TMsgDialog narrow(nullptr, {.Text = "Hi", .Flags = kMsgYesNo});
    EXPECT_EQ(narrow.width(), 171);
    EXPECT_EQ(narrow.Button(0)->x(), 8);
    EXPECT_EQ(narrow.Button(1)->x(), 88);
}

TEST_F(MsgDialogTest, LineWiderThanTheScreenIsShortenedInTheMiddle)
{
    // Both ends are recognisable, so the checks can tell that the cut was made between them.
    const QString line = "/home/" + QString(5000, 'x') + "/formula.tfm";
    const TMsgDialog& dialog = Show({.Text = line});
    const QString shown = dialog.Line(0)->text();
    EXPECT_TRUE(shown.startsWith("/home/"));
    EXPECT_TRUE(shown.endsWith("/formula.tfm"));
    EXPECT_LT(shown.size(), line.size());
    EXPECT_LE(dialog.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
}

TEST_F(MsgDialogTest, DefaultButtonHasTheFocusAndTakesEnterAndSpace)
{
    struct Case {
        int Flags;
        Qt::Key Key;
        int Focused;
        int Result;
    };
    // Return and Space both press the focused button. The last row asks for a third default among
    // two buttons, and the focus falls back to button 0.
    const Case cases[] = {
        {kMsgYesNoCancel, Qt::Key_Return, 0, kMsgResultYes},
        {kMsgYesNoCancel | kMsgSecondDefault, Qt::Key_Return, 1, kMsgResultNo},
        {kMsgYesNoCancel | kMsgThirdDefault, Qt::Key_Space, 2, kMsgResultCancel},
        {kMsgOkCancel | kMsgThirdDefault, Qt::Key_Space, 0, kMsgResultOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flags);
        TMsgDialog dialog(nullptr, {.Text = "Message", .Flags = c.Flags});
        dialog.show();
        // The key below is sent to the focus widget, so the test stops here if the focus is wrong.
        ASSERT_EQ(dialog.focusWidget(), dialog.Button(c.Focused));
        EXPECT_TRUE(dialog.Button(c.Focused)->isDefault());
        QTest::keyClick(dialog.focusWidget(), c.Key);
        EXPECT_TRUE(dialog.isHidden());
        EXPECT_EQ(dialog.result(), c.Result);
    }
}

TEST_F(MsgDialogTest, AButtonAnswersToItsMarkedLetterAlone)
{
    struct Case {
        const char* Name;
        int Flags;
        const char* Buttons;
        Qt::Key Key;
        const char* Typed;
        Qt::KeyboardModifiers Modifiers;
        int Result;  // 0: the dialog stays open
    };
    // Flags 4 is the Yes/No set and 0 the single OK button. A letter works without Alt, in either
    // case and for a button without the focus; with Control, or where no caption marks it, the
    // dialog stays open.
    const Case cases[] = {
        {"yes", kMsgIconWarning | kMsgYesNo, "&Igen\r&Nem", Qt::Key_I, "i", Qt::NoModifier, kMsgResultYes},
        {"no, not the focused button", kMsgIconWarning | kMsgYesNo, "&Igen\r&Nem", Qt::Key_N, "n", Qt::NoModifier,
         kMsgResultNo},
        {"cancel, typed with Shift", kMsgIconWarning | kMsgYesNoCancel, "&Igen\r&Nem\r&Mégsem", Qt::Key_M, "M",
         Qt::ShiftModifier, kMsgResultCancel},
        {"built-in caption", 0, "", Qt::Key_O, "o", Qt::NoModifier, kMsgResultOk},
        {"accented letter", 4, "&Új\r&Nem", Qt::Key_Uacute, "ú", Qt::NoModifier, kMsgResultYes},
        {"a letter no button marks", kMsgIconWarning | kMsgYesNo, "&Igen\r&Nem", Qt::Key_X, "x", Qt::NoModifier, 0},
        {"a caption that marks none", 4, "Igen\r&Nem", Qt::Key_I, "i", Qt::NoModifier, 0},
        {"with Control", kMsgIconWarning | kMsgYesNo, "&Igen\r&Nem", Qt::Key_N, "n", Qt::ControlModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMsgDialog dialog(nullptr, {.Text = "Message", .Flags = c.Flags, .Buttons = QString::fromUtf8(c.Buttons)});
        dialog.show();
        // sendKeyEvent passes the typed text along with the key code, which lets a case deliver an
        // accented letter or a capital.
        QTest::sendKeyEvent(QTest::Click, dialog.focusWidget(), c.Key, QString::fromUtf8(c.Typed), c.Modifiers);
        EXPECT_EQ(dialog.isHidden(), c.Result != 0);
        if (c.Result != 0) {
            EXPECT_EQ(dialog.result(), c.Result);
        }
    }
}

TEST_F(MsgDialogTest, ButtonsSharingALetterTakeTheFocusInTurn)
{
    // N marks buttons 1 and 2, so it moves the focus between them and presses neither. From button
    // 0 the focus goes to 1, 2 and back to 1, and Return then presses that one.
    TMsgDialog& dialog = Show({.Text = "Message", .Flags = kMsgYesNoCancel, .Buttons = "&Igen\r&Nem\r&Nincs"});
    QTest::keyClick(dialog.focusWidget(), Qt::Key_N);
    EXPECT_EQ(dialog.focusWidget(), dialog.Button(1));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_N);
    EXPECT_EQ(dialog.focusWidget(), dialog.Button(2));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_N);
    EXPECT_EQ(dialog.focusWidget(), dialog.Button(1));
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), kMsgResultNo);
}

TEST_F(MsgDialogTest, EachButtonClosesWithItsCode)
{
    struct Case {
        int Flags;
        int Button;
        int Result;
    };
    // Button is the position in the row, so its meaning depends on the set: position 1 is Cancel
    // in the OK/Cancel set and No in the Yes/No sets.
    const Case cases[] = {
        {kMsgOk, 0, kMsgResultOk},           {kMsgOkCancel, 0, kMsgResultOk},    {kMsgOkCancel, 1, kMsgResultCancel},
        {kMsgYesNoCancel, 0, kMsgResultYes}, {kMsgYesNoCancel, 1, kMsgResultNo}, {kMsgYesNoCancel, 2, kMsgResultCancel},
        {kMsgYesNo, 0, kMsgResultYes},       {kMsgYesNo, 1, kMsgResultNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Flags << " button " << c.Button);
        TMsgDialog dialog(nullptr, {.Text = "Message", .Flags = c.Flags});
        dialog.show();
        QTest::mouseClick(dialog.Button(c.Button), Qt::LeftButton);
        EXPECT_TRUE(dialog.isHidden());
        EXPECT_EQ(dialog.result(), c.Result);
    }
}

TEST_F(MsgDialogTest, WithoutButtonsTheCloseBoxCancels)
{
    TMsgDialog& dialog = Show({.Text = "No buttons", .Flags = 2});  // a button set it does not know
    EXPECT_EQ(dialog.ButtonCount(), 0);
    EXPECT_TRUE(dialog.close());
    EXPECT_EQ(dialog.result(), kMsgResultCancel);
}

TEST_F(MsgDialogTest, HelpAsksTheOwnerAndStaysOpen)
{
    QWidget owner;
    TMsgDialog dialog(&owner, {.Text = "Message", .Flags = kMsgHelp, .HelpContext = 42});
    dialog.show();
    ASSERT_EQ(Captions(dialog), (QStringList{"&OK", "&Súgó"}));

    QWidget* askedOwner = nullptr;
    int askedContext = -1;
    // The handler captures locals by reference, so it is replaced by an empty one right after the
    // click, before they go out of scope.
    SetMsgHelpHandler([&](QWidget* o, int context) {
        askedOwner = o;
        askedContext = context;
    });
    QTest::mouseClick(dialog.Button(1), Qt::LeftButton);
    SetMsgHelpHandler({});
    EXPECT_EQ(askedOwner, &owner);
    EXPECT_EQ(askedContext, 42);
    EXPECT_TRUE(dialog.isVisible());
}

// Runs the action on the modal dialog once the blocking call has shown it.
void OnModalDialog(std::function<void(TMsgDialog&)> action)
{
    // A zero timer fires when an event loop next runs, which here is the loop inside the blocking
    // call. The action is copied into the lambda because this function has returned by then.
    QTimer::singleShot(0, [action] {
        // The caller has no pointer to the dialog, so it is looked up among the top-level windows;
        // the isModal test passes over dialogs that were merely shown.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TMsgDialog*>(window); dialog && dialog->isModal())
                return action(*dialog);
        ADD_FAILURE() << "no modal message dialog";
    });
}

TEST(ShowMsgDialog, BlocksUntilAButtonOrEscapeClosesIt)
{
    QWidget owner;
    OnModalDialog([&](TMsgDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &owner);
        EXPECT_EQ(dialog.windowTitle(), "Figyelem!");
        QTest::mouseClick(dialog.Button(1), Qt::LeftButton);
    });
    EXPECT_EQ(
        ShowMsgDialog(&owner, "Save?", "Figyelem!", kMsgIconWarning | kMsgYesNoCancel, 0, 238, "&Igen\r&Nem\r&Mégsem"),
        kMsgResultNo);

    // A queued action runs once, so the second blocking call needs its own.
    OnModalDialog([](TMsgDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(ShowMsgDialog(nullptr, "Sure?", {}, kMsgIconWarning | kMsgYesNo, 0, 0, "&Igen\r&Nem"), kMsgResultCancel);
}

}  // namespace
