// Dropping files on the window: a formula opens as Open opens it, anything else changes nothing.
#include "editor_window_fixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// Sends the window the two events Qt would send for a real drag, so the tests go through its own
// handlers without a mouse.
class EditorDrop : public EditorWindowTest {
protected:
    // Drags the files over the window and drops them; whether the window took the drag.
    bool DropFiles(const QStringList& names)
    {
        // Both events only point to this data, so it has to outlive them.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& name : names)
            urls.append(QUrl::fromLocalFile(name));
        data.setUrls(urls);
        const QPoint at(100, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Window(), &enter);
        // sendEvent returns after the window has handled the event, so the answer can be read at
        // once. A drag that is refused gets no drop, as on a real desktop.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Window(), &drop);
        return true;
    }
};

TEST_F(EditorDrop, ADroppedFormulaOpensWithTheQuestionsOfOpen)
{
    const QString name = File("dropped.frm");
    WriteSimpleFormulaFile(name);
    TFormFormula& window = Start();
    AddItem(window.Formula(), fkSumma, {10, 10, 40, 60});
    // The item was put straight into the formula, so the session has to be told of the change for
    // the question about saving to come up.
    window.Session().MarkUnsaved();
    dialogs_.AnswerMessage(kResultNo);  // do not save the changes
    EXPECT_TRUE(DropFiles({name}));
    EXPECT_EQ(Window().Session().FileName(), name);
    ASSERT_EQ(window.Formula().ItemCount(), 1);
    EXPECT_EQ(window.Formula().GetItem(0)->Kind, fkHLine);
    EXPECT_FALSE(window.Session().IsModified());
    EXPECT_EQ(window.Settings().RecentFiles, std::vector<std::string>{name.toStdString()});
}

TEST_F(EditorDrop, ACancelledSaveQuestionKeepsTheFormula)
{
    const QString name = File("dropped.frm");
    WriteSimpleFormulaFile(name);
    TFormFormula& window = Start();
    AddItem(window.Formula(), fkSumma, {10, 10, 40, 60});
    window.Session().MarkUnsaved();
    dialogs_.AnswerMessage(kResultCancel);
    // Still true: the drag was taken when it entered, and the question comes only with the drop.
    EXPECT_TRUE(DropFiles({name}));
    EXPECT_EQ(window.Formula().GetItem(0)->Kind, fkSumma);
    EXPECT_TRUE(window.Session().IsModified());
}

TEST_F(EditorDrop, AnythingElseIsNotTaken)
{
    const QString text = File("notes.frm");
    // The name ends like a formula's but the contents are none, so the suffix alone does not get a
    // file in. Two files at once are refused even though each could be opened.
    WriteBytes(text, "hello\r\n");
    const QString formula = File("a.frm");
    WriteSimpleFormulaFile(formula);
    TFormFormula& window = Start();
    AddItem(window.Formula(), fkSumma, {10, 10, 40, 60});
    for (const QStringList& names :
         {QStringList{text}, QStringList{File("missing.frm")}, QStringList{formula, formula}}) {
        EXPECT_FALSE(DropFiles(names));
        EXPECT_EQ(window.Formula().GetItem(0)->Kind, fkSumma);
    }
}

}  // namespace
