// The window itself: its parts, menus, texts, caption, status bar and enabling rules.
#include "editor/form_formula_private.h"

#include "editor/item_description.h"
#include "editor/messages.h"
#include "editor/recovery_keeper.h"
#include "editor/sheet_gestures.h"
#include "editor/status_panel.h"
#include "editor/tool_palette.h"
#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFootHeight = 20;
// The widest position the mouse panel shows: a drag may run past the sheet on either side.
constexpr const char* kWidestMousePosition = "-0000:-0000";

// Makes one status bar panel. A positive width is fixed, which also sets the minimum width
// FitPanelTo later takes as its floor; a width of 0 marks the panel that stretches.
QLabel* FootPanel(QWidget* parent, const char* name, int width)
{
    auto* panel = new TStatusPanel(parent);
    panel->setObjectName(name);
    if (width > 0)
        panel->setFixedWidth(width);
    else  // it takes the room the others leave, whatever its text
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return panel;
}

// Widens a status panel to show text whole; it stays at least as wide as it was made.
void FitPanelTo(QLabel* panel, const QString& text)
{
    // The probe is a label without a parent that is never shown. It borrows the panel's font and
    // frame, so its size hint includes the frame's room and not the bare text alone.
    QLabel probe(text);
    probe.setFont(panel->font());
    probe.setFrameStyle(panel->frameStyle());
    // setFixedWidth sets the minimum width too, so repeated calls can widen a panel but not narrow
    // it: one made 60 wide stays 60 for a text needing 40 and becomes 72 for one needing 72.
    panel->setFixedWidth(std::max(panel->minimumWidth(), probe.sizeHint().width()));
}

// The corners come first, then width and height: Left 10, Top 20, Right 110, Bottom 70 gives "
// (10,20-110,70) [100 X 50]".
QString BoundsText(const TRect& r)
{
    return QString::asprintf(" (%d,%d-%d,%d) [%d X %d]", r.Left, r.Top, r.Right, r.Bottom, r.Right - r.Left,
                             r.Bottom - r.Top);
}

}  // namespace

TFormFormula::TFormFormula(TStartValues& start, TUserDialogs& dialogs) : d_(std::make_unique<TPrivate>(start, dialogs))
{
    setObjectName("FormFormula");
    resize(455, 383);
    QFont font("Arial");
    font.setPixelSize(11);
    setFont(font);
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    d_->palette_ = new TToolPalette(central);
    d_->scrollBox_ = new QScrollArea(central);
    d_->scrollBox_->setObjectName("ScrollBox1");
    d_->scrollBox_->setBackgroundRole(QPalette::Base);
    d_->sheet_ = new TWorkSheet(d_->scrollBox_);
    d_->gestures_ = std::make_unique<TSheetGestures>(d_->session_, *d_->sheet_);
    d_->scrollBox_->setWidget(d_->sheet_);
    // The sheet holds the keyboard, so that every key comes through the window's key preview.
    d_->scrollBox_->setFocusPolicy(Qt::NoFocus);
    d_->sheet_->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(d_->palette_);
    row->addWidget(d_->scrollBox_, 1);
    column->addLayout(row, 1);
    BuildStatusBar();
    column->addWidget(d_->panelFoot_);
    setCentralWidget(central);
    BuildMenus();
    BuildPopupMenu();
    ApplyTexts();
    ConnectSheet();
    FindHelpFile();
    ConnectCommands();
    ListenToSession();
    if (d_->start_.Embedded)
        EnterEmbeddedMode();
    // Menus are windows of their own and would otherwise take the application's font; some,
    // as the menu bar's overflow, come into being only later.
    QApplication::setFont(font, "QMenu");
    UpdateToolButtons();
    UpdateAllMenus();
    StartRecovery();
    // The key preview: keys come to the sheet, or pass up to the window when a control leaves them.
    installEventFilter(this);
    d_->sheet_->installEventFilter(this);
    setAcceptDrops(true);
}

TFormFormula::~TFormFormula()
{
    // The session still reports to the window as it goes; the keeper goes first.
    d_->recovery_.reset();
    d_->session_.SetListeners({});
    d_->formula_.SetAreaChanged(nullptr);
    d_->sheet_->SetDescriber(nullptr);
    d_->host_.CloseHostBlocks();
}

TFormulaSession& TFormFormula::Session() { return d_->session_; }
TmFormula& TFormFormula::Formula() { return d_->formula_; }
SignList& TFormFormula::Signs() { return d_->signs_; }
const TEditorSettings& TFormFormula::Settings() const { return d_->settings_; }
int TFormFormula::Tool() const { return d_->tool_; }
TPropertyTarget TFormFormula::PropertyTarget() const { return d_->propertyTarget_; }
TWorkSheet& TFormFormula::Sheet() { return *d_->sheet_; }
const THostLink& TFormFormula::HostLink() const { return d_->host_; }
const TLibItem& TFormFormula::ActiveSign() const { return d_->activeSign_; }

void TFormFormula::BuildStatusBar()
{
    d_->panelFoot_ = new QWidget(this);
    d_->panelFoot_->setObjectName("PanelFoot");
    d_->panelFoot_->setFixedHeight(kFootHeight);
    d_->panelFoot_->setAutoFillBackground(true);
    QPalette colours = d_->panelFoot_->palette();
    colours.setColor(QPalette::Window, QColor(0, 96, 128));
    colours.setColor(QPalette::WindowText, Qt::white);
    d_->panelFoot_->setPalette(colours);
    auto* row = new QHBoxLayout(d_->panelFoot_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    d_->panelLogo_ = FootPanel(d_->panelFoot_, "PanelLogo", 49);
    d_->panelLogo_->setText("Nimbrosa");
    d_->panelReadOnly_ = FootPanel(d_->panelFoot_, "PanelReadOnly", 60);
    d_->panelReadOnly_->hide();
    d_->panelModified_ = FootPanel(d_->panelFoot_, "PanelModified", 60);
    d_->panelMouse_ = FootPanel(d_->panelFoot_, "PanelMouse", 60);
    d_->panelBounds_ = FootPanel(d_->panelFoot_, "PanelBounds", 0);
    for (QLabel* panel : {d_->panelLogo_, d_->panelReadOnly_, d_->panelModified_, d_->panelMouse_})
        row->addWidget(panel);
    row->addWidget(d_->panelBounds_, 1);
}

void TFormFormula::ApplyTexts()
{
    setWindowTitle(LangText("2000", "Képlet szerkesztő"));
    d_->panelReadOnly_->setText(LangText("2001", "Írásvédett"));
    ApplyCommandTexts();
    Item("mmClearRecent")->setText(LangText("2169", "&Lista törlése"));
    d_->palette_->SetHints({
        LangText("2011", "Kijelölés"),
        LangText("2012", "Határoló elem"),
        LangText("2013", "Szöveg"),
        LangText("2014", "Görög írásjelek"),
        LangText("2015", "Saját elemek"),
        LangText("2016", "Szumma jel"),
        LangText("2017", "Gyökjel"),
        LangText("2018", "Integráljel"),
        LangText("2019", "Nyitó zárójel"),
        LangText("2020", "Záró zárójel"),
        LangText("2021", "Nyitó szögletes zárójel"),
        LangText("2022", "Záró szögletes zárójel"),
        LangText("2023", "Nyitó kapcsos zárójel"),
        LangText("2024", "Záró kapcsos zárójel"),
        LangText("2025", "Vízszintes vonal"),
        LangText("2026", "Függőleges vonal"),
    });
    FitPanelTo(d_->panelLogo_, d_->panelLogo_->text());
    FitPanelTo(d_->panelReadOnly_, d_->panelReadOnly_->text());
    FitPanelTo(d_->panelModified_, LangText("2002", "Módosult"));
    FitPanelTo(d_->panelMouse_, kWidestMousePosition);
}

// The help page beside the program: its own name with ".html", else "tovira2.html"; with English
// texts the ".en.html" page of that name comes first, the Hungarian one standing in when it is missing.
void TFormFormula::FindHelpFile()
{
    const bool english = LanguageFileLoaded() && LanguageID().compare("E", Qt::CaseInsensitive) == 0;
    const QStringList endings = english ? QStringList{".en.html", ".html"} : QStringList{".html"};
    const QString own = QFileInfo(QApplication::applicationFilePath()).completeBaseName();
    for (const QString& base : {own, QString("tovira2")}) {
        for (const QString& ending : endings) {
            if (d_->helpFile_.isEmpty() && QFileInfo::exists(d_->start_.ProgramFolder + base + ending))
                d_->helpFile_ = d_->start_.ProgramFolder + base + ending;
        }
    }
    Item("mmContents")->setVisible(!d_->helpFile_.isEmpty());
}

void TFormFormula::OpenHelpPage()
{
    // the opener may fail after it started, once the window has gone on
    const QPointer<TFormFormula> window(this);
    const QString page = d_->helpFile_;
    d_->dialogs_.OpenHelp(QUrl::fromLocalFile(page).toString() + "#FormulaEditor", [window, page] {
        if (!window)
            return;
        const QString text = LangText("144", "A súgót egy program sem tudja megnyitni.|A súgó itt található: %s");
        ShowMessage(window->d_->dialogs_, MessageKind::Error, WithFileName(text, page));
    });
}

void TFormFormula::ConnectCommands()
{
    d_->palette_->SetOnToolChosen([this](int tool) { d_->tool_ = tool; });
    d_->sheet_->SetMouseHandlers({
        [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            imgWorkMouseDown(button, shift, x, y);
        },
        [this](int x, int y) { imgWorkMouseMove(x, y); },
        [this](int x, int y) { imgWorkMouseUp(x, y); },
        [this](int steps, QPoint at) { ZoomBy(steps, d_->sheet_->mapTo(d_->scrollBox_->viewport(), at)); },
    });
}

void TFormFormula::ShowModified(bool modified)
{
    d_->panelModified_->setText(modified ? LangText("2002", "Módosult") : QString());
    // with nothing unsaved, a copy would only offer what is already in the file
    if (!modified && d_->recovery_)
        d_->recovery_->Drop();
}

void TFormFormula::UpdateCaption()
{
    QString caption = LangText("2000", "Képlet szerkesztő");
    // the host's formula has no file: the caption names it for what it is
    const QString shown = d_->session_.Embedded() ? LangText("2003", "beépített képlet") : d_->session_.FileName();
    if (!shown.isEmpty())
        caption += QString(" - [%1]").arg(shown);
    setWindowTitle(caption);
}

void TFormFormula::Redraw()
{
    if (d_->start_.StartingUp)
        return;
    d_->sheet_->InvalidateAll();
    UpdateStatus();
}

void TFormFormula::UpdateStatus()
{
    const int selIndex = d_->formula_.SelIndex();
    if (selIndex >= 1) {
        const TFormulaItem* item = d_->formula_.GetItem(selIndex - 1);
        if (!item) {
            d_->panelBounds_->clear();
            return;
        }
        d_->panelBounds_->setText(BoundsText(item->Rect) + "  : " + ItemDescription(d_->formula_, *item));
    } else if (selIndex == 0) {
        // the members are known while they only move, so a group drag costs nothing per other item
        const TRect bounds = d_->session_.SelectionArea();
        const QString count = QString::number(d_->session_.SelectedMembers().size());
        d_->panelBounds_->setText(BoundsText(bounds) + "  : " +
                                  LangText("2005", "%d kijelölt elem").replace("%d", count));
    } else if (const std::optional<TRect> band = d_->gestures_->DraggedBand()) {
        d_->panelBounds_->setText(BoundsText(*band) + " : " + LangText("2006", "csoport kijelölés ..."));
    } else {
        d_->panelBounds_->clear();
    }
}

void TFormFormula::UpdateToolButtons()
{
    d_->palette_->SetKindEnabled(fkBound, !d_->formula_.HasFrame());
    d_->palette_->SetKindEnabled(fkUser, !d_->signs_.empty());
}

void TFormFormula::ResetTool()
{
    d_->palette_->ResetTool();
    d_->tool_ = TToolPalette::kSelectTool;
}

void TFormFormula::ToggleView(const char* item, QWidget* part)
{
    part->setVisible(Item(item)->isChecked());
    // The layout would hand out the freed room only later; the sheet needs the new area now.
    centralWidget()->layout()->activate();
    AutosizeSheet();
}

void TFormFormula::ToggleGrid()
{
    d_->formula_.SetGridVisible(Item("mmViewGrid")->isChecked());
    Redraw();
}
