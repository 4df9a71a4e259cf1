#pragma once

#include "dialogs/modal_result.h"
#include "formula/formula_fragment.h"
#include "tex/tex_error.h"
#include "tex/tex_look.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <variant>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class TButtonPanel;
class TIntEdit;

// What a formula typed in TeX is laid out with, and the lines confirmed before.
struct TTexDialogSetup {
    int PointSize = 12;
    bool Display = true;  // display style; text style when off
    TexLook Look = TexLook::Times;
    std::vector<std::string> History;  // UTF-8, the newest first
    std::string Text;                  // UTF-8, the formula the field starts with
    QString Title;                     // the caption, when not that of typing a new formula
};

// The dialog's controls.
struct TTexControls {
    QLabel* LabelTex = nullptr;
    QPlainTextEdit* eTex = nullptr;
    QLabel* LabelError = nullptr;
    QScrollArea* ScrollPreview = nullptr;
    QLabel* ImgPreview = nullptr;
    QLabel* LabelSize = nullptr;
    TIntEdit* ieSize = nullptr;
    QCheckBox* cbDisplay = nullptr;
    QCheckBox* cbTexFonts = nullptr;  // TeX's own fonts rather than Times
    TButtonPanel* Panel1 = nullptr;
};

// The modal dialog in which the user types a formula in TeX, of one line or several. Every change
// lays it out again: the preview shows the formula as the sheet would draw it, or the error line
// says why it cannot be laid out. Enter and OK confirm only a laid-out formula; on an error the
// caret goes where the error is. Shift+Enter starts a new line. Up on the first line and Down on
// the last bring back the entries of the history.
class TFormTex final : public QDialog {
public:
    static constexpr int kClientWidth = 470;
    static constexpr int kClientHeight = 280;
    static constexpr int kMinPointSize = 3;
    static constexpr int kMaxPointSize = 100;

    TFormTex(QWidget* owner, TTexDialogSetup setup);
    ~TFormTex() override;

    // After the dialog was confirmed: the formula, its top-left corner at (0, 0).
    TFormulaFragment TakeFragment();
    // The formula as typed, its lines parted by \n, UTF-8.
    std::string Text() const;
    int PointSize() const;
    bool Display() const;
    TexLook Look() const;

    const TTexControls& Controls() const { return controls_; }

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ApplyTexts();
    void Relayout();
    void ShowLaidOut();
    void ShowError(const TexError& error);
    // True when the key was the field's own: Enter, Shift+Enter, Up and Down at the ends.
    bool FieldKey(const QKeyEvent& key);
    void StepHistory(int step);

    TTexDialogSetup setup_;
    TTexControls controls_;
    std::optional<TFormulaFragment> laidOut_;
    std::optional<SourcePosition> errorAt_;
    int historyIndex_ = -1;  // the history entry shown; -1 for the formula being typed
    QString draft_;          // the formula being typed, while the history is browsed
};
