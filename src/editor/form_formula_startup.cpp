// Start-up step, window placement, resizing, settings and closing.
#include "editor/form_formula.h"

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
    if (!startupQueued_) {
        startupQueued_ = true;
        QTimer::singleShot(0, this, &TFormFormula::FormActivate);
    }
}

// Runs once, on the first activation: the settings, the sheet, the library, the start file.
void TFormFormula::FormActivate()
{
    startedUp_ = true;
    settings_ = ReadEditorSettings(SettingsKey(), start_.ProgramFolder, start_.Installed);
    if (start_.Installed)
        CreateUserFormulaFolderInUse(settings_);
    formula_.SetGridx(settings_.GridX);
    formula_.SetGridy(settings_.GridY);
    formula_.SetGridVisible(settings_.GridVisible);
    formula_.SetSnapToGrid(settings_.SnapToGrid);
    formula_.SetGridMode(settings_.GridMode == gridLine ? gridLine : gridDot);
    Item("mmViewGrid")->setChecked(formula_.GridVisible());
    ApplyExactPixels();
    ApplySheetSize();
    const QString library = settings_.PathLibrary + "Alap.Tlb";
    if (QFileInfo(library).isFile())
        LibOpen(library);
    ReportStartUpIfAsked(library, signs_.size(), helpFile_);
    start_.StartingUp = false;
    const bool opened = !start_.Embedded && !start_.StartFile.isEmpty() &&
                        LoadFormulaFile(start_.StartFile) == TLoadResult::Loaded;
    if (!opened) {
        Redraw();
        UpdateToolButtons();
    }
    if (start_.Embedded)
        WarnIfHostCannotTakeTheFormula();
    recovery_->SetInterval(settings_.RecoveryInterval);
    OfferRecoveredCopies();
}

void TFormFormula::ApplySheetSize()
{
    sheet_->SetSheetSize(settings_.SheetWidth, settings_.SheetHeight);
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
    if (!startedUp_ || !settings_.SheetAutosize)
        return;
    const QSize area = scrollBox_->maximumViewportSize();
    sheet_->SetSheetSize(area.width() - kAutosizeMargin, area.height() - kAutosizeMargin);
    Redraw();
}

void TFormFormula::ApplyFormBounds()
{
    TWindowPlacement placement;
    if (!TextToPlacement(ReadFormBounds(SettingsKey()), placement))
        TextToPlacement(kDefaultPlacementText, placement);
    setGeometry(placement.Left, placement.Top, placement.Right - placement.Left, placement.Bottom - placement.Top);
    if (placement.ShowCmd == 3)
        setWindowState(Qt::WindowMaximized);
    else if (placement.ShowCmd == 2)
        setWindowState(Qt::WindowMinimized);
}

void TFormFormula::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    WriteSettings();
    recovery_->Finish();
    event->accept();
}

// The values in force go back to the user's settings, with the window's placement.
void TFormFormula::WriteSettings()
{
    TWindowPlacement placement{0, 1, -1, -1, -1, -1, 0, 0, 0, 0};
    placement.ShowCmd = isMinimized() ? 2 : (isMaximized() ? 3 : 1);
    const QRect normal = normalGeometry();
    placement.Left = normal.left();
    placement.Top = normal.top();
    placement.Right = normal.left() + normal.width();
    placement.Bottom = normal.top() + normal.height();
    const std::string bounds = PlacementToText(placement);
    if (!startedUp_) {
        WriteFormBounds(SettingsKey(), bounds);
        return;
    }
    settings_.SheetWidth = sheet_->SheetWidth();
    settings_.SheetHeight = sheet_->SheetHeight();
    settings_.GridVisible = formula_.GridVisible();
    settings_.SnapToGrid = formula_.SnapToGrid();
    settings_.GridX = formula_.Gridx();
    settings_.GridY = formula_.Gridy();
    settings_.GridMode = formula_.GridMode();
    WriteEditorSettings(SettingsKey(), settings_, bounds);
}
