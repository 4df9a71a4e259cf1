#pragma once

#include "dialogs/color_dialog.h"
#include "dialogs/host_info.h"
#include "dialogs/screen_pixel.h"
#include "support/int_edit.h"
#include "support/lang_texts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <ostream>

// Failures show texts as text rather than as arrays of characters.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// The host's information block with the bytes a test sets; every other byte is 0.
class TFakeHostBlock : public THostInfoBlock {
public:
    uint8_t ByteAt(size_t offset) const override
    {
        const auto found = bytes_.find(offset);
        return found == bytes_.end() ? 0 : found->second;
    }
    void Set(size_t offset, uint8_t value) { bytes_[offset] = value; }

private:
    std::map<size_t, uint8_t> bytes_;
};

// The colour-style list a host would fill: the free colour, two defined colours under a
// heading, and the window background under another.
inline const QStringList kStyleEntries = {
    "Szabad szín", "Definiált színek", "$FF#C0: piros", "$FF00#C1: zöld", "Rendszerszínek", "$80000005#Ablak háttér",
};

using Triple = std::array<int, 3>;

// The colour dialog, opened as a caller opens it, in a stand-alone run (no host block) unless a
// test lends it one, with the built-in texts and an empty clipboard.
class ColorDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetLanguageState();
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        dialog_.reset();
        SetScreenPixelReader({});
    }

    TFormColorSet& Create()
    {
        dialog_ = std::make_unique<TFormColorSet>(nullptr, host_);
        return *dialog_;
    }

    TFormColorSet& Open(ColorValue value, const QStringList& styles = {})
    {
        Create();
        Controls().coDefColors->addItems(styles);
        dialog_->SetSelectedColor(value);
        dialog_->show();
        QApplication::setActiveWindow(dialog_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }

    const TColorSetControls& Controls() const { return dialog_->Controls(); }
    int Tab() const { return Controls().TabColorSystem->currentIndex(); }

    Triple EditValues() const
    {
        Triple values{};
        for (size_t row = 0; row < 3; ++row)
            values[row] = Controls().ValueEdits[row]->text().toInt();
        return values;
    }

    Triple SliderValues() const
    {
        Triple values{};
        for (size_t row = 0; row < 3; ++row)
            values[row] = Controls().ValueSliders[row]->value();
        return values;
    }

    void ClickTab(int tab)
    {
        QTabBar* tabs = Controls().TabColorSystem;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        ASSERT_EQ(Tab(), tab);
    }

    // Clicks into a value edit, replaces its text by typing and stays in it.
    void TypeInto(size_t row, const QString& keys)
    {
        TIntEdit* edit = Controls().ValueEdits[row];
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, 10));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
    }

    // Opens the colour-style list, walks to the entry at position with the arrow keys and takes it
    // with Enter (a click right after opening would count as the opening click's release).
    void ChooseStyle(int position)
    {
        QComboBox* list = Controls().coDefColors;
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible());
        QTest::keyClick(view, Qt::Key_Home);
        for (int step = 0; step < position; ++step)
            QTest::keyClick(view, Qt::Key_Down);
        ASSERT_EQ(view->currentIndex().row(), position);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_FALSE(view->isVisible());
    }

    const THostInfoBlock* host_ = nullptr;  // the host block the next dialog is opened with
    std::unique_ptr<TFormColorSet> dialog_;
};
