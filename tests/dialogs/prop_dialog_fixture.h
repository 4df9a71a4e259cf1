#pragma once

#include "common/dialog_buttons.h"
#include "common/measured_text_box.h"
#include "common/modal_script.h"
#include "common/qt_printing.h"
#include "common/typing.h"
#include "dialogs/button_panel.h"
#include "dialogs/char_table.h"
#include "dialogs/color_dialog.h"
#include "dialogs/prop_dialog.h"
#include "dialogs/shape.h"
#include "platform/text_file.h"
#include "support/colors.h"
#include "support/int_edit.h"
#include "support/lang_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const TRect& r, std::ostream* out)
{
    *out << "(" << r.Left << "," << r.Top << "-" << r.Right << "," << r.Bottom << ")";
}

// A user sign of a name and size drawn as one diagonal stroke.
inline TLibItem MakeSign(const std::string& name, int32_t width, int32_t height)
{
    TLibItem sign;
    sign.Name = name;
    sign.Width = width;
    sign.Height = height;
    TLibRegion stroke;
    stroke.Points = {{0, 0, pkLine}, {width, height, pkLine}};
    sign.AddRegion(stroke);
    return sign;
}

// The item properties dialog run on a formula as the editor runs it, each run scripted while
// the dialog is shown; the sign list holds two signs.
class PropDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetLanguageState();
        signs_ = {MakeSign("Arrow", 40, 20), MakeSign("Star", 30, 30)};
    }

    TFormulaItem& Add(TFormulaKind kind, const TRect& rect, bool selected = true)
    {
        auto item = TmFormula::InitNewItem(rect.Left, rect.Top, kind);
        item->Rect = rect;
        TFormulaItem& added = *item;
        formula_.AddItem(std::move(item));
        if (selected)
            Select(formula_.ItemCount() - 1);
        return added;
    }
    TFormulaItem& AddText(TFormulaKind kind, const std::string& text, const TRect& rect = {10, 20, 200, 90})
    {
        TFormulaItem& item = Add(kind, rect);
        item.Text = text;
        return item;
    }
    // Selects one more item: the first alone, further ones as a group.
    void Select(int position)
    {
        formula_.SetSelected(position, true);
        formula_.SetSelIndex(formula_.SelectedCount() == 1 ? position + 1 : 0);
    }

    TFormProp& Create()
    {
        dialog_ = std::make_unique<TFormProp>(nullptr, TPropSignLink{&signs_, &activeSign_, folder_.path() + "/",
                                                                     editorCommand_, [this](const QString& file) {
                                                                         openedLibraries_.append(file);
                                                                         ReadLibrary(file);
                                                                     }});
        dialog_->FontNames() = formula_.Fonts();
        return *dialog_;
    }

    // Runs the dialog on the formula with the script acting while it is shown.
    int Edit(std::function<void(TFormProp&)> script)
    {
        Create();
        TModalScript<TFormProp> run(std::move(script));
        return dialog_->EditItemProperties(formula_);
    }

    void ReadLibrary(const QString& file)
    {
        std::error_code error;
        if (const auto lines = ReadTextLinesFile(file.toStdString(), error))
            ReadSignLibrary(*lines, signs_);
    }

    static const TPropControls& Controls(const TFormProp& dialog) { return dialog.Controls(); }
    static void Retype(QLineEdit* field, const QString& text) { ::Retype(field, text); }
    static void Retype(QComboBox* box, const QString& text) { ::Retype(box->lineEdit(), text); }
    static int ClientHeight(const TFormProp& dialog) { return dialog.height(); }

    // The size the dialog gives a text: the box a text item takes around it, measured apart
    // from the editor.
    static TSize Measured(const char* font, int points, bool bold, const char* utf8Text, bool italic = false)
    {
        return MeasuredTextBox(font, points, bold, italic, QString::fromUtf8(utf8Text));
    }

    QTemporaryDir folder_;
    QString editorCommand_;
    TmFormula formula_;
    SignList signs_;
    TLibItem activeSign_;
    QStringList openedLibraries_;
    std::unique_ptr<TFormProp> dialog_;
};
