// The window itself: its parts, menus, texts, caption, status bar and enabling rules.
#include "editor/form_formula.h"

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
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFootHeight = 20;
// The widest position the mouse panel shows: a drag may run past the sheet on either side.
constexpr const char* kWidestMousePosition = "-0000:-0000";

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
    QLabel probe(text);
    probe.setFont(panel->font());
    probe.setFrameStyle(panel->frameStyle());
    panel->setFixedWidth(std::max(panel->minimumWidth(), probe.sizeHint().width()));
}

QString BoundsText(const TRect& r)
{
    return QString::asprintf(" (%d,%d-%d,%d) [%d X %d]", r.Left, r.Top, r.Right, r.Bottom, r.Right - r.Left,
                             r.Bottom - r.Top);
}

}  // namespace

TFormFormula::TFormFormula(TStartValues& start, TUserDialogs& dialogs)
    : start_(start), dialogs_(dialogs), session_(start.Embedded), formula_(session_.Formula()),
      signs_(session_.Signs())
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
    palette_ = new TToolPalette(central);
    scrollBox_ = new QScrollArea(central);
    scrollBox_->setObjectName("ScrollBox1");
    scrollBox_->setBackgroundRole(QPalette::Base);
    sheet_ = new TWorkSheet(scrollBox_);
    gestures_ = std::make_unique<TSheetGestures>(session_, *sheet_);
    scrollBox_->setWidget(sheet_);
    // The sheet holds the keyboard, so that every key comes through the window's key preview.
    scrollBox_->setFocusPolicy(Qt::NoFocus);
    sheet_->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(palette_);
    row->addWidget(scrollBox_, 1);
    column->addLayout(row, 1);
    BuildStatusBar();
    column->addWidget(panelFoot_);
    setCentralWidget(central);
    BuildMenus();
    BuildPopupMenu();
    ApplyTexts();
    ConnectSheet();
    FindHelpFile();
    ConnectCommands();
    ListenToSession();
    if (start_.Embedded)
        EnterEmbeddedMode();
    // Menus are windows of their own and would otherwise take the application's font; some,
    // as the menu bar's overflow, come into being only later.
    QApplication::setFont(font, "QMenu");
    UpdateToolButtons();
    UpdateAllMenus();
    StartRecovery();
    // The key preview: keys come to the sheet, or pass up to the window when a control leaves them.
    installEventFilter(this);
    sheet_->installEventFilter(this);
    setAcceptDrops(true);
}

TFormFormula::~TFormFormula()
{
    // The session still reports to the window as it goes; the keeper goes first.
    recovery_.reset();
    session_.SetListeners({});
    formula_.SetAreaChanged(nullptr);
    host_.CloseHostBlocks();
}

void TFormFormula::BuildStatusBar()
{
    panelFoot_ = new QWidget(this);
    panelFoot_->setObjectName("PanelFoot");
    panelFoot_->setFixedHeight(kFootHeight);
    panelFoot_->setAutoFillBackground(true);
    QPalette colours = panelFoot_->palette();
    colours.setColor(QPalette::Window, QColor(0, 96, 128));
    colours.setColor(QPalette::WindowText, Qt::white);
    panelFoot_->setPalette(colours);
    auto* row = new QHBoxLayout(panelFoot_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    panelLogo_ = FootPanel(panelFoot_, "PanelLogo", 49);
    panelLogo_->setText("Nimbrosa");
    panelReadOnly_ = FootPanel(panelFoot_, "PanelReadOnly", 60);
    panelReadOnly_->hide();
    panelModified_ = FootPanel(panelFoot_, "PanelModified", 60);
    panelMouse_ = FootPanel(panelFoot_, "PanelMouse", 60);
    panelBounds_ = FootPanel(panelFoot_, "PanelBounds", 0);
    for (QLabel* panel : {panelLogo_, panelReadOnly_, panelModified_, panelMouse_})
        row->addWidget(panel);
    row->addWidget(panelBounds_, 1);
}

void TFormFormula::ApplyTexts()
{
    setWindowTitle(LangText("2000", "Képlet szerkesztő"));
    panelReadOnly_->setText(LangText("2001", "Írásvédett"));
    ApplyCommandTexts();
    Item("mmClearRecent")->setText(LangText("2169", "&Lista törlése"));
    palette_->SetHints({
        LangText("2011", "Kijelölés"), LangText("2012", "Határoló elem"), LangText("2013", "Szöveg"),
        LangText("2014", "Görög írásjelek"), LangText("2015", "Saját elemek"), LangText("2016", "Szumma jel"),
        LangText("2017", "Gyökjel"), LangText("2018", "Integráljel"), LangText("2019", "Nyitó zárójel"),
        LangText("2020", "Záró zárójel"), LangText("2021", "Nyitó szögletes zárójel"),
        LangText("2022", "Záró szögletes zárójel"), LangText("2023", "Nyitó kapcsos zárójel"),
        LangText("2024", "Záró kapcsos zárójel"), LangText("2025", "Vízszintes vonal"),
        LangText("2026", "Függőleges vonal"),
    });
    FitPanelTo(panelLogo_, panelLogo_->text());
    FitPanelTo(panelReadOnly_, panelReadOnly_->text());
    FitPanelTo(panelModified_, LangText("2002", "Módosult"));
    FitPanelTo(panelMouse_, kWidestMousePosition);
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
            if (helpFile_.isEmpty() && QFileInfo::exists(start_.ProgramFolder + base + ending))
                helpFile_ = start_.ProgramFolder + base + ending;
        }
    }
    Item("mmContents")->setVisible(!helpFile_.isEmpty());
}

void TFormFormula::OpenHelpPage()
{
    if (dialogs_.OpenHelp(QUrl::fromLocalFile(helpFile_).toString() + "#FormulaEditor"))
        return;
    const QString text = LangText("144", "A súgót egy program sem tudja megnyitni.|A súgó itt található: %s");
    ShowMessage(dialogs_, MessageKind::Error, WithFileName(text, helpFile_));
}

void TFormFormula::ConnectCommands()
{
    palette_->SetOnToolChosen([this](int tool) { tool_ = tool; });
    sheet_->SetMouseHandlers({
        [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) { imgWorkMouseDown(button, shift, x, y); },
        [this](int x, int y) { imgWorkMouseMove(x, y); },
        [this](int x, int y) { imgWorkMouseUp(x, y); },
        [this](int steps, QPoint at) { ZoomBy(steps, sheet_->mapTo(scrollBox_->viewport(), at)); },
    });
}

void TFormFormula::ShowModified(bool modified)
{
    panelModified_->setText(modified ? LangText("2002", "Módosult") : QString());
    // with nothing unsaved, a copy would only offer what is already in the file
    if (!modified && recovery_)
        recovery_->Drop();
}

void TFormFormula::UpdateCaption()
{
    QString caption = LangText("2000", "Képlet szerkesztő");
    // the host's formula has no file: the caption names it for what it is
    const QString shown = session_.Embedded() ? LangText("2003", "beépített képlet") : session_.FileName();
    if (!shown.isEmpty())
        caption += QString(" - [%1]").arg(shown);
    setWindowTitle(caption);
}

void TFormFormula::Redraw()
{
    if (start_.StartingUp)
        return;
    sheet_->InvalidateAll();
    UpdateStatus();
}

void TFormFormula::UpdateStatus()
{
    const int selIndex = formula_.SelIndex();
    if (selIndex >= 1) {
        const TFormulaItem* item = formula_.GetItem(selIndex - 1);
        if (!item) {
            panelBounds_->clear();
            return;
        }
        panelBounds_->setText(BoundsText(item->Rect) + "  : " + ItemDescription(formula_, *item));
    } else if (selIndex == 0) {
        // the members are known while they only move, so a group drag costs nothing per other item
        TRect bounds{};
        for (const int position : session_.SelectedMembers())
            bounds = UnionRect(bounds, formula_.GetItem(position)->Rect);
        const QString count = QString::number(session_.SelectedMembers().size());
        panelBounds_->setText(BoundsText(bounds) + "  : " + LangText("2005", "%d kijelölt elem").replace("%d", count));
    } else if (const std::optional<TRect> band = gestures_->DraggedBand()) {
        panelBounds_->setText(BoundsText(*band) + " : " + LangText("2006", "csoport kijelölés ..."));
    } else {
        panelBounds_->clear();
    }
}

void TFormFormula::UpdateToolButtons()
{
    palette_->SetKindEnabled(fkBound, !formula_.HasFrame());
    palette_->SetKindEnabled(fkUser, !signs_.empty());
}

void TFormFormula::ResetTool()
{
    palette_->ResetTool();
    tool_ = TToolPalette::kSelectTool;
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
    formula_.SetGridVisible(Item("mmViewGrid")->isChecked());
    Redraw();
}
