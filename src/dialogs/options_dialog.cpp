// The editor options dialog's behaviour: the folder rows, the folder choice, the background
// colour, and completing the folders on confirming.
#include "dialogs/options_dialog.h"

#include "dialogs/color_dialog.h"
#include "dialogs/dialog_screen.h"
#include "dialogs/shape.h"
#include "platform/qt_canvas.h"
#include "support/int_edit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

constexpr int32_t kGridDot = 0;
constexpr int32_t kGridLine = 1;
constexpr int32_t kExportBlackWhite = 0;
constexpr int32_t kExportColor = 1;
constexpr int32_t kExportAutomatic = -1;

}  // namespace

void TFormOptions::SetGridMode(int32_t mode)
{
    controls_.rbGridDot->setChecked(mode == kGridDot);
    controls_.rbGridLine->setChecked(mode == kGridLine);
}

int32_t TFormOptions::GridMode(int32_t unchanged) const
{
    if (controls_.rbGridDot->isChecked())
        return kGridDot;
    return controls_.rbGridLine->isChecked() ? kGridLine : unchanged;
}

void TFormOptions::SetExportMode(int32_t mode)
{
    controls_.rbBmpBW->setChecked(mode == kExportBlackWhite);
    controls_.rbBmpColor->setChecked(mode == kExportColor);
    controls_.rbBmpAuto->setChecked(mode == kExportAutomatic);
}

int32_t TFormOptions::ExportMode() const
{
    if (controls_.rbBmpBW->isChecked())
        return kExportBlackWhite;
    return controls_.rbBmpColor->isChecked() ? kExportColor : kExportAutomatic;
}

void TFormOptions::SetBackground(ColorValue color)
{
    background_ = color;
    controls_.PanelBkColor->SetBrush(ToQColor(color));
}

// Every folder ends in its separator; an emptied field becomes the root.
void TFormOptions::accept()
{
    for (QLineEdit* field : {controls_.ePathFormula, controls_.ePathLibrary, controls_.ePathExport}) {
        QString folder = field->text().trimmed();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        field->setText(folder);
    }
    done(kModalOk);
}

void TFormOptions::reject() { done(kModalCancel); }

// Each showing starts on the work sheet page with the folder rows as the check box says; the
// centre of the screen is known only now.
void TFormOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormOptions::FormActivate()
{
    cbUseDefPathClick();
    controls_.PageControl1->setCurrentWidget(controls_.TabWorksheet);
    controls_.ieWidth->setFocus();
    CentreOnScreen(*this);
}

bool TFormOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == controls_.PanelBkColor && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        controls_.PanelBkColor->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        PanelBkColorClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The library folder takes effect only at the next start, so its row stays closed.
void TFormOptions::cbUseDefPathClick()
{
    TOptionsControls& c = controls_;
    const bool useDefault = c.cbUseDefPath->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(c.ePathFormula), static_cast<QWidget*>(c.btnBrowse1),
                             static_cast<QWidget*>(c.ePathExport), static_cast<QWidget*>(c.btnBrowse3)})
        control->setEnabled(useDefault);
    c.PathShadows[0]->setVisible(useDefault);
    c.PathShadows[2]->setVisible(useDefault);
    c.ePathLibrary->setEnabled(false);
    c.btnBrowse2->setEnabled(false);
    c.PathShadows[1]->hide();
}

void TFormOptions::Browse(QLineEdit* field, const QString& title)
{
    const QString folder = chooseFolder_(this, title);
    if (!folder.isEmpty())
        field->setText(folder);
}

void TFormOptions::PanelBkColorClick()
{
    TFormColorSet dialog(this, host_);
    dialog.SetSelectedColor(background_);
    if (dialog.exec() != kModalOk)
        return;
    SetBackground(dialog.SelectedColor());
    setBackground_(background_);
}
