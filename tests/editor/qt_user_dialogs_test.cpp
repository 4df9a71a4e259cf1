// The program's real Qt dialogs: what Qt itself adds to them must fit the window's questions and language.
#include "editor/qt_user_dialogs.h"
#include "common/temp_config_dirs.h"
#include "editor/qt_translations.h"
#include "support/lang_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Answers whatever modal window Qt shows next, again and again, until it is stopped.
class ModalAnswerer {
public:
    // Works by polling: every 20 ms it passes the active modal window to the answer. The ticks
    // need a running event loop, which a modal dialog provides, so create this before the call
    // that opens the dialog and keep it alive until that call returns. The same window can be
    // passed again if it is still open at the next tick, so an answer must cope with repeats.
    explicit ModalAnswerer(std::function<void(QWidget&)> answer) : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Answered outside the tick: an answer that opens a modal window of its own must
            // not stop the ticking.
            QTimer::singleShot(0, &timer_, [this] {
                // Null while no modal window is open, for instance before the dialog is shown.
                if (QWidget* modal = QApplication::activeModalWidget())
                    answer_(*modal);
            });
        });
        timer_.start(20);
    }

private:
    // Declared before the timer, so it is destroyed after the ticks that use it have ended.
    std::function<void(QWidget&)> answer_;
    QTimer timer_;
};

// A missing button box or button gives an empty string, so the caller's comparison fails instead
// of crashing.
QString ButtonText(const QFileDialog& dialog, QDialogButtonBox::StandardButton which)
{
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    return box && box->button(which) ? box->button(which)->text() : QString();
}

TEST(QtFileDialogs, SavingOverAnExistingFileLeavesTheQuestionToTheWindow)
{
    QTemporaryDir folder;
    QFile existing(folder.filePath("old.frm"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    TQtUserDialogs dialogs;
    TFileDialogRequest request{folder.path(), "old.frm", {"Képlet (*.frm)|*.frm"}, 0, "frm", std::nullopt};
    int questions = 0;
    // A rejected overwrite question would bring the file dialog back; counting the showings keeps
    // that from looping for ever.
    int fileDialogs = 0;
    const ModalAnswerer answerer([&](QWidget& modal) {
        if (auto* question = qobject_cast<QMessageBox*>(&modal)) {
            ++questions;
            question->reject();
        } else if (auto* files = qobject_cast<QFileDialog*>(&modal)) {
            // The name is in its field: Enter takes it, as the user would; a second showing gives up.
            if (fileDialogs++ == 0)
                QTest::keyClick(files->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
            else
                files->reject();
        }
    });

    const QString chosen = dialogs.SaveFile(request);

    EXPECT_EQ(questions, 0);
    // Canonical paths, because the temporary folder may be reached through a symbolic link.
    EXPECT_EQ(QFileInfo(chosen).canonicalFilePath().toStdString(),
              QFileInfo(existing.fileName()).canonicalFilePath().toStdString());
}

// The scale fits the bitmaps, the transparent background PNG alone; both follow the type chosen.
TEST(QtFileDialogs, APictureSaveDialogOffersTheSizeForTheBitmapFormats)
{
    QTemporaryDir folder;
    TQtUserDialogs dialogs;
    TFileDialogRequest request{
        folder.path(),         "kep.png", {"bitkép|*.bmp", "PNG kép|*.png", "SVG rajz|*.svg"}, 1, "bmp",
        TPictureSize{2, false}};
    QStringList seen;
    const ModalAnswerer answerer([&](QWidget& modal) {
        auto* files = qobject_cast<QFileDialog*>(&modal);
        auto* scale = modal.findChild<QComboBox*>("pictureScale");
        auto* transparent = modal.findChild<QCheckBox*>("pictureTransparent");
        auto* types = modal.findChild<QComboBox*>("fileTypeCombo");
        // Closing lets SaveFile return; otherwise the dialog would stay open and the failure would
        // be added at every tick.
        if (!files || !scale || !transparent || !types) {
            ADD_FAILURE() << "no picture size beside the files";
            modal.close();
            return;
        }
        // Notes the type's index, then 1 or 0 for the scale and for the transparent box being
        // enabled. "2 0 0" is SVG with both switched off, "0 1 0" is BMP with the scale alone.
        const auto state = [&] {
            seen
                << QString("%1 %2 %3").arg(types->currentIndex()).arg(scale->isEnabled()).arg(transparent->isEnabled());
        };
        state();
        // Starting at PNG (1), the keys go to SVG (2), PNG (1), BMP (0) and back to PNG (1), so
        // the save below still happens with the type the dialog opened with.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
            QTest::keyClick(types, key);
            state();
        }
        EXPECT_EQ(scale->currentText(), "2x (192 dpi)");
        // Two steps down from 2x give the 4 expected in the request, and Space ticks the
        // transparent box.
        QTest::keyClick(scale, Qt::Key_Down);
        QTest::keyClick(scale, Qt::Key_Down);
        QTest::keyClick(transparent, Qt::Key_Space);
        QTest::keyClick(files->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });

    const QString chosen = dialogs.SaveFile(request);

    EXPECT_EQ(seen.join(", "), "1 1 1, 2 0 0, 1 1 1, 0 1 0, 1 1 1");
    EXPECT_EQ(QFileInfo(chosen).fileName(), "kep.png");
    // The request carries values both ways: SaveFile writes the chosen type and picture size back
    // into it.
    EXPECT_EQ(request.FilterIndex, 1);
    EXPECT_EQ(request.PictureSize, (TPictureSize{4, true}));
}

TEST(QtFileDialogs, APlainSaveDialogOffersNoPictureSize)
{
    QTemporaryDir folder;
    TQtUserDialogs dialogs;
    TFileDialogRequest request{folder.path(), "a.frm", {"Képlet|*.frm"}, 0, "frm", std::nullopt};
    // Starts as true, so the test also fails if no dialog was ever shown to the answerer.
    bool offered = true;
    const ModalAnswerer answerer([&](QWidget& modal) {
        offered = modal.findChild<QComboBox*>("pictureScale") != nullptr;
        modal.close();
    });

    // Closing the dialog counts as cancelling, which gives an empty name.
    EXPECT_EQ(dialogs.SaveFile(request), "");
    EXPECT_FALSE(offered);
    EXPECT_FALSE(request.PictureSize);
}

// The loaded language is state shared by the whole process, so it is reset both before and after
// each test.
class QtTexts : public testing::Test {
protected:
    void SetUp() override { ResetLanguageState(); }
    void TearDown() override { ResetLanguageState(); }

    // Writes a minimal language file named after the id, then points the program at its folder and
    // loads it, in that order. The file is closed first so that its text is on disk when it is
    // read. A failed ASSERT leaves only this helper, not the calling test.
    void LoadLanguageFile(const QString& id)
    {
        QFile file(program_.filePath("Tovira2_" + id + ".lng"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("2000=Formula\r\nCharSet=0\r\n");
        file.close();
        InitLanguage(program_.path() + "/");
        LoadLanguage(id);
    }

    TempConfigDirs configs_;
    QTemporaryDir program_;
};

TEST_F(QtTexts, TheTextsLanguageIsHungarianUnlessALanguageFileNamesAnother)
{
    EXPECT_EQ(TextsLocale().language(), QLocale::Hungarian) << "the built-in texts";
    struct Case {
        const char* Id;
        QLocale::Language Language;
    };
    // The id in the file's name decides the language; X matches none and gives the C locale.
    for (const Case& c : {Case{"H", QLocale::Hungarian}, Case{"de", QLocale::German}, Case{"E", QLocale::English},
                          Case{"X", QLocale::C}}) {
        SCOPED_TRACE(c.Id);
        LoadLanguageFile(c.Id);
        EXPECT_EQ(TextsLocale().language(), c.Language);
    }
}

TEST_F(QtTexts, QtsOwnTextsFollowTheWindowsLanguage)
{
    QTranslator translator;
    // Installed before the widgets below are built, so that they come up translated.
    ASSERT_TRUE(InstallQtTranslations(translator, TextsLocale()));

    QFileDialog files(nullptr, {}, QDir::tempPath());
    // ButtonText looks through the dialog's child widgets, and a native dialog has no button box
    // among them.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(ButtonText(files, QDialogButtonBox::Cancel), "Mégse");
    EXPECT_EQ(ButtonText(files, QDialogButtonBox::Save), "Menté&s");
    QLineEdit field;
    // The caller owns the menu that createStandardContextMenu returns.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (const QAction* item : menu->actions())
        items << item->text();
    // Searched for as a part of the texts, since a menu text may also hold a mnemonic mark and a
    // shortcut.
    EXPECT_TRUE(items.join('|').contains("Beillesztés")) << items.join('|').toStdString();

    QTranslator none;
    EXPECT_FALSE(InstallQtTranslations(none, QLocale::c())) << "Qt's own English stays";
}

}  // namespace
