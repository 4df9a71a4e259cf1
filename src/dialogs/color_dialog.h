#pragma once

#include "dialogs/modal_result.h"
#include "dialogs/picture_button.h"
#include "platform/color_value.h"

#include <QCursor>
#include <QDialog>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QMouseEvent;
class QSlider;
class QStackedWidget;
class QTabBar;
class TIntEdit;
class TShape;
class THostInfoBlock;
class TmColor;

// The colour dialog's controls. The three value rows hold red, green and blue on the RGB tab
// and hue, luminance and saturation on the HLS tab.
struct TColorSetControls {
    QWidget* Panel1 = nullptr;
    QLabel* Image3 = nullptr;
    TPictureButton* btnOk = nullptr;
    TPictureButton* btnCancel = nullptr;
    QWidget* PanelColorSet = nullptr;
    QFrame* Bevel2 = nullptr;
    TmColor* mColor = nullptr;
    QLabel* ImgSample = nullptr;
    QLabel* ImgPicker = nullptr;
    QFrame* Panel2 = nullptr;
    QStackedWidget* NoteBook = nullptr;
    QTabBar* TabColorSystem = nullptr;
    std::array<QLabel*, 3> ValueLabels{};    // LabelRH, LabelGL, LabelBS
    std::array<TIntEdit*, 3> ValueEdits{};   // ieRHVal, ieGLVal, ieBSVal
    std::array<TShape*, 3> ValueShadows{};   // shRHVal, ShGLVal, ShBSVal
    std::array<QSlider*, 3> ValueSliders{};  // tbRHVal, tbGLVal, tbBSVal
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<TShape*, 16> BaseShapes{};
    QComboBox* coDefColors = nullptr;
    QMenu* PopupColor1 = nullptr;  // copy and paste within the dialog, for the host
    QMenu* PopupColor2 = nullptr;  // copy and paste through the clipboard
};

// The modal dialog in which the user chooses one colour value: on the spectrum field, as RGB
// or HLS numbers with sliders, from sixteen base colours or the colour-style list, by picking
// a screen pixel, or by copying and pasting. Caller: write SelectedColor, exec(), and on kModalOk
// read it back; kModalCancel (Cancel, Escape) means no change. A colour the user leaves alone comes back
// exactly as written, a system colour or a defined-colour code included.
class TFormColorSet final : public QDialog {
public:
    static constexpr int kTabRgb = 0;
    static constexpr int kTabHls = 1;
    static constexpr int kTabDefined = 2;

    // host: the information block of the host that started the editor, which says whether OK
    // may be used and how colours are copied; none in a stand-alone run.
    explicit TFormColorSet(QWidget* owner, const THostInfoBlock* host = nullptr);
    ~TFormColorSet() override;

    ColorValue SelectedColor() const { return selectedColor_; }
    // Every new colour from outside takes this way, which brings every control up to date.
    void SetSelectedColor(ColorValue value);

    bool FreeColorMode() const { return freeColorMode_; }
    const TColorSetControls& Controls() const { return controls_; }
    QString SampleHint() const;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class SyncSource { Field, Edits, Sliders };
    // What a copy puts on the clipboard: the decimal or the hexadecimal code, or a picture.
    static constexpr int kCopyDecimal = 0;
    static constexpr int kCopyHex = 1;
    static constexpr int kCopyPicture = 2;
    using Triple = std::array<int, 3>;

    // Building (color_dialog_build.cpp)
    void BuildButtonPanel();
    void BuildColorPanel();
    void BuildValuePage(QWidget* page);
    void BuildDefinedPage(QWidget* page);
    void BuildMenus();
    void PlaceColorPanel();
    void CentreOnScreen();
    void ApplyTexts();

    // Updates (color_dialog.cpp)
    void TabColorSystemChange(int tab);
    void ColorValueChg(SyncSource source);
    void SyncControls(SyncSource source);
    QString SyncFromField();
    int FindStyleEntry(ColorValue value) const;
    Triple EditValues() const;
    Triple SliderValues() const;
    void SetEditValues(const Triple& values);
    void SetSliderValues(const Triple& values);
    ColorValue ComposeColor(const Triple& values) const;
    void PaintSample(ColorValue rgb, const QString& hint);
    void ApplyEditState();
    bool FieldOrShapeEvent(QWidget* widget, QEvent& event);
    void mColorMouse(const QMouseEvent& event);
    void BaseColorClick(int index);
    void coDefColorsClick(int position);

    // Colour transfer (color_transfer.cpp)
    bool InternalTransfer() const;
    bool SampleEvent(QEvent& event);
    bool PickerEvent(QEvent& event);
    void ImgSampleMouseDown(const QMouseEvent& event);
    void ImgSampleDblClick();
    void ShowSamplePopup(QPoint global);
    void CopyColor(int kind);
    void PasteColor();
    void ImgPickerMouseDown(const QMouseEvent& event);
    void ImgPickerMouseMove(const QMouseEvent& event);
    void ImgPickerMouseUp(const QMouseEvent& event);
    void EndPick();

    const THostInfoBlock* host_;
    TColorSetControls controls_;
    ColorValue selectedColor_ = kColorBlack;
    bool freeColorMode_ = true;
    bool syncEnabled_ = false;  // change events of the value controls act only while set

    Qt::KeyboardModifiers sampleShift_;
    QMenu* samplePopup_ = nullptr;
    ColorValue copiedColor_ = kColorBlack;
    ColorValue pickStartColor_ = kColorBlack;
    ColorValue pickLastColor_ = kColorBlack;
    bool picking_ = false;
    Qt::MouseButton pickButton_ = Qt::NoButton;  // the button that began the pick
    bool pickRead_ = false;                      // a pixel was read since the press
    QCursor pickCursor_;
};
