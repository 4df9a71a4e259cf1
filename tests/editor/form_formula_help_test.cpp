// Help > Contents: the page in the language of the texts, and a message when no program shows it.
#include "editor_window_fixture.h"

#include <QUrl>

namespace {

// Each test writes the help pages it needs into the program folder, chooses the texts, starts the
// window and presses F1. What was asked for is then read back from dialogs_: the addresses to open
// and the messages shown.
class EditorHelp : public EditorWindowTest {
protected:
    // The help pages beside the program carry its own name.
    QString Page(const char* suffix) const
    {
        // The folder is joined without a separator, so ProgramFolder has to end in one.
        // completeBaseName drops only the last suffix: a program called a.b.exe gives a.b.html.
        return start_.ProgramFolder + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + suffix;
    }

    // Texts of the language id, from the English language file when englishFile; "H" is the built-in texts.
    void UseTexts(const QString& id, bool englishFile)
    {
        ResetLanguageState();
        SetSettingsKey(kEditorKey);
        if (englishFile) {
            // QFile::copy does not overwrite, so a caller that runs this twice must remove the
            // file first. A failed ASSERT leaves only this helper, not the calling test.
            ASSERT_TRUE(QFile::copy(DATA_DIR "/lang/Tovira2_E.lng", start_.ProgramFolder + "Tovira2_E.lng"));
        }
        // Returning before InitLanguage keeps the built-in texts even when the English file has
        // just been copied.
        if (id == "H")
            return;
        InitLanguage(start_.ProgramFolder);
        LoadLanguage(id);
    }

    QStringList PressHelpKey()
    {
        PressKey(Qt::Key_F1);
        return dialogs_.HelpUrls();
    }

    // The list holds exactly one address, so a key press that opens nothing, or opens twice, fails
    // the comparison.
    static QStringList UrlOf(const QString& page) { return {QUrl::fromLocalFile(page).toString() + "#FormulaEditor"}; }
};

TEST_F(EditorHelp, HelpKeyOpensThePageInTheLanguageOfTheTexts)
{
    struct Case {
        const char* Name;
        const char* Language;
        bool EnglishFile;
        bool EnglishPage;
        const char* Opened;
    };
    // The English page is expected only when the texts really are English and the page exists. In
    // the last case the page exists, but without the language file the texts are not English.
    for (const Case& c : {
             Case{"built-in texts", "H", true, true, ".html"},
             Case{"English texts", "E", true, true, ".en.html"},
             Case{"English texts without an English page", "E", true, false, ".html"},
             Case{"English chosen but its language file missing", "E", false, true, ".html"},
         }) {
        SCOPED_TRACE(c.Name);
        // The cases share one folder. An English page left by the second case would make the third
        // one open it.
        for (const QString& name : {Page(".html"), Page(".en.html"), start_.ProgramFolder + "Tovira2_E.lng"})
            QFile::remove(name);
        WriteBytes(Page(".html"), "<html lang=\"hu\"></html>");
        if (c.EnglishPage)
            WriteBytes(Page(".en.html"), "<html lang=\"en\"></html>");
        UseTexts(c.Language, c.EnglishFile);
        Start();
        EXPECT_EQ(PressHelpKey(), UrlOf(Page(c.Opened)));
        EXPECT_TRUE(dialogs_.Messages().empty());
    }
}

TEST_F(EditorHelp, HelpNoProgramCanShowGivesAMessageNamingThePage)
{
    struct Case {
        const char* Language;
        const char* Opening;
    };
    for (const Case& c :
         {Case{"H", "A súgót egy program sem tudja megnyitni."}, Case{"E", "No program can open the help."}}) {
        SCOPED_TRACE(c.Language);
        QFile::remove(start_.ProgramFolder + "Tovira2_E.lng");
        WriteBytes(Page(".html"), "<html></html>");
        UseTexts(c.Language, true);
        // The refusal and the answer are set before F1, because the message comes up while the key
        // press is handled.
        dialogs_.RefuseHelp();
        dialogs_.AnswerMessage(kResultOk);
        Start();
        PressHelpKey();
        ASSERT_EQ(dialogs_.Messages().size(), 1u);
        const QString text = dialogs_.Messages()[0].Text;
        EXPECT_TRUE(text.startsWith(c.Opening)) << text.toStdString();
        EXPECT_TRUE(text.contains(Page(".html"))) << text.toStdString();
    }
}

// A browser may fail only after it started: the message comes then, naming the page all the same.
TEST_F(EditorHelp, AFailureAfterTheOpenerStartedGivesTheMessageThen)
{
    WriteBytes(Page(".html"), "<html></html>");
    dialogs_.RefuseHelp(true);
    Start();
    EXPECT_EQ(PressHelpKey(), UrlOf(Page(".html")));
    EXPECT_TRUE(dialogs_.Messages().empty());

    // The answer is given only now, after the check that the key press itself brought no message.
    dialogs_.AnswerMessage(kResultOk);
    dialogs_.FailOpenedHelp();

    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_TRUE(dialogs_.Messages()[0].Text.contains(Page(".html"))) << dialogs_.Messages()[0].Text.toStdString();
}

}  // namespace
