/*
 * Builds a message box completely in its constructor, from flags, caption and text, and runs it
 * modally. The flags are turned into a picture, a button set and a focused button by helpers, and
 * the layout is computed from the sizes of the labels and buttons already created. Every button
 * except help ends the dialog with its own result code, which travels through done() and exec()
 * back to the caller of ShowMsgDialog. The help handler is shared by all message dialogs.
 */
#include "dialogs/message_dialog.h"

#include "dialogs/dialog_font.h"
#include "dialogs/message_layout.h"
#include "support/lang_texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

constexpr int kPictureLeft = 11;
constexpr int kPictureTop = 11;
constexpr int kPictureSize = 32;
constexpr int kMessageFontPixels = 11;

// Each picture with the name a screen reader calls it by.
struct PictureIcon {
    TMsgPicture Picture;
    QStyle::StandardPixmap Icon;
    const char* TextKey;
    const char* Text;
};

// The dialog's pictures_ array runs parallel to this table: a label is found by the index of its
// row, so both must have the same length.
constexpr std::array<PictureIcon, 4> kPictureIcons = {{
    {TMsgPicture::Error, QStyle::SP_MessageBoxCritical, "2929", "Hiba"},
    {TMsgPicture::Warning, QStyle::SP_MessageBoxWarning, "2930", "Figyelmeztetés"},
    {TMsgPicture::Information, QStyle::SP_MessageBoxInformation, "2931", "Tájékoztatás"},
    {TMsgPicture::Question, QStyle::SP_MessageBoxQuestion, "2932", "Kérdés"},
}};

TMsgHelpHandler& HelpHandler()
{
    // Created on first use, so a handler can be set even during static initialisation.
    static TMsgHelpHandler handler;
    return handler;
}

}  // namespace

void SetMsgHelpHandler(TMsgHelpHandler handler) { HelpHandler() = std::move(handler); }

// The order matters. The font comes first because AddLines shortens and measures with it; Arrange
// needs the finished labels and buttons; centring needs the final size that Arrange sets.
TMsgDialog::TMsgDialog(QWidget* owner, const TMsgContent& content) : QDialog(owner), helpContext_(content.HelpContext)
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(ArialFont(kMessageFontPixels));
    AddPictures();
    const TMsgPicture picture = MsgPictureFor(content.Flags);
    ShowPicture(picture);
    setWindowTitle(content.Caption.isEmpty() ? MsgPictureCaption(picture) : content.Caption);
    AddLines(SplitMessageLines(content.Text));
    AddButtons(content.Flags, content.Buttons);
    Arrange();
    FocusButton(MsgFocusedButton(content.Flags, ButtonCount()));
    CentreOnScreen();
}

TMsgPicture TMsgDialog::ShownPicture() const
{
    // isHidden() tells the label's own state, so the answer is right even before the dialog itself
    // is shown, when isVisible() would be false for every label.
    for (size_t i = 0; i < kPictureIcons.size(); ++i)
        if (!pictures_[i]->isHidden())
            return kPictureIcons[i].Picture;
    return TMsgPicture::None;
}

void TMsgDialog::reject() { done(kMsgResultCancel); }

void TMsgDialog::keyPressEvent(QKeyEvent* event)
{
    const std::vector<QPushButton*> marked = ButtonsMarkedWith(*event);
    // Keys that match no button, Enter and Escape among them, keep QDialog's usual handling.
    if (marked.empty()) {
        QDialog::keyPressEvent(event);
    } else if (marked.size() == 1) {
        marked.front()->click();
    } else {
        // Buttons that share a letter take the focus in turn rather than answer.
        const auto focused = std::find(marked.begin(), marked.end(), focusWidget());
        // If the second and third buttons share a letter, focus on the second moves to the third,
        // then wraps to the second; focus anywhere else starts at the second.
        QPushButton* next = focused == marked.end() || focused + 1 == marked.end() ? marked.front() : *(focused + 1);
        FocusButton(static_cast<int>(std::find(buttons_.begin(), buttons_.end(), next) - buttons_.begin()));
    }
}

std::vector<QPushButton*> TMsgDialog::ButtonsMarkedWith(const QKeyEvent& event) const
{
    const QString typed = event.text();
    // Shift is let through because letters match in either case; any other modifier except the
    // keypad's rules the key out.
    const bool plain = (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    std::vector<QPushButton*> marked;
    // Keys such as the arrows type no text and so match nothing.
    if (!plain || typed.size() != 1)
        return marked;
    for (QPushButton* button : buttons_) {
        const QChar mnemonic = MsgMnemonic(button->text());
        if (!mnemonic.isNull() && QString(mnemonic).compare(typed, Qt::CaseInsensitive) == 0)
            marked.push_back(button);
    }
    return marked;
}

void TMsgDialog::AddPictures()
{
    for (size_t i = 0; i < kPictureIcons.size(); ++i) {
        auto* label = new QLabel(this);
        label->setGeometry(kPictureLeft, kPictureTop, kPictureSize, kPictureSize);
        label->setPixmap(style()->standardIcon(kPictureIcons[i].Icon, nullptr, this).pixmap(kPictureSize));
        label->setAccessibleName(
            LangText(QString::fromLatin1(kPictureIcons[i].TextKey), QString::fromUtf8(kPictureIcons[i].Text)));
        // All four labels lie on the same spot; ShowPicture reveals at most one, and none for a
        // picture outside the table.
        label->hide();
        pictures_[i] = label;
    }
}

void TMsgDialog::ShowPicture(TMsgPicture picture)
{
    for (size_t i = 0; i < kPictureIcons.size(); ++i)
        pictures_[i]->setVisible(kPictureIcons[i].Picture == picture);
}

void TMsgDialog::AddLines(const QStringList& lines)
{
    // A line wider than the screen could not be read anyway; shortened in the middle, it keeps
    // both ends of a long path and the window a size the platform can draw.
    const QScreen* screen = Screen();
    // Without a screen there is no limit, so no line is shortened.
    const int widest = screen ? screen->availableGeometry().width() - kMsgTextMargins : INT_MAX;
    for (const QString& line : lines) {
        // Plain text: a message quoting a file name or a formula must not turn into markup.
        auto* label = new QLabel(fontMetrics().elidedText(line, Qt::ElideMiddle, widest), this);
        label->setTextFormat(Qt::PlainText);
        // Arrange takes the widest line from these label widths.
        label->adjustSize();
        lines_.push_back(label);
    }
}

void TMsgDialog::AddButtons(int flags, const QString& captions)
{
    const std::vector<TMsgButton> kinds = MsgButtonsFor(flags);
    const QStringList texts = MsgButtonCaptions(captions, kinds);
    for (size_t i = 0; i < kinds.size(); ++i) {
        auto* button = new QPushButton(texts[static_cast<qsizetype>(i)], this);
        button->resize(kMsgButtonWidth, kMsgButtonHeight);
        const int result = MsgButtonResult(kinds[i]);
        // Help leaves the dialog open; the other buttons close it, with the result captured by
        // value for each.
        if (kinds[i] == TMsgButton::Help)
            connect(button, &QPushButton::clicked, this, [this] { RequestHelp(); });
        else
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        buttons_.push_back(button);
    }
}

void TMsgDialog::Arrange()
{
    // Stays 0 when the message has no lines.
    int widestLine = 0;
    for (const QLabel* line : lines_)
        widestLine = std::max(widestLine, line->width());
    std::vector<int> buttonWidths;
    for (const QPushButton* button : buttons_)
        buttonWidths.push_back(button->width());

    const TMessageLayout layout = ComputeMessageLayout(LineCount(), widestLine, buttonWidths);
    for (int i = 0; i < LineCount(); ++i)
        lines_[i]->move(kMsgLineLeft, layout.FirstLineTop + kMsgLineStep * i);
    for (int i = 0; i < ButtonCount(); ++i)
        buttons_[i]->move(layout.ButtonLefts[i], layout.ButtonTop);
    // Fixes the size, so the positions computed above stay valid while the dialog is open.
    setFixedSize(layout.ClientWidth, layout.ClientHeight);
}

void TMsgDialog::FocusButton(int index)
{
    // A negative index means no button to focus and leaves the default unchanged.
    if (index < 0)
        return;
    // The focused button is the default one, so Enter presses it as Space does.
    buttons_[index]->setDefault(true);
    buttons_[index]->setFocus();
}

const QScreen* TMsgDialog::Screen() const
{
    // The owner's screen is preferred, so the message appears where the user is working; both the
    // line limit and the centring use it.
    return parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
}

void TMsgDialog::CentreOnScreen()
{
    if (const QScreen* screen = Screen())
        move(screen->geometry().center() - rect().center());
}

void TMsgDialog::RequestHelp() const
{
    if (HelpHandler())
        HelpHandler()(parentWidget(), helpContext_);
}

int ShowMsgDialog(QWidget* owner, const QString& text, const QString& caption, int flags, int helpContext,
                  int /*charset*/, const QString& buttons)
{
    // The dialog is a child of owner, so destroying owner during exec() deletes it as well. That
    // is why it lives on the heap and is watched by a QPointer, which then turns null and prevents
    // a second delete.
    QPointer<TMsgDialog> dialog = new TMsgDialog(owner, {text, caption, flags, helpContext, buttons});
    // Qt has a single beep: the sound the picture flags name has no counterpart.
    QApplication::beep();
    const int result = dialog->exec();
    if (!dialog)
        return kMsgResultCancel;  // the owner went away while the dialog was open
    delete dialog;
    return result;
}
