// The English language file: a text for exactly the keys the code asks for, and English that
// keeps its accelerators apart within every menu and every dialog.
#include "common/dialog_buttons.h"
#include "common/modal_script.h"
#include "common/text_keys_in_sources.h"
#include "common/whole_file.h"
#include "dialogs/color_dialog.h"
#include "dialogs/message_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/prop_dialog.h"
#include "dialogs/tex_dialog.h"
#include "dialogs/tex_error_text.h"
#include "sheet_editing_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The tests on the file's text read it here, in the data folder; UseEnglish copies the same file
// beside the program, where the window looks for it.
const fs::path kEnglishFile = fs::path(DATA_DIR) / "lang" / "Tovira2_E.lng";

// For each key the code asks for, the built-in texts passed with it; "CharSet" is the file's own.
std::map<std::string, std::set<std::string>> KeysInUse()
{
    // Seeding "CharSet" makes it count as in use: the file must have it, and it is not reported as
    // a text no code asks for. Its set of built-in texts stays empty, so no placeholders are
    // compared for it.
    std::map<std::string, std::set<std::string>> keys = {{"CharSet", {}}};
    for (const TextKeyUse& use : TextKeyUses(SOURCE_DIR)) {
        // The lookup creates the entry even when the use passes no built-in text, so such a key is
        // still expected in the file. A key asked for in several places gathers each different
        // built-in text once.
        std::set<std::string>& texts = keys[use.Key];
        if (use.BuiltIn)
            texts.insert(*use.BuiltIn);
    }
    return keys;
}

// The file's lines as key and text, in their order.
std::vector<std::pair<std::string, std::string>> EnglishLines()
{
    // A list rather than a map, so that a key written twice stays visible to the test that looks
    // for duplicates.
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream file(ReadWholeFile(kEnglishFile));
    for (std::string line; std::getline(file, line);) {
        // Lines are split at "\n" alone. With the "\r" of a Windows line ending left on, an empty
        // text would be "\r" and pass for a text that is there.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only the first "=" separates, so "12=a=b" gives the key "12" and the text "a=b". A line
        // without one becomes a key with an empty text, which the test of the keys then reports,
        // as it does a blank line.
        const size_t equals = line.find('=');
        lines.emplace_back(line.substr(0, equals),
                           equals == std::string::npos ? std::string() : line.substr(equals + 1));
    }
    return lines;
}

std::string Joined(const std::set<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += word + " ";
    return text;
}

// Each line is judged by itself first, then the two sets of keys are compared in both directions.
// Nothing here stops at the first failure, so one run lists all that is wrong with the file.
TEST(EnglishFile, HasATextForExactlyTheKeysInUse)
{
    const auto inUse = KeysInUse();
    std::set<std::string> fileKeys;
    for (const auto& [key, text] : EnglishLines()) {
        EXPECT_TRUE(fileKeys.insert(key).second) << "key " << key << " twice";
        EXPECT_FALSE(text.empty()) << "key " << key << " without a text";
        // The list holds tab, line feed, carriage return and the printable characters from space
        // to "~"; the search gives npos when the text has nothing else.
        EXPECT_EQ(text.find_first_not_of("\t\n\r !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
                                         "`abcdefghijklmnopqrstuvwxyz{|}~"),
                  std::string::npos)
            << "key " << key << ": the file's character set is plain ASCII";
    }
    std::set<std::string> missing, unused;
    for (const auto& [key, builtIn] : inUse) {
        if (!fileKeys.contains(key))
            missing.insert(key);
    }
    for (const std::string& key : fileKeys) {
        if (!inUse.contains(key))
            unused.insert(key);
    }
    EXPECT_TRUE(missing.empty()) << "keys in use without an English text: " << Joined(missing);
    EXPECT_TRUE(unused.empty()) << "English texts of keys no code asks for: " << Joined(unused);
}

// A name or a number goes where the built-in text has "%s" or "%d"; a line break for every "|".
TEST(EnglishFile, KeepsThePlaceholdersAndLineBreaksOfTheBuiltInTexts)
{
    const auto inUse = KeysInUse();
    for (const auto& [key, text] : EnglishLines()) {
        // A key no code asks for is the other test's finding; without this check at() would throw
        // for it.
        if (!inUse.contains(key))
            continue;
        for (const std::string& builtIn : inUse.at(key)) {
            // What counts is whether the mark occurs, and it must agree both ways: a "%s" the
            // English text adds is as wrong as one it drops.
            for (const char* mark : {"%s", "%d"})
                EXPECT_EQ(text.find(mark) != std::string::npos, builtIn.find(mark) != std::string::npos)
                    << key << ": " << text;
        }
        // The bars separate the captions of the buttons, so the number of bars fixes the number of
        // captions: "A|B|C" has two bars for three buttons.
        if (key.starts_with("MB_")) {
            for (const std::string& builtIn : inUse.at(key))
                EXPECT_EQ(std::count(text.begin(), text.end(), '|'), std::count(builtIn.begin(), builtIn.end(), '|'))
                    << key << ": one caption for each button";
        }
    }
}

// The accelerator of a caption, the character after a single "&", in lower case; none without one.
std::optional<QChar> Accelerator(const QString& caption)
{
    // Stopping one short of the end keeps caption[i + 1] in range, so a "&" that ends the caption
    // is no accelerator. The signed index makes an empty caption end the loop at once.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // Lower case makes "&Save" and "Re&set" clash, as both answer to the same key.
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        // Steps over the second "&" of a pair, which stands for a plain ampersand. Otherwise
        // "R&&D" would seem to have the accelerator "d".
        ++i;
    }
    return std::nullopt;
}

// The captions that share an accelerator, as "x: A, B"; empty when every one has its own.
QString SharedAccelerators(const QStringList& captions)
{
    // Sorted by letter, so the message is the same on each run. "&Open", "&Save" and "&Options"
    // give "o: &Open, &Options"; captions without an accelerator take no part.
    std::map<QChar, QStringList> byAccelerator;
    for (const QString& caption : captions) {
        if (const auto accelerator = Accelerator(caption))
            byAccelerator[*accelerator] << caption;
    }
    QStringList shared;
    for (const auto& [accelerator, withIt] : byAccelerator) {
        if (withIt.size() > 1)
            shared << QString(accelerator) + ": " + withIt.join(", ");
    }
    return shared.join("; ");
}

// Hidden items and separators are left out: no letter chooses them, and a separator would fail the
// demand that every menu item has its letter.
QStringList ShownCaptions(const QMenu& menu)
{
    QStringList captions;
    for (const QAction* item : menu.actions()) {
        if (item->isVisible() && !item->isSeparator())
            captions << item->text();
    }
    return captions;
}

// The caption a control shows, when it shows one.
QString CaptionOf(const QWidget& control)
{
    // A control of another kind gives an empty string, just like one whose caption is empty; the
    // callers skip both.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    return {};
}

// The page of a tab control or a stack of pages that holds control; none for one outside them.
const QWidget* PageOf(const QWidget* control)
{
    // Climbs until the parent is the stack, so the result is the stack's direct child, the page
    // itself. Tab controls are covered too, since a QTabWidget keeps its pages in a
    // QStackedWidget. With one stack inside another the innermost page is found.
    for (; control; control = control->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(control->parentWidget()))
            return control;
    }
    return nullptr;
}

// The captions a dialog shows together: each page's with those outside the pages and the tabs.
std::vector<QStringList> CaptionsShownTogether(const QWidget& dialog)
{
    // The null key gathers what lies outside the pages and the tab captions, which stay in view
    // whichever page is open.
    std::map<const QWidget*, QStringList> byPage;
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                byPage[nullptr] << tabs->tabText(tab);
        } else if (const QString caption = CaptionOf(*control); !caption.isEmpty()) {
            byPage[PageOf(control)] << caption;
        }
    }
    // The copy is taken before the pages are gone through, because every page's list begins with
    // it. With OK outside and pages holding A and B, the result is {OK, A} and {OK, B}: A and B
    // may share a letter, but neither may share one with OK.
    const QStringList outside = byPage[nullptr];
    std::vector<QStringList> together;
    for (const auto& [page, captions] : byPage) {
        if (page)
            together.push_back(outside + captions);
    }
    // A dialog without captions on pages still gives one list, so its accelerators are checked as
    // well.
    return together.empty() ? std::vector<QStringList>{outside} : together;
}

// Every caption's text fits the control that shows it: labels, check boxes and radio buttons
// take the room their text asks for, push buttons hold their text inside their frame.
QStringList CaptionsThatDoNotFit(const QWidget& dialog)
{
    QStringList cramped;
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        const QString caption = CaptionOf(*control);
        if (caption.isEmpty() || qobject_cast<const QGroupBox*>(control))
            continue;
        // A push button's size hint includes the style's padding, more than the text needs, so the
        // text itself is measured, without the "&" marks, and 6 pixels are added for the frame. A
        // text 50 wide needs 56: a button of 56 passes, one of 55 is reported.
        const int needed = qobject_cast<const QPushButton*>(control)
                               ? control->fontMetrics().horizontalAdvance(StripAmpersands(caption)) + 6
                               : control->sizeHint().width();
        if (needed > control->width())
            cramped << QString("%1 (%2 > %3)").arg(caption).arg(needed).arg(control->width());
    }
    return cramped;
}

// Comparing with an empty string, rather than asking whether the list is empty, makes a failure
// print the clashing or cramped captions.
void ExpectEnglishFits(const QWidget& dialog)
{
    for (const QStringList& captions : CaptionsShownTogether(dialog))
        EXPECT_EQ(SharedAccelerators(captions), "") << captions.join(" | ").toStdString();
    EXPECT_EQ(CaptionsThatDoNotFit(dialog).join("; "), "") << dialog.windowTitle().toStdString();
}

class EnglishWindow : public SheetEditingTest {
protected:
    void UseEnglish()
    {
        // The order counts: old language state goes first, the file must be in the program folder
        // before InitLanguage is pointed there, and the window is started only after this method,
        // so that it is built with English captions.
        ResetLanguageState();
        // QFile::copy does not overwrite; it fails when the target already exists, so the program
        // folder must not hold the file yet.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(kEnglishFile.string()), start_.ProgramFolder + "Tovira2_E.lng"));
        InitLanguage(start_.ProgramFolder);
        LoadLanguage("E");
        // Without this check a file that failed to load could leave the tests judging the built-in
        // captions instead of the English ones.
        ASSERT_TRUE(LanguageFileLoaded());
    }
};

TEST_F(EnglishWindow, EveryMenuKeepsItsAcceleratorsApartAndEveryShortcutDoesOneThing)
{
    UseEnglish();
    for (const bool embedded : {false, true}) {
        SCOPED_TRACE(embedded ? "embedded" : "on its own");
        start_.Embedded = embedded;
        if (embedded)
            dialogs_.AnswerMessage(kResultOk);  // no host made the blocks: the user is told at start
        TFormFormula& window = Start();
        // "Formula Editor" is 14 characters long; what follows it in the title is of no interest
        // here. The match also shows that the window took the English texts.
        EXPECT_EQ(window.windowTitle().left(14), "Formula Editor");

        // The popup menu does not hang in the menu bar, so it is looked up by its object name. It
        // must be found, as each pointer in this list is dereferenced below; the same goes for the
        // menu of every entry in the bar.
        std::vector<const QMenu*> menus = {window.findChild<QMenu*>("PopupMenu1")};
        QStringList titles;
        for (const QAction* top : window.menuBar()->actions()) {
            titles << top->text();
            menus.push_back(top->menu());
        }
        // The titles in the bar compete with each other, not with the items inside the menus, so
        // they form a group of their own.
        EXPECT_EQ(SharedAccelerators(titles), "") << "the menu bar";
        for (const QMenu* menu : menus) {
            const QStringList captions = ShownCaptions(*menu);
            EXPECT_EQ(SharedAccelerators(captions), "") << menu->objectName().toStdString();
            for (const QString& caption : captions)
                EXPECT_TRUE(Accelerator(caption)) << caption.toStdString() << ": every item has its letter";
        }
        std::map<QKeySequence, QString> commands;
        for (const QAction* item : window.findChildren<QAction*>()) {
            for (const QKeySequence& shortcut : item->shortcuts()) {
                // emplace leaves an existing entry alone and returns it, so known names the item
                // that had the shortcut first and the message gives both.
                const auto [known, added] = commands.emplace(shortcut, item->objectName());
                EXPECT_TRUE(added) << shortcut.toString().toStdString() << ": " << known->second.toStdString() << ", "
                                   << item->objectName().toStdString();
            }
        }
    }
}

TEST_F(EnglishWindow, EveryDialogKeepsItsAcceleratorsApartAndItsTextsFit)
{
    UseEnglish();
    StartEditing();
    // The click at (20, 20) falls into this item's box and selects it, so that Return has an item
    // whose properties it can show.
    AddItem(Formula(), fkText, {10, 10, 120, 40}, kColorBlack, "x+1");
    Window().Redraw();
    Click(20, 20);
    {
        // The script has to stand ready before the key is pressed: the dialog is modal, so the
        // checks run while Key is still waiting, and Cancel is what lets it return.
        TModalScript<TFormProp> script([](TFormProp& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Properties");
            ExpectEnglishFits(dialog);
            Cancel(dialog);
        });
        Key(Qt::Key_Return);
    }
    {
        TModalScript<TFormOptions> script([](TFormOptions& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Settings");
            ExpectEnglishFits(dialog);
            Cancel(dialog);
        });
        ChooseMenuItem("mmEditorProp");
    }
    {
        TModalScript<TFormTex> script([](TFormTex& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Type as TeX");
            ExpectEnglishFits(dialog);
            Cancel(dialog);
        });
        ChooseMenuItem("mmTexInput");
    }
    TFormColorSet colours(&Window());
    ExpectEnglishFits(colours);
    // Menu items are actions, not widgets, so the check of the dialog's controls does not reach
    // them.
    for (const QMenu* menu : colours.findChildren<QMenu*>())
        EXPECT_EQ(SharedAccelerators(ShownCaptions(*menu)), "");
    for (const char* buttons : {"MB_OK", "MB_YESNO", "MB_YESNOCANCEL"}) {
        // The flags choose the buttons and the key their captions, so both must speak of the same
        // set; MB_OK needs no flag beyond the icon.
        const int flags = QString(buttons) == "MB_OK"      ? kMsgIconError
                          : QString(buttons) == "MB_YESNO" ? kMsgIconWarning | kMsgYesNo
                                                           : kMsgIconWarning | kMsgYesNoCancel;
        const TMsgDialog message(&Window(),
                                 {LangText("119", "-"), LangText("101", "-"), flags, 0, LangText(buttons, "-")});
        ExpectEnglishFits(message);
    }
}

// The TeX dialog says in English what formulatool says: the same message for every kind.
TEST_F(EnglishWindow, TexErrorsReadAsTheCommandLineToolWritesThem)
{
    UseEnglish();
    // Counts on the kinds being numbered from 0 without gaps and on TooLong being the last; a kind
    // added behind it needs this bound moved.
    for (int kind = 0; kind <= static_cast<int>(TexErrorKind::TooLong); ++kind) {
        // Both writers get the same command name and position, so a message that leaves one out or
        // formats it differently shows up.
        const TexError error{static_cast<TexErrorKind>(kind), "\\frac", {2, 7}};
        EXPECT_EQ(TexErrorText(error).toStdString(), TexErrorMessage(error)) << kind;
    }
}

}  // namespace
