#pragma once

#include "common/temp_config_dirs.h"
#include "dialogs/message_flags.h"
#include "editor/form_formula.h"
#include "editor/messages.h"
#include "formula/formula_signs.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "scripted_user_dialogs.h"
#include "support/lang_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

// Failures show texts as text rather than as arrays of characters.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

constexpr const char* kEditorKey = "Software\\Nimbrosa\\Tovira\\Formula";

inline std::filesystem::path PathOf(const QString& name) { return std::filesystem::path(name.toStdString()); }

inline TFormulaItem& AddItem(TmFormula& formula, TFormulaKind kind, const TRect& rect, ColorValue color = kColorBlack,
                             const std::string& text = {})
{
    auto item = TmFormula::InitNewItem(rect.Left, rect.Top, kind);
    item->Rect = rect;
    item->Color = color;
    item->Text = text;
    TFormulaItem& added = *item;
    formula.AddItem(std::move(item));
    return added;
}

inline void WriteFormulaFile(const QString& name, const TmFormula& formula)
{
    std::error_code error;
    ASSERT_TRUE(WriteTextLinesFile(PathOf(name), FormulaTextWithSigns(formula, {}), error)) << error.message();
}

// A formula file holding one black horizontal line.
inline void WriteSimpleFormulaFile(const QString& name)
{
    TmFormula formula;
    AddItem(formula, fkHLine, {10, 10, 60, 20});
    WriteFormulaFile(name, formula);
}

inline QByteArray FileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline void MakeReadOnly(const QString& name)
{
    std::filesystem::permissions(PathOf(name), std::filesystem::perms(0444));
}

// The editor window in a fresh program folder, with settings in temporary config folders and
// every question answered by dialogs_. The process-wide settings key is the editor's.
class EditorWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetLanguageState();
        SetSettingsKey(kEditorKey);
        start_.ProgramFolder = program_.path() + "/";
        WriteBytes(configs_.UserFolder() + "/user-dirs.dirs",
                   "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents_.path()) + "\"\n");
    }

    void TearDown() override
    {
        window_.reset();
        ResetLanguageState();
        EXPECT_TRUE(dialogs_.AllAnswersUsed()) << "a scripted answer was never asked for";
    }

    void InstallLibrary(const QString& folder = {})
    {
        const QString target = (folder.isEmpty() ? start_.ProgramFolder + "LIB/" : folder) + "Alap.Tlb";
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        ASSERT_TRUE(QFile::copy(DATA_DIR "/LIB/Alap.Tlb", target));
    }

    static TSettingsStore UserKey()
    {
        auto store = TSettingsStore::OpenForWriting(SettingsScope::User, kEditorKey);
        EXPECT_TRUE(store);
        return std::move(*store);
    }

    // Creates the window as the program does, before it is placed and shown.
    TFormFormula& Create()
    {
        dialogs_.ClearRecords();
        start_.StartingUp = true;
        window_ = std::make_unique<TFormFormula>(start_, dialogs_);
        return *window_;
    }

    // Shows the window and lets its start-up step run.
    TFormFormula& ShowAndStartUp()
    {
        window_->show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !start_.StartingUp; }));
        QCoreApplication::processEvents();
        return *window_;
    }

    TFormFormula& Start()
    {
        Create();
        return ShowAndStartUp();
    }

    TFormFormula& Window() { return *window_; }
    // The window's menu item, or pop-up item, of that object name; and its menu of that name.
    QAction* Action(const char* name) { return window_->findChild<QAction*>(name); }
    QMenu* MenuNamed(const char* name) { return window_->findChild<QMenu*>(name); }
    // The user's documents folder, where file dialogs start when no other folder serves.
    QString Documents() const { return documents_.path(); }

    // Starts the texts afresh from a language file of these lines; none gives the built-in texts.
    void UseLanguageFile(const QByteArray& lines)
    {
        ResetLanguageState();
        const QString name = start_.ProgramFolder + "Tovira2_H.lng";
        QFile::remove(name);
        if (!lines.isEmpty())
            WriteBytes(name, lines);
        InitLanguage(start_.ProgramFolder);
    }

    // Presses a key combination on the window, made the active one as the user's would be.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), key, modifiers);
    }
    // Opens the item's menu, which sets its items' enabling, and chooses the item.
    void ChooseMenuItem(QAction* item)
    {
        for (QObject* menu : item->associatedObjects()) {
            if (auto* shown = qobject_cast<QMenu*>(menu))
                emit shown->aboutToShow();
        }
        item->trigger();
    }
    QString File(const QString& name) const { return files_.path() + "/" + name; }
    // A case's name as a file name, so that the cases of a table keep apart.
    static QString Slug(const char* caseName) { return QString(caseName).replace(", ", "-").replace(' ', '-'); }
    QString CaseFile(const char* caseName, const char* suffix) const { return File(Slug(caseName) + suffix); }
    QString PanelText(const char* name) const { return window_->findChild<QLabel*>(name)->text(); }
    bool PanelShown(const char* name) const { return window_->findChild<QLabel*>(name)->isVisible(); }
    bool ToolEnabled(const char* name) const { return window_->findChild<QToolButton*>(name)->isEnabled(); }

    // Opens a file through the window as the File menu does, with no previous changes to save.
    void OpenThroughMenu(const QString& name)
    {
        dialogs_.ChooseFile(name);
        if (!window_->Signs().empty())
            dialogs_.AnswerMessage(kResultNo);
        window_->mmOpenClick();
    }

    TempConfigDirs configs_;
    QTemporaryDir program_;
    QTemporaryDir files_;
    QTemporaryDir documents_;
    TStartValues start_;
    TScriptedUserDialogs dialogs_;
    std::unique_ptr<TFormFormula> window_;
};
