// The window itself: its parts, menus, texts, caption, status bar and enabling rules.
#include "editor/form_formula.h"

#include "editor/item_description.h"
#include "editor/messages.h"
#include "editor/recovery_keeper.h"
#include "editor/status_panel.h"
#include "editor/tool_palette.h"
#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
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

QAction* AddItem(QMenu* menu, const char* name, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QAction* AddSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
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
    ConnectUndo();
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

void TFormFormula::BuildMenus()
{
    QMenuBar* bar = menuBar();
    const auto topMenu = [bar](const char* name) {
        QMenu* menu = bar->addMenu(QString());
        menu->setObjectName(name);
        return menu;
    };
    TMainMenuItems& m = menu_;
    m.mmFile = topMenu("mmFile");
    m.mmNew = AddItem(m.mmFile, "mmNew", QKeySequence("Ctrl+N"));
    m.mmOpen = AddItem(m.mmFile, "mmOpen", QKeySequence("Ctrl+O"));
    BuildRecentMenu();
    m.mmSave = AddItem(m.mmFile, "mmSave", QKeySequence("Ctrl+S"));
    m.mmSaveAs = AddItem(m.mmFile, "mmSaveAs", QKeySequence("Ctrl+Shift+S"));
    m.N3 = AddSeparator(m.mmFile, "N3");
    m.mmExport = AddItem(m.mmFile, "mmExport", QKeySequence("Ctrl+E"));
    m.N1 = AddSeparator(m.mmFile, "N1");
    m.mmApply = AddItem(m.mmFile, "mmApply");
    m.mmApply->setVisible(false);
    m.mmExit = AddItem(m.mmFile, "mmExit");
    m.mmEdit = topMenu("mmEdit");
    m.mmUndo = AddItem(m.mmEdit, "mmUndo", QKeySequence::Undo);
    m.mmRedo = AddItem(m.mmEdit, "mmRedo");
    m.mmRedo->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    AddSeparator(m.mmEdit, "N10");
    m.mmSelectAll = AddItem(m.mmEdit, "mmSelectAll", QKeySequence("Ctrl+A"));
    AddSeparator(m.mmEdit, "N8");
    m.mmCut = AddItem(m.mmEdit, "mmCut", QKeySequence("Ctrl+X"));
    m.mmCopy = AddItem(m.mmEdit, "mmCopy", QKeySequence("Ctrl+C"));
    m.mmCopyPicture = AddItem(m.mmEdit, "mmCopyPicture", QKeySequence("Ctrl+Shift+C"));
    m.mmPaste = AddItem(m.mmEdit, "mmPaste", QKeySequence("Ctrl+V"));
    m.mmDuplicate = AddItem(m.mmEdit, "mmDuplicate", QKeySequence("Ctrl+D"));
    m.mmTexInput = AddItem(m.mmEdit, "mmTexInput", QKeySequence("Ctrl+T"));
    AddSeparator(m.mmEdit, "N4");
    m.mmDelete = AddItem(m.mmEdit, "mmDelete", QKeySequence(Qt::Key_Delete));
    AddSeparator(m.mmEdit, "N2");
    m.mmSendToBack = AddItem(m.mmEdit, "mmSendToBack");
    m.mmBringToFront = AddItem(m.mmEdit, "mmBringToFront");
    m.mmProperty = topMenu("mmProperty");
    m.mmItemProp = AddItem(m.mmProperty, "mmItemProp", QKeySequence("Ctrl+Return"));
    m.mmEditorProp = AddItem(m.mmProperty, "mmEditorProp");
    m.mmTools = topMenu("mmTools");
    m.mmSetFrameSize = AddItem(m.mmTools, "mmSetFrameSize");
    m.mmRender = AddItem(m.mmTools, "mmRender");
    m.mmView = topMenu("mmView");
    m.mmViewTools = AddItem(m.mmView, "mmViewTools");
    m.mmViewGrid = AddItem(m.mmView, "mmViewGrid");
    m.mmViewStatus = AddItem(m.mmView, "mmViewStatus");
    for (QAction* item : {m.mmViewTools, m.mmViewGrid, m.mmViewStatus}) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    AddSeparator(m.mmView, "N11");
    m.mmZoomIn = AddItem(m.mmView, "mmZoomIn");
    m.mmZoomIn->setShortcuts({QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")});
    m.mmZoomOut = AddItem(m.mmView, "mmZoomOut", QKeySequence("Ctrl+-"));
    m.mmZoomReset = AddItem(m.mmView, "mmZoomReset", QKeySequence("Ctrl+0"));
    m.mmViewExactPixels = AddItem(m.mmView, "mmViewExactPixels");
    m.mmViewExactPixels->setCheckable(true);
    m.mmHelp = topMenu("mmHelp");
    m.mmAbout = AddItem(m.mmHelp, "mmAbout");
    m.mmContents = AddItem(m.mmHelp, "mmContents", QKeySequence(Qt::Key_F1));
    for (QMenu* menu : {m.mmFile, m.mmEdit, m.mmView, m.mmProperty, m.mmTools})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            session_.NoteSelectionBefore();
            UpdateMenu(menu);
        });
}

void TFormFormula::BuildPopupMenu()
{
    TPopupMenuItems& p = popup_;
    p.PopupMenu1 = new QMenu(this);
    p.PopupMenu1->setObjectName("PopupMenu1");
    p.pmSelectAll = AddItem(p.PopupMenu1, "pmSelectAll");
    AddSeparator(p.PopupMenu1, "N9");
    p.pmCut = AddItem(p.PopupMenu1, "pmCut");
    p.pmCopy = AddItem(p.PopupMenu1, "pmCopy");
    p.pmPaste = AddItem(p.PopupMenu1, "pmPaste");
    p.pmDuplicate = AddItem(p.PopupMenu1, "pmDuplicate");
    p.pmDelete = AddItem(p.PopupMenu1, "pmDelete");
    AddSeparator(p.PopupMenu1, "N7");
    p.pmBringToFront = AddItem(p.PopupMenu1, "pmBringToFront");
    p.pmSendToBack = AddItem(p.PopupMenu1, "pmSendToBack");
    AddSeparator(p.PopupMenu1, "N6");
    p.pmProperty = AddItem(p.PopupMenu1, "pmProperty");
}

void TFormFormula::ApplyTexts()
{
    const TMainMenuItems& m = menu_;
    setWindowTitle(LangText("2000", "Képlet szerkesztő"));
    panelReadOnly_->setText(LangText("2001", "Írásvédett"));
    struct MenuText {
        QMenu* Menu;
        const char* Key;
        const char* Default;
    };
    for (const MenuText& t : {MenuText{m.mmFile, "2100", "&Fájl"}, MenuText{m.mmRecent, "2109", "&Legutóbbi fájlok"},
                              MenuText{m.mmEdit, "2110", "S&zerkesztés"},
                              MenuText{m.mmProperty, "2130", "&Tulajdonságok"}, MenuText{m.mmTools, "2140", "&Eszközök"},
                              MenuText{m.mmView, "2150", "&Nézet"}, MenuText{m.mmHelp, "2160", "&Súgó"}})
        t.Menu->setTitle(LangText(t.Key, t.Default));
    struct ItemText {
        QAction* Item;
        const char* Key;
        const char* Default;
    };
    const ItemText items[] = {
        {m.mmNew, "2101", "&Új"},
        {m.mmOpen, "2102", "&Megnyitás..."},
        {m.mmClearRecent, "2169", "&Lista törlése"},
        {m.mmSave, "2103", "M&entés"},
        {m.mmSaveAs, "2104", "Menté&s másként..."},
        {m.mmExport, "2105", "E&xport..."},
        {m.mmApply, "2106", "&Elfogadás és kilépés"},
        {m.mmExit, start_.Embedded ? "2108" : "2107", start_.Embedded ? "&Kilépés elfogadás nélkül" : "&Kilépés"},
        {m.mmSelectAll, "2111", "M&indet kijelöli"},
        {m.mmCut, "2112", "&Kivágás"},
        {m.mmCopy, "2113", "&Másolás"},
        {m.mmCopyPicture, "2168", "Másolás képként"},
        {m.mmPaste, "2114", "&Beillesztés"},
        {m.mmDuplicate, "2115", "&Duplikálás"},
        {m.mmTexInput, "2119", "Beírás Te&X-ként..."},
        {m.mmDelete, "2116", "Elem &törlése"},
        {m.mmSendToBack, "2117", "&Hátra küldés"},
        {m.mmBringToFront, "2118", "&Előre hozás"},
        {m.mmItemProp, "2131", "&Elem..."},
        {m.mmEditorProp, "2132", "&Szerkesztő..."},
        {m.mmSetFrameSize, "2141", "&Határoló elem méretezése"},
        {m.mmRender, "2142", "&Fésülés"},
        {m.mmViewTools, "2151", "&Eszköz paletta"},
        {m.mmViewGrid, "2152", "&Rácsozat"},
        {m.mmViewStatus, "2153", "Állapot kijelző"},
        {m.mmZoomIn, "2165", "Nagyítás"},
        {m.mmZoomOut, "2166", "Kicsinyítés"},
        {m.mmZoomReset, "2167", "Eredeti méret"},
        {m.mmViewExactPixels, "2154", "Pontos képpontok"},
        {m.mmAbout, "2161", "&Névjegy"},
        {m.mmContents, "2162", "&Leírás"},
    };
    for (const ItemText& t : items)
        t.Item->setText(LangText(t.Key, t.Default));
    const TPopupMenuItems& p = popup_;
    const std::pair<QAction*, QAction*> twins[] = {
        {p.pmSelectAll, m.mmSelectAll}, {p.pmCut, m.mmCut}, {p.pmCopy, m.mmCopy},
        {p.pmPaste, m.mmPaste}, {p.pmDuplicate, m.mmDuplicate}, {p.pmDelete, m.mmDelete},
        {p.pmBringToFront, m.mmBringToFront}, {p.pmSendToBack, m.mmSendToBack},
    };
    for (const auto& [popupItem, mainItem] : twins)
        popupItem->setText(mainItem->text());
    p.pmProperty->setText(m.mmProperty->title());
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
    menu_.mmContents->setVisible(!helpFile_.isEmpty());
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
    const TMainMenuItems& m = menu_;
    connect(m.mmNew, &QAction::triggered, this, &TFormFormula::mmNewClick);
    connect(m.mmOpen, &QAction::triggered, this, &TFormFormula::mmOpenClick);
    connect(m.mmSave, &QAction::triggered, this, &TFormFormula::mmSaveClick);
    connect(m.mmSaveAs, &QAction::triggered, this, &TFormFormula::SaveAsClick);
    connect(m.mmExport, &QAction::triggered, this, &TFormFormula::mmExportClick);
    connect(m.mmApply, &QAction::triggered, this, &TFormFormula::mmApplyClick);
    connect(m.mmExit, &QAction::triggered, this, &TFormFormula::mmExitClick);
    connect(m.mmViewTools, &QAction::triggered, this, [this] { ToggleView(menu_.mmViewTools, palette_); });
    connect(m.mmViewStatus, &QAction::triggered, this, [this] { ToggleView(menu_.mmViewStatus, panelFoot_); });
    connect(m.mmViewGrid, &QAction::triggered, this, &TFormFormula::ToggleGrid);
    connect(m.mmAbout, &QAction::triggered, this, [this] { dialogs_.ShowAbout(); });
    connect(m.mmContents, &QAction::triggered, this, &TFormFormula::OpenHelpPage);
    palette_->SetOnToolChosen([this](int tool) { tool_ = tool; });
    ConnectEditCommands();
    ConnectZoom();
    ConnectPropertyCommands();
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
    } else if (RubberBandDragged()) {
        panelBounds_->setText(BoundsText(rubberRect_) + " : " + LangText("2006", "csoport kijelölés ..."));
    } else {
        panelBounds_->clear();
    }
}

void TFormFormula::UpdateToolButtons()
{
    palette_->SetKindEnabled(fkBound, !formula_.HasFrame());
    palette_->SetKindEnabled(fkUser, !signs_.empty());
}

void TFormFormula::UpdateAllMenus()
{
    for (QMenu* menu : {menu_.mmFile, menu_.mmEdit, menu_.mmView, menu_.mmProperty, menu_.mmTools})
        UpdateMenu(menu);
}

void TFormFormula::UpdateMenu(QMenu* menu)
{
    const TMainMenuItems& m = menu_;
    const int n = formula_.ItemCount();
    const int s = formula_.SelectedCount();
    const int selIndex = formula_.SelIndex();
    if (menu == m.mmFile) {
        // a formula that has no name was never saved: Save asks for a name, as Save as does
        m.mmSave->setEnabled(n > 0 && (session_.IsModified() || session_.FileName().isEmpty()) && !session_.ReadOnly());
        m.mmSaveAs->setEnabled(n > 0);
        m.mmRecent->setEnabled(!settings_.RecentFiles.empty());
        m.mmExport->setEnabled(n > 0);
    } else if (menu == m.mmEdit) {
        m.mmSelectAll->setEnabled(n > 0 && s < n);
        for (QAction* item : {m.mmCut, m.mmCopy, m.mmDuplicate, m.mmDelete})
            item->setEnabled(selIndex >= 0);
        m.mmPaste->setEnabled(formula_.CanPaste());
        m.mmCopyPicture->setEnabled(n > 0);
        m.mmSendToBack->setEnabled(n > 1 && s == 1);
        m.mmBringToFront->setEnabled(n > 1 && s == 1);
    } else if (menu == m.mmView) {
        // an opened file brings its own grid setting
        m.mmViewGrid->setChecked(formula_.GridVisible());
    } else if (menu == m.mmProperty) {
        m.mmItemProp->setEnabled(selIndex >= 0);
    } else if (menu == m.mmTools) {
        m.mmSetFrameSize->setEnabled(formula_.HasFrame());
        m.mmRender->setEnabled(n > 0);
    }
}

void TFormFormula::ResetTool()
{
    palette_->ResetTool();
    tool_ = TToolPalette::kSelectTool;
}

void TFormFormula::ToggleView(QAction* item, QWidget* part)
{
    part->setVisible(item->isChecked());
    // The layout would hand out the freed room only later; the sheet needs the new area now.
    centralWidget()->layout()->activate();
    AutosizeSheet();
}

void TFormFormula::ToggleGrid()
{
    formula_.SetGridVisible(menu_.mmViewGrid->isChecked());
    Redraw();
}
