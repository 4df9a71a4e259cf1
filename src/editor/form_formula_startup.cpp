// Start-up step, window placement, resizing, settings and closing.
#include "editor/form_formula_private.h"

#include "editor/recovery_keeper.h"
#include "editor/tool_palette.h"
#include "editor/window_placement.h"
#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollArea>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kAutosizeMargin = 4;

// For the installation test: FORMULA_EDITOR_REPORT_STARTUP=1 prints what the start-up step found
// and ends the program, so that an installed editor shows where it looks for its files.
void ReportStartUpIfAsked(const QString& library, size_t signCount, const QString& helpFile)
{
    if (qEnvironmentVariable("FORMULA_EDITOR_REPORT_STARTUP") != "1")
        return;
    std::printf("sign library: %s, %zu signs\nhelp page: %s\nlanguage: %s\n", qUtf8Printable(library), signCount,
                qUtf8Printable(helpFile), qUtf8Printable(LanguageID()));
    std::fflush(stdout);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace

// The start-up step follows the first showing, once the window has its size: activation is
// not reported everywhere (a bare X server has no window manager to grant it).
void TFormFormula::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!d_->startupQueued_) {
        d_->startupQueued_ = true;
        QTimer::singleShot(0, this, &TFormFormula::FormActivate);
    }
}

// Runs once, on the first activation: the settings, the sheet, the library, the start file.
void TFormFormula::FormActivate()
{
    d_->startedUp_ = true;
    d_->settings_ = ReadEditorSettings(SettingsKey(), d_->start_.ProgramFolder, d_->start_.Installed);
    d_->formula_.SetGridx(d_->settings_.GridX);
    d_->formula_.SetGridy(d_->settings_.GridY);
    d_->formula_.SetGridVisible(d_->settings_.GridVisible);
    d_->formula_.SetSnapToGrid(d_->settings_.SnapToGrid);
    d_->formula_.SetGridMode(d_->settings_.GridMode == gridLine ? gridLine : gridDot);
    Item("mmViewGrid")->setChecked(d_->formula_.GridVisible());
    ApplyExactPixels();
    ApplySheetSize();
    const QString library = d_->settings_.PathLibrary + "Alap.Tlb";
    if (QFileInfo(library).isFile())
        LibOpen(library);
    ReportStartUpIfAsked(library, d_->signs_.size(), d_->helpFile_);
    d_->start_.StartingUp = false;
    const bool opened = !d_->start_.Embedded && !d_->start_.StartFile.isEmpty() &&
                        LoadFormulaFile(d_->start_.StartFile) == TLoadResult::Loaded;
    if (!opened) {
        Redraw();
        UpdateToolButtons();
    }
    if (d_->start_.Embedded)
        WarnIfHostCannotTakeTheFormula();
    d_->recovery_->SetInterval(d_->settings_.RecoveryInterval);
    OfferRecoveredCopies();
}

void TFormFormula::ApplySheetSize()
{
    d_->sheet_->SetSheetSize(d_->settings_.SheetWidth, d_->settings_.SheetHeight);
    AutosizeSheet();
}

void TFormFormula::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    AutosizeSheet();
}

// With automatic sizing on, the sheet takes its scrolling area's size less a small margin.
void TFormFormula::AutosizeSheet()
{
    if (!d_->startedUp_ || !d_->settings_.SheetAutosize)
        return;
    const QSize area = d_->scrollBox_->maximumViewportSize();
    d_->sheet_->SetSheetSize(area.width() - kAutosizeMargin, area.height() - kAutosizeMargin);
    Redraw();
}

void TFormFormula::ApplyFormBounds()
{
    TWindowPlacement placement;
    if (!TextToPlacement(ReadFormBounds(SettingsKey()), placement))
        TextToPlacement(kDefaultPlacementText, placement);
    setGeometry(placement.Left, placement.Top, placement.Right - placement.Left, placement.Bottom - placement.Top);
    if (placement.ShowCmd == kShowMaximized)
        setWindowState(Qt::WindowMaximized);
    else if (placement.ShowCmd == kShowMinimized)
        setWindowState(Qt::WindowMinimized);
}

void TFormFormula::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    WriteSettings();
    d_->recovery_->Finish();
    event->accept();
}

// The values in force go back to the user's settings, with the window's placement.
void TFormFormula::WriteSettings()
{
    TWindowPlacement placement{0, 1, -1, -1, -1, -1, 0, 0, 0, 0};
    placement.ShowCmd = isMinimized() ? kShowMinimized : (isMaximized() ? kShowMaximized : kShowNormal);
    const QRect normal = normalGeometry();
    placement.Left = normal.left();
    placement.Top = normal.top();
    placement.Right = normal.left() + normal.width();
    placement.Bottom = normal.top() + normal.height();
    const std::string bounds = PlacementToText(placement);
    if (!d_->startedUp_) {
        WriteFormBounds(SettingsKey(), bounds);
        return;
    }
    d_->settings_.SheetWidth = d_->sheet_->SheetWidth();
    d_->settings_.SheetHeight = d_->sheet_->SheetHeight();
    d_->settings_.GridVisible = d_->formula_.GridVisible();
    d_->settings_.SnapToGrid = d_->formula_.SnapToGrid();
    d_->settings_.GridX = d_->formula_.Gridx();
    d_->settings_.GridY = d_->formula_.Gridy();
    d_->settings_.GridMode = d_->formula_.GridMode();
    WriteEditorSettings(SettingsKey(), d_->settings_, bounds);
}
