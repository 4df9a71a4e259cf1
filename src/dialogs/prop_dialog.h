#pragma once

#include "dialogs/modal_result.h"
#include "formula/formula_document.h"
#include "platform/color_value.h"
#include "signs/sign_library.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class TButtonPanel;
class TCharTable;
class TFontTextValidator;
class TIntEdit;
class TShape;
class THostInfoBlock;

// The item properties dialog's controls.
struct TPropControls {
    // the common area
    QLabel *LabelLeft = nullptr, *LabelTop = nullptr, *LabelWidth = nullptr, *LabelHeight = nullptr;
    QLabel* LabelColor = nullptr;
    TIntEdit *ieLeft = nullptr, *ieTop = nullptr, *ieWidth = nullptr, *ieHeight = nullptr;
    TShape* ShapeColor = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QWidget *TabText = nullptr, *TabSign = nullptr, *TabUser = nullptr;
    // the text page
    QLabel *LabelText = nullptr, *LabelFont = nullptr, *LabelSize = nullptr;
    QLineEdit* eFText = nullptr;
    QToolButton* btnShowChTable = nullptr;
    QComboBox* coFont = nullptr;
    TIntEdit* ieFSize = nullptr;
    QCheckBox *ChBold = nullptr, *ChItalic = nullptr;
    TCharTable* fontGrid = nullptr;
    // the drawn-sign page
    QLabel* LabelSigns = nullptr;
    TIntEdit* ieSigns = nullptr;
    QLabel* ImgSigns = nullptr;
    QPushButton* BtnAutoSize1 = nullptr;
    // the user-sign page
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Img = nullptr;
    QComboBox* INames = nullptr;
    QPushButton* BtnEditLib = nullptr;
    QPushButton* BtnAutoSize2 = nullptr;
    TButtonPanel* Panel1 = nullptr;
    // the shadows of ieLeft, ieTop, ieWidth, ieHeight, eFText, ieFSize and ieSigns, in this order
    std::array<TShape*, 7> Shadows{};
};

// What the user-sign page works with: the editor's sign list and the copy of the sign placed
// last, and the outside sign library editor, offered only when a command starts it.
struct TPropSignLink {
    SignList* Signs = nullptr;
    TLibItem* ActiveSign = nullptr;
    QString LibraryFolder;  // ends in "/"; the editor's scratch library goes there
    QString EditorCommand;  // a command line; empty when there is no editor
    // Appends the signs of a library file to Signs.
    std::function<void(const QString& file)> OpenLibrary;
};

// The modal dialog in which the user edits the selected items: one item wholly (box, colour,
// kind, text, font, sign), several items in what they share (colour; font, size, bold and
// italic of texts). Caller: fill FontNames with the formula's font names, run
// EditItemProperties and, on kModalOk, take FontNames back; on kModalCancel nothing has changed.
class TFormProp final : public QDialog {
public:
    static constexpr int kClientWidth = 493;
    static constexpr int kCommonHeight = 75;
    static constexpr int kNotebookTop = 84;

    // host: the host's information block, which the colour dialog follows; none stand-alone.
    TFormProp(QWidget* owner, TPropSignLink signs, const THostInfoBlock* host = nullptr);
    ~TFormProp() override;

    // The working copy of the formula's font names, which items refer to by position.
    std::vector<std::string>& FontNames() { return fontNames_; }
    // Fills the dialog from the selection, shows it and, when the user confirms, writes the
    // edited values into the selected items; the dialog's result.
    int EditItemProperties(TmFormula& formula);
    // The box a text item with the dialog's font settings takes around text.
    TSize MeasureText(std::string_view text) const;

    const TPropControls& Controls() const { return controls_; }
    bool Ready() const { return ready_; }
    bool MultiSelect() const { return multiSelect_; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (prop_dialog_build.cpp)
    void BuildCommonArea();
    void BuildTextPage(QWidget* page);
    void BuildSignPage(QWidget* page);
    void BuildUserPage(QWidget* page);
    void ConnectHandlers();
    void ApplyTexts();

    // Handlers (prop_dialog.cpp)
    void eFTextChange();
    void coFontChange();
    void FChange(bool& changed);
    void btnShowChTableClick();
    void ShapeColorMouseDown();
    void fontGridPick(int code);
    static TSize MeasureInFont(const TFont& font, std::string_view text);
    void UpdateTextSize();
    void SetClientHeight(int height);
    void ShowColor(ColorValue color);
    void ShowMixedColor();
    void SetTextBoxFont(const QString& name);
    // The font the text box shows bytes in, by its bytes in code page 1250.
    const std::string& TextBoxFont() const;
    std::string TextBoxBytes() const;
    std::string FontBoxName() const;
    int32_t FontPosition(const std::string& name);

    // Filling and writing back items (prop_dialog_items.cpp)
    int EditOneItem(TFormulaItem& item, TmFormula& formula);
    int EditSeveralItems(TmFormula& formula);
    void SetUpText(const TFormulaItem& item);
    void SetUpSharedText(const TmFormula& formula, const std::vector<int>& selected);
    void WriteOneItem(TFormulaItem& item, TmFormula& formula);
    void WriteSharedText(TFormulaItem& item, TmFormula& formula);
    void DisablePlace();

    // The sign pages (prop_dialog_signs.cpp)
    void DrawSignPreview();
    void BtnAutoSize1Click();
    void FillSignNames();
    void SelectSignName(std::string_view name);
    const TLibItem* ChosenSign() const;
    const TLibItem* ShownSign() const;
    void DrawUserPreview();
    void INamesChange();
    void BtnAutoSize2Click();
    void BtnEditLibClick();
    void LibEditDone(int param);

    TPropControls controls_;
    TPropSignLink signs_;
    const THostInfoBlock* host_;
    std::vector<std::string> fontNames_;
    ColorValue color_ = kColorBlack;
    bool ready_ = false;
    bool multiSelect_ = false;
    // the changed markers
    bool colorChanged_ = false, fontChanged_ = false, sizeChanged_ = false;
    bool boldChanged_ = false, italicChanged_ = false, namesChanged_ = false;
    // The text as set up: an untouched text box gives back exactly these bytes.
    std::string setUpBytes_;
    QString setUpText_;
    TFontTextValidator* textValidator_ = nullptr;  // knows whether the text box shows the Symbol encoding
    const TLibItem* itemSign_ = nullptr;           // the sign of the user-sign item being edited
};
