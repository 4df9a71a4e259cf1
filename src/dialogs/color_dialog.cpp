#include "dialogs/color_dialog.h"

#include "dialogs/color_hint.h"
#include "dialogs/color_pictures.h"
#include "dialogs/color_styles.h"
#include "dialogs/dialog_font.h"
#include "dialogs/shape.h"
#include "platform/qt_canvas.h"
#include "support/color_field.h"
#include "support/colors.h"
#include "support/int_edit.h"
#include "support/lang_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace {

constexpr int kDefinedColorLowest = -31999;
constexpr int kValuePage = 0;
constexpr int kDefinedPage = 1;

// A value row's hint: its text key and built-in text.
struct THint {
    const char* Key;
    const char* BuiltIn;
};

// What the three value rows show on the RGB and on the HLS tab.
struct TValueRows {
    std::array<const char*, 3> Captions;
    std::array<THint, 3> Hints;
    int MaxValue;
    int TickInterval;
};

const TValueRows kRgbRows = {
    {"&R:", "&G:", "&B:"},
    {{{"154", "vörös színösszetevő"}, {"155", "zöld színösszetevő"}, {"156", "kék színösszetevő"}}},
    255,
    26};
const TValueRows kHlsRows = {
    {"&H:", "&L:", "&S:"}, {{{"157", "Színezet"}, {"158", "Fényerő"}, {"159", "Telítettség"}}}, 240, 24};

// Keeps the change events of the value controls quiet while the dialog fills them.
class TSyncPause {
public:
    explicit TSyncPause(bool& enabled) : enabled_(enabled), was_(std::exchange(enabled, false)) {}
    ~TSyncPause() { enabled_ = was_; }
    TSyncPause(const TSyncPause&) = delete;
    TSyncPause& operator=(const TSyncPause&) = delete;

private:
    bool& enabled_;
    bool was_;
};

}  // namespace

TFormColorSet::TFormColorSet(QWidget* owner, const THostInfoBlock* host)
    : QDialog(owner), host_(host), pickCursor_(PickCursor())
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(ArialFont(11));
    setFixedSize(360, 122);
    // the colour panel first: the value edits come first in the tab order and take the focus
    BuildColorPanel();
    BuildButtonPanel();
    BuildMenus();
    ApplyTexts();
    controls_.NoteBook->setCurrentIndex(kValuePage);
    SetSelectedColor(kColorBlack);
    syncEnabled_ = true;
    // The value rows get their captions, hints and ticks now rather than at the first change of tab.
    TabColorSystemChange(kTabRgb);
    CentreOnScreen();
}

TFormColorSet::~TFormColorSet() { EndPick(); }

void TFormColorSet::SetSelectedColor(ColorValue value)
{
    selectedColor_ = value;
    SyncControls(SyncSource::Field);
}

QString TFormColorSet::SampleHint() const { return controls_.ImgSample->toolTip(); }

void TFormColorSet::reject() { done(kModalCancel); }

// The dialog handles the mouse on its field, base colours, sample and eyedropper itself.
bool TFormColorSet::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    bool handled = false;
    if (widget && widget->isEnabled()) {
        if (widget == controls_.ImgSample)
            handled = SampleEvent(*event);
        else if (widget == controls_.ImgPicker)
            handled = PickerEvent(*event);
        else
            handled = FieldOrShapeEvent(widget, *event);
    }
    return handled || QDialog::eventFilter(watched, event);
}

// The second of two quick presses comes as a double-click, and counts as a press.
bool TFormColorSet::FieldOrShapeEvent(QWidget* widget, QEvent& event)
{
    const QEvent::Type type = event.type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (widget == controls_.mColor && (press || type == QEvent::MouseMove)) {
        mColorMouse(static_cast<const QMouseEvent&>(event));
        return true;
    }
    const auto shape = std::find(controls_.BaseShapes.begin(), controls_.BaseShapes.end(), widget);
    if (!press || shape == controls_.BaseShapes.end())
        return false;
    BaseColorClick(static_cast<int>(shape - controls_.BaseShapes.begin()));
    return true;
}

void TFormColorSet::TabColorSystemChange(int tab)
{
    TSyncPause pause(syncEnabled_);
    if (tab == kTabDefined) {
        controls_.NoteBook->setCurrentIndex(kDefinedPage);
        controls_.mColor->setEnabled(false);
    } else {
        controls_.NoteBook->setCurrentIndex(kValuePage);
        controls_.mColor->setEnabled(freeColorMode_);
        const TValueRows& rows = tab == kTabRgb ? kRgbRows : kHlsRows;
        for (size_t row = 0; row < 3; ++row) {
            controls_.ValueLabels[row]->setText(QString::fromUtf8(rows.Captions[row]));
            controls_.ValueLabels[row]->adjustSize();
            const THint& hint = rows.Hints[row];
            controls_.ValueEdits[row]->setToolTip(LangText(hint.Key, QString::fromUtf8(hint.BuiltIn)));
            controls_.ValueEdits[row]->SetMaxValue(rows.MaxValue);
            controls_.ValueSliders[row]->setTickInterval(rows.TickInterval);
        }
        const ColorValue rgb = ResolveColor(selectedColor_);
        const HlsTriple hls = RGBToHLS(rgb);
        SetEditValues(tab == kTabRgb ? Triple{RedOf(rgb), GreenOf(rgb), BlueOf(rgb)}
                                     : Triple{hls.Hue, hls.Luminance, hls.Saturation});
    }
    for (size_t row = 0; row < 3; ++row) {
        controls_.ValueSliders[row]->setMaximum(controls_.ValueEdits[row]->MaxValue());
        controls_.ValueSliders[row]->setToolTip(controls_.ValueEdits[row]->toolTip());
        controls_.ValueSliders[row]->setAccessibleName(controls_.ValueEdits[row]->toolTip());
    }
    SetSliderValues(EditValues());
}

void TFormColorSet::ColorValueChg(SyncSource source)
{
    if (syncEnabled_)
        SyncControls(source);
}

void TFormColorSet::SyncControls(SyncSource source)
{
    TSyncPause pause(syncEnabled_);
    if (source == SyncSource::Field) {
        const QString hint = SyncFromField();
        PaintSample(ResolveColor(selectedColor_), hint);
        return;
    }
    const Triple values = source == SyncSource::Edits ? EditValues() : SliderValues();
    selectedColor_ = ComposeColor(values);
    SetSliderValues(values);
    if (source == SyncSource::Sliders)
        SetEditValues(values);
    PaintSample(selectedColor_, HexColorHint(selectedColor_));
}

// A new value from outside: the style list and the tab follow its kind, the rows its colour.
// Returns the sample's hint.
QString TFormColorSet::SyncFromField()
{
    const ColorValue value = selectedColor_;
    QString hint;
    if (value >= 0) {
        controls_.coDefColors->setCurrentIndex(0);
        hint = HexColorHint(value);
    } else if (value >= kDefinedColorLowest) {
        controls_.coDefColors->setCurrentIndex(1 - value);
        controls_.TabColorSystem->setCurrentIndex(kTabDefined);
        hint = DefinedColorHint(value);
    } else {
        controls_.coDefColors->setCurrentIndex(0);
        if (const int position = FindStyleEntry(value); position > 0) {
            controls_.coDefColors->setCurrentIndex(position);
            controls_.TabColorSystem->setCurrentIndex(kTabDefined);
            hint = HexColorHint(value);
        }
    }
    const ColorValue rgb = ResolveColor(value);
    const HlsTriple hls = RGBToHLS(rgb);
    SetEditValues(controls_.TabColorSystem->currentIndex() == kTabHls ? Triple{hls.Hue, hls.Luminance, hls.Saturation}
                                                                      : Triple{RedOf(rgb), GreenOf(rgb), BlueOf(rgb)});
    SetSliderValues(EditValues());
    freeColorMode_ = true;
    ApplyEditState();
    return hint;
}

// The first colour entry after the free colour that holds the value; 0 when none does.
int TFormColorSet::FindStyleEntry(ColorValue value) const
{
    for (int position = 1; position < controls_.coDefColors->count(); ++position)
        if (StyleEntryValue(TColorStyleEntry(controls_.coDefColors->itemText(position))) == value)
            return position;
    return 0;
}

TFormColorSet::Triple TFormColorSet::EditValues() const
{
    Triple values{};
    for (size_t row = 0; row < 3; ++row)
        values[row] = controls_.ValueEdits[row]->Value();
    return values;
}

TFormColorSet::Triple TFormColorSet::SliderValues() const
{
    Triple values{};
    for (size_t row = 0; row < 3; ++row)
        values[row] = controls_.ValueSliders[row]->value();
    return values;
}

void TFormColorSet::SetEditValues(const Triple& values)
{
    for (size_t row = 0; row < 3; ++row)
        controls_.ValueEdits[row]->SetValue(values[row]);
}

void TFormColorSet::SetSliderValues(const Triple& values)
{
    for (size_t row = 0; row < 3; ++row)
        controls_.ValueSliders[row]->setValue(values[row]);
}

// Each value counts with its low byte: a number typed beyond the bounds acts so until the
// edit clamps it.
ColorValue TFormColorSet::ComposeColor(const Triple& values) const
{
    if (controls_.TabColorSystem->currentIndex() == kTabRgb)
        return RgbColor(values[0], values[1], values[2]);
    return HLSToRGB(values[0], values[1], values[2]);
}

// The colour inside a black frame, and its code as the hint.
void TFormColorSet::PaintSample(ColorValue rgb, const QString& hint)
{
    QPixmap sample(controls_.ImgSample->size());
    QPainter painter(&sample);
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(rgb & 0xFFFFFF));
    painter.drawRect(sample.rect().adjusted(0, 0, -1, -1));
    painter.end();
    controls_.ImgSample->setPixmap(sample);
    controls_.ImgSample->setToolTip(hint);
}

// A colour from the style list is no free colour: the controls that make one rest until a
// free colour is chosen again.
void TFormColorSet::ApplyEditState()
{
    const bool free = freeColorMode_;
    controls_.mColor->setEnabled(free);
    for (size_t row = 0; row < 3; ++row) {
        controls_.ValueEdits[row]->setEnabled(free);
        controls_.ValueSliders[row]->setEnabled(free);
        controls_.ValueShadows[row]->setVisible(free);
        QPalette palette = controls_.ValueLabels[row]->palette();
        palette.setColor(QPalette::WindowText, ToQColor(SystemColor(free ? kSystemWindowText : kSystemGrayText)));
        controls_.ValueLabels[row]->setPalette(palette);
    }
    for (TShape* shape : controls_.BaseShapes)
        shape->setEnabled(free);
    controls_.ImgPicker->setEnabled(free);
}

void TFormColorSet::mColorMouse(const QMouseEvent& event)
{
    if (!(event.buttons() & Qt::LeftButton))
        return;
    const QPoint at = event.position().toPoint();
    SetSelectedColor(controls_.mColor->ColorAt(at.x(), at.y()));
}

void TFormColorSet::BaseColorClick(int index)
{
    const QColor color = controls_.BaseShapes[static_cast<size_t>(index)]->BrushColor();
    SetSelectedColor(RgbColor(color.red(), color.green(), color.blue()));
}

// A heading stands for the entry after it; a heading with nothing after it chooses nothing.
void TFormColorSet::coDefColorsClick(int position)
{
    if (position < 1) {
        SetSelectedColor(ResolveColor(selectedColor_));
        return;
    }
    int chosen = position;
    if (!TColorStyleEntry(controls_.coDefColors->itemText(chosen)).IsColor)
        ++chosen;
    if (chosen >= controls_.coDefColors->count())
        return;
    SetSelectedColor(StyleEntryColor(TColorStyleEntry(controls_.coDefColors->itemText(chosen))));
    freeColorMode_ = false;
    ApplyEditState();
}
