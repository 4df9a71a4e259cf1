// The editor window: start-up, caption, status bar, menu enabling, tool buttons and views.
#include "editor/work_sheet.h"
#include "editor_window_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

#include <set>
#include <vector>

namespace {

// Red is the low byte of a colour value.
constexpr ColorValue kRed = 0x000000FF;

// Right and Bottom are outside the area: {20, 30, 80, 40} covers columns 20 to 79 and rows 30 to
// 39. One matching pixel is enough, and an empty area gives false.
bool HasPixelOf(const TBitmap& picture, const TRect& area, ColorValue color)
{
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (picture.Pixel(x, y) == color)
                return true;
        }
    }
    return false;
}

class EditorWindow : public EditorWindowTest {
protected:
    // Looked up on each call, so it belongs to the current window even in tests that start the
    // window more than once.
    QScrollArea& Area() { return *Window().findChild<QScrollArea*>("ScrollBox1"); }

    // With automatic sizing the sheet fills the scrolling area but for a small margin.
    void ExpectSheetFollowsArea()
    {
        // The new sizes reach the scrolling area and the sheet through events, so these are
        // handled before anything is measured.
        QCoreApplication::processEvents();
        EXPECT_FALSE(Area().horizontalScrollBar()->isVisible());
        EXPECT_FALSE(Area().verticalScrollBar()->isVisible());
        // The sheet is 4 pixels short of the visible area in both directions: a viewport 400 wide
        // gives a sheet of 396.
        EXPECT_EQ(Window().Sheet().SheetWidth(), Area().viewport()->width() - 4);
        EXPECT_EQ(Window().Sheet().SheetHeight(), Area().viewport()->height() - 4);
    }
};

TEST_F(EditorWindow, FirstRunStartsWithTheDefaultsAndANewFormula)
{
    TFormFormula& window = Start();

    EXPECT_EQ(window.Settings(), DefaultEditorSettings(start_.ProgramFolder));
    ExpectSheetFollowsArea();
    const TmFormula& formula = window.Formula();
    EXPECT_EQ(formula.Gridx(), 10);
    EXPECT_EQ(formula.Gridy(), 10);
    EXPECT_TRUE(formula.GridVisible());
    EXPECT_EQ(formula.GridMode(), gridDot);
    EXPECT_FALSE(formula.SnapToGrid());
    EXPECT_TRUE(Action("mmViewGrid")->isChecked());
    const TBitmap& picture = window.Sheet().Picture();
    // With a spacing of 10, the point 10,10 lies on a grid dot and 15,15 midway between dots.
    // Equal colours would mean that no grid was drawn.
    EXPECT_NE(picture.Pixel(10, 10), picture.Pixel(15, 15)) << "a grid dot every 10 pixels";
    EXPECT_EQ(formula.ItemCount(), 0);
    EXPECT_EQ(window.windowTitle(), "Képlet szerkesztő");
    EXPECT_FALSE(window.Session().IsModified());
    EXPECT_EQ(PanelText("PanelModified"), "");
    EXPECT_FALSE(PanelShown("PanelReadOnly"));
    // -1 stands for no tool chosen.
    EXPECT_EQ(window.Tool(), -1);
    EXPECT_TRUE(ToolEnabled("tbBound"));
}

TEST_F(EditorWindow, TheUserSignToolIsEnabledExactlyWhenTheLibraryIsBesideTheProgram)
{
    // The case without a library has to come first, since an installed one stays in the program
    // folder for the next start.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "with LIB/Alap.Tlb" : "without a library");
        if (installed)
            InstallLibrary();
        TFormFormula& window = Start();
        EXPECT_EQ(ToolEnabled("tbUser"), installed);
        EXPECT_EQ(window.Signs().empty(), !installed);
    }
}

TEST_F(EditorWindow, TheStartFileIsOpenedAndDrawn)
{
    TmFormula formula;
    // The line is red so that it can be told from the grid dots in the same area.
    AddItem(formula, fkHLine, {20, 30, 80, 40}, kRed);
    WriteFormulaFile(File("start.frm"), formula);
    start_.StartFile = File("start.frm");

    TFormFormula& window = Start();

    EXPECT_EQ(window.Formula().ItemCount(), 1);
    EXPECT_EQ(window.windowTitle(), "Képlet szerkesztő - [" + File("start.frm") + "]");
    EXPECT_TRUE(HasPixelOf(window.Sheet().Picture(), {20, 30, 80, 40}, kRed));
    EXPECT_FALSE(window.Session().IsModified());
}

// A start file that is not loaded leaves a new formula: its name must not stay the target of Save.
TEST_F(EditorWindow, AStartFileThatIsNotLoadedLeavesANewUnnamedFormula)
{
    struct Case {
        const char* Name;
        bool ReadOnly;
        bool TooLarge;  // larger than any text the editor reads
        int Answer;     // to the read-only question; 0 when none is asked
        bool Loaded;
    };
    const Case cases[] = {
        {"read-only, declined", true, false, kResultNo, false},
        {"read-only, accepted", true, false, kResultYes, true},
        {"too large to read", false, true, 0, false},
        {"writable", false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has a file of its own, so one made read-only or too large does not get in the
        // way of the next.
        const QString name = CaseFile(c.Name, ".frm");
        WriteSimpleFormulaFile(name);
        // One byte over the limit is the smallest size that must be refused.
        if (c.TooLarge)
            std::filesystem::resize_file(PathOf(name), kMaxTextFileBytes + 1);  // sparse: no disk space
        if (c.ReadOnly)
            MakeReadOnly(name);
        // The question comes while Start() is running, so its answer has to be waiting beforehand.
        // A case with 0 expects no question.
        if (c.Answer != 0)
            dialogs_.AnswerMessage(c.Answer);
        QString captionWhileAsked;
        // Runs while the question is open, before Start() has returned. That is why it asks for
        // Window() and not for the reference that is set only afterwards.
        dialogs_.WhileAsking([this, &captionWhileAsked] { captionWhileAsked = Window().windowTitle(); });
        start_.StartFile = name;

        TFormFormula& window = Start();

        if (c.Answer != 0) {
            EXPECT_EQ(captionWhileAsked, "Képlet szerkesztő") << "the file is named only once it is loaded";
        }

        // The simple formula has one item, so the count tells a loaded file from the new, empty
        // formula.
        EXPECT_EQ(window.Formula().ItemCount(), c.Loaded ? 1 : 0);
        EXPECT_EQ(Window().Session().FileName(), c.Loaded ? name : QString());
        EXPECT_EQ(window.windowTitle(), c.Loaded ? "Képlet szerkesztő - [" + name + "]" : "Képlet szerkesztő");
        // Declining a read-only file must leave no trace of it: the panel shows only when such a
        // file was in fact loaded.
        EXPECT_EQ(PanelShown("PanelReadOnly"), c.Loaded && c.ReadOnly);
    }
}

TEST_F(EditorWindow, StatusBarDescribesTheSelection)
{
    struct Case {
        const char* Name;
        void (*Build)(TmFormula&);
        const char* Expected;
    };
    // The panel gives left, top, right and bottom, then the size: 10,20-40,45 is 40 - 10 = 30 wide
    // and 45 - 20 = 25 high.
    const Case cases[] = {
        {"a text item",
         [](TmFormula& f) {
             AddItem(f, fkText, {10, 20, 40, 45}, kColorBlack, "x+1");
             f.SetSelIndex(1);
         },
         " (10,20-40,45) [30 X 25]  : x+1"},
        {"a text item in the code page",
         [](TmFormula& f) {
             // The item holds bytes of the Central European code page, where F5 is ő and E9 is é.
             // The panel has to convert them, as read as Latin-1 the first would be õ.
             AddItem(f, fkText, {0, 0, 10, 10}, kColorBlack, "\xF5\xE9");
             f.SetSelIndex(1);
         },
         " (0,0-10,10) [10 X 10]  : őé"},
        {"an integral sign after a text",
         [](TmFormula& f) {
             AddItem(f, fkText, {10, 20, 40, 45}, kColorBlack, "x+1");
             AddItem(f, fkInt, {5, 6, 25, 46});
             // SetSelIndex counts from 1, so 2 selects the integral sign, while GetItem counts
             // from 0.
             f.SetSelIndex(2);
         },
         " (5,6-25,46) [20 X 40]  : integráljel"},
        {"a group of three of four items",
         [](TmFormula& f) {
             // The first, second and fourth items are selected and the one at 200,200 is not. The
             // smallest left and top of the three are 0,0 and the largest right and bottom 100,50,
             // so the panel shows 100 X 50. Had the third been counted, it would reach to 220,220.
             for (const TRect& r :
                  {TRect{0, 0, 30, 20}, TRect{40, 10, 100, 50}, TRect{200, 200, 220, 220}, TRect{20, 5, 60, 30}})
                 AddItem(f, fkHLine, r).Selected = r.Left < 200;
             // 0 means that no single item is the selected one. The group is then known by the
             // items' own Selected marks.
             f.SetSelIndex(0);
         },
         " (0,0-100,50) [100 X 50]  : 3 kijelölt elem"},
        {"nothing selected",
         [](TmFormula& f) {
             // An item is there but not selected, so the empty text comes from the selection and
             // not from an empty formula.
             AddItem(f, fkHLine, {0, 0, 30, 20});
         },
         ""},
    };
    TFormFormula& window = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        window.Formula().Clear();
        c.Build(window.Formula());
        // The formula is changed directly, without the window taking part, so the panel is brought
        // up to date by hand.
        window.Redraw();
        EXPECT_EQ(PanelText("PanelBounds"), QString::fromUtf8(c.Expected));
    }
}

// A text shows as drawn, so Greek in the Symbol encoding shows as Greek letters.
TEST_F(EditorWindow, TheStatusBarNamesASelectedItemByItsKindOrShowsItsText)
{
    struct Case {
        const char* Name;
        TFormulaKind Kind;
        const char* Text;  // bytes, as the item holds them
        int FontIndex;     // 0 Times New Roman, 1 Symbol; -1 for the kind's own
        const char* Expected;
    };
    // The font decides how the letters are shown, not the kind: Greek letters set to font 0 stay
    // Latin, and a plain text in font 1 turns Greek. A text with no characters falls back to the
    // name of its kind.
    const Case cases[] = {
        {"a root sign", fkSqr, "", -1, "gyökjel"},
        {"a closing square bracket", fkClose2, "", -1, "záró szögletes zárójel"},
        {"a horizontal line", fkHLine, "", -1, "vízszintes vonal"},
        {"the frame", fkBound, "", -1, "határoló keret"},
        {"Greek letters", fkSymbol, "abS+p", -1, "αβΣ+π"},
        {"Greek letters in another font", fkSymbol, "ab", 0, "ab"},
        {"a text in the font Symbol", fkText, "W", 1, "Ω"},
        {"an empty text", fkText, "", -1, "szöveg"},
        {"empty Greek letters", fkSymbol, "", -1, "görög szöveg"},
        {"a user sign without a sign", fkUser, "", -1, "saját jel"},
        {"a kind that no tool makes", fkReserved11, "", -1, "ismeretlen elem (#11)"},
    };
    TFormFormula& window = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        window.Formula().Clear();
        // The font can be set only once the item exists, because AddItem picks the kind's own. The
        // case with -1 keeps that one.
        TFormulaItem& item = AddItem(window.Formula(), c.Kind, {10, 20, 40, 45}, kColorBlack, c.Text);
        if (c.FontIndex >= 0)
            item.FontIndex = c.FontIndex;
        window.Formula().SetSelIndex(1);
        window.Redraw();
        EXPECT_EQ(PanelText("PanelBounds"), " (10,20-40,45) [30 X 25]  : " + QString::fromUtf8(c.Expected));
    }
    // A user sign needs a sign object, which the table cannot hold, so it has its own steps. The
    // earlier case covers an item without one.
    window.Formula().Clear();
    TFormulaItem& sign = AddItem(window.Formula(), fkUser, {10, 20, 40, 45});
    // The item owns its sign, which goes when the formula is cleared. The name holds code page
    // bytes like any text: ED is í.
    sign.Sign = std::make_unique<TLibItem>();
    sign.Sign->Name = "ny\xEDl";
    window.Formula().SetSelIndex(1);
    window.Redraw();
    EXPECT_EQ(PanelText("PanelBounds"), QString::fromUtf8(" (10,20-40,45) [30 X 25]  : saját jel: nyíl"));
}

TEST_F(EditorWindow, TheWindowsTextsShareOneFontAndEveryPanelShowsItsTextWhole)
{
    struct Case {
        const char* Name;
        const char* LanguageFile;  // empty for the built-in texts
    };
    const Case cases[] = {
        {"built-in texts", ""},
        {"longer texts of a language file", "2001=Csak olvashato fajl\r\n2002=Modositva, meg nincs mentve\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The language file has to be in place before Start(), so that the panels are laid out for
        // its longer texts.
        UseLanguageFile(c.LanguageFile);
        TFormFormula& window = Start();
        // The modified mark and a long pair of negative coordinates are put in, since an empty or
        // short text would fit into a panel that is too narrow.
        window.Session().MarkUnsaved();
        window.findChild<QLabel*>("PanelMouse")->setText("-1600:-1200");

        const QFontInfo font(window.font());
        std::vector<QWidget*> parts = {window.menuBar()};
        // findChildren searches at every depth, so submenus are checked along with the menus of
        // the bar.
        for (QMenu* menu : window.findChildren<QMenu*>())
            parts.push_back(menu);
        for (QLabel* panel : window.findChild<QWidget*>("PanelFoot")->findChildren<QLabel*>())
            parts.push_back(panel);
        for (QWidget* part : parts) {
            SCOPED_TRACE(part->metaObject()->className());
            // QFontInfo tells the font really used after matching, so two requests that end in the
            // same font count as equal.
            const QFontInfo info(part->font());
            EXPECT_EQ(info.family(), font.family());
            EXPECT_EQ(info.pixelSize(), font.pixelSize());
        }
        for (const char* name : {"PanelLogo", "PanelReadOnly", "PanelModified", "PanelMouse"}) {
            const QLabel* panel = window.findChild<QLabel*>(name);
            // The size hint is the width that the current text needs, so a panel at least that
            // wide shows it whole.
            EXPECT_GE(panel->width(), panel->sizeHint().width()) << name << " cuts off " << panel->text().toStdString();
        }
        EXPECT_EQ(PanelText("PanelLogo"), "Nimbrosa");
    }
}

TEST_F(EditorWindow, ModifiedMarkShowsInTheStatusBar)
{
    TFormFormula& window = Start();
    // There is no redraw in between: the panel has to follow the session's state by itself.
    window.Session().MarkUnsaved();
    EXPECT_EQ(PanelText("PanelModified"), "Módosult");
    window.Session().MarkSaved();
    EXPECT_EQ(PanelText("PanelModified"), "");
}

TEST_F(EditorWindow, MenusEnableTheirItemsWhenTheyOpen)
{
    struct Case {
        const char* Name;
        int Items;
        // Counted from 0, so 1 is added where a single one is handed to SetSelIndex.
        std::vector<int> Selected;  // positions; more than one makes a group
        bool Frame, Named, ReadOnly, Modified, Copied;
        std::set<std::string> Enabled;  // of the items with an enabling rule
    };
    // Save depends on several states at once. An unnamed formula with an item can be saved even
    // when unmodified, a named one only when modified, and a read-only one not at all. Changing
    // the order needs a selected item and another one left unselected, so it is off when both of
    // two are selected. Select all is off once everything is selected.
    const Case cases[] = {
        {"empty", 0, {}, false, false, false, false, false, {}},
        {"empty with items copied", 0, {}, false, false, false, false, true, {"mmPaste"}},
        {"one of two selected, named and modified",
         2,
         {0},
         false,
         true,
         false,
         true,
         false,
         {"mmSave", "mmSaveAs", "mmExport", "mmSelectAll", "mmCut", "mmCopy", "mmDuplicate", "mmDelete", "mmSendToBack",
          "mmBringToFront", "mmItemProp", "mmRender"}},
        {"both of two selected, unnamed",
         2,
         {0, 1},
         false,
         false,
         false,
         true,
         false,
         {"mmSave", "mmSaveAs", "mmExport", "mmCut", "mmCopy", "mmDuplicate", "mmDelete", "mmItemProp", "mmRender"}},
        {"one item, unnamed and unmodified",
         1,
         {},
         false,
         false,
         false,
         false,
         false,
         {"mmSave", "mmSaveAs", "mmExport", "mmSelectAll", "mmRender"}},
        {"the only item selected, named, unmodified",
         1,
         {0},
         false,
         true,
         false,
         false,
         false,
         {"mmSaveAs", "mmExport", "mmCut", "mmCopy", "mmDuplicate", "mmDelete", "mmItemProp", "mmRender"}},
        {"a frame and an item, read-only and modified",
         1,
         {},
         true,
         true,
         true,
         true,
         false,
         {"mmSaveAs", "mmExport", "mmSelectAll", "mmSetFrameSize", "mmRender"}},
    };
    const char* const ruled[] = {"mmSave",         "mmSaveAs",   "mmExport",       "mmSelectAll", "mmCut",
                                 "mmCopy",         "mmPaste",    "mmDuplicate",    "mmDelete",    "mmSendToBack",
                                 "mmBringToFront", "mmItemProp", "mmSetFrameSize", "mmRender"};
    const char* const always[] = {"mmNew", "mmOpen", "mmExit", "mmEditorProp"};
    TFormFormula& window = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        window.mmNewClick();
        // Copied items are kept apart from the formula, so they are cleared separately. Otherwise
        // Paste could stay enabled from an earlier case.
        window.Formula().Buffer().clear();
        if (c.Named) {
            // c is a reference into the array, so the difference of the addresses is its index:
            // the third case gets case2.frm.
            const QString name = File(QString("case%1.frm").arg(&c - cases));
            WriteSimpleFormulaFile(name);
            if (c.ReadOnly) {
                MakeReadOnly(name);
                dialogs_.AnswerMessage(kResultYes);
            }
            ASSERT_EQ(window.LoadFormulaFile(name), TLoadResult::Loaded);
        }
        TmFormula& formula = window.Formula();
        // Loading is needed only for the name and the read-only state. The item that came with the
        // file is removed, so that the counts of the case hold.
        formula.Clear();
        for (int i = 0; i < c.Items; ++i)
            AddItem(formula, fkHLine, {i * 40, 0, i * 40 + 30, 10});
        // The frame comes on top of the counted items, so one item with a frame makes two in the
        // formula.
        if (c.Frame)
            AddItem(formula, fkBound, {0, 0, 200, 50});
        if (c.Selected.size() == 1) {
            formula.SetSelIndex(c.Selected[0] + 1);
        } else if (!c.Selected.empty()) {
            for (const int position : c.Selected)
                formula.GetItem(position)->Selected = true;
            formula.SetSelIndex(0);
        }
        if (c.Copied)
            formula.Buffer().push_back("%Item");
        if (c.Modified)
            window.Session().MarkUnsaved();

        // The rules are applied when a menu is about to open, so the signal is sent by hand.
        // Without it the items would keep the state of the previous case.
        for (QMenu* menu : {MenuNamed("mmFile"), MenuNamed("mmEdit"), MenuNamed("mmProperty"), MenuNamed("mmTools")})
            emit menu->aboutToShow();

        // Each ruled item is compared both ways, so one wrongly enabled fails just like one
        // wrongly disabled.
        for (const char* item : ruled)
            EXPECT_EQ(window.findChild<QAction*>(item)->isEnabled(), c.Enabled.contains(item)) << item;
        for (const char* item : always)
            EXPECT_TRUE(window.findChild<QAction*>(item)->isEnabled()) << item;
        // Nothing may be left unsaved, or the New at the top of the next case would ask a question
        // that has no answer waiting.
        window.Session().MarkSaved();
    }
}

TEST_F(EditorWindow, FrameToolIsDisabledWhileTheFormulaHasAFrame)
{
    TmFormula framed;
    AddItem(framed, fkBound, {0, 0, 100, 50});
    WriteFormulaFile(File("framed.frm"), framed);
    TFormFormula& window = Start();

    // The window starts without a frame, so the tool has to be switched off by loading the file,
    // and on again by New.
    ASSERT_EQ(window.LoadFormulaFile(File("framed.frm")), TLoadResult::Loaded);
    EXPECT_FALSE(ToolEnabled("tbBound"));
    window.mmNewClick();
    EXPECT_TRUE(ToolEnabled("tbBound"));
}

TEST_F(EditorWindow, EmbeddedModeOffersOnlyAcceptingAndLeaving)
{
    start_.SharedId = 7;
    start_.Embedded = true;
    dialogs_.AnswerMessage(kResultOk);  // no host made the blocks: the user is told at start
    TFormFormula& window = Start();

    for (const QAction* item : {Action("mmNew"), Action("mmOpen"), Action("mmSave"), Action("mmSaveAs"), Action("N3"),
                                Action("mmExport"), Action("N1")})
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();
    EXPECT_TRUE(Action("mmApply")->isVisible());
    EXPECT_EQ(Action("mmApply")->text(), "&Elfogadás és kilépés");
    EXPECT_EQ(Action("mmExit")->text(), "&Kilépés elfogadás nélkül");
    EXPECT_EQ(window.windowTitle(), "Képlet szerkesztő - [beépített képlet]");

    AddItem(window.Formula(), fkHLine, {0, 0, 30, 10});
    // In normal mode unsaved changes bring up a question. Here no answer is queued for one, and
    // the window must be gone at once.
    window.Session().MarkUnsaved();
    window.mmExitClick();
    EXPECT_FALSE(window.isVisible()) << "leaving without accepting asks nothing";
}

TEST_F(EditorWindow, NormalModeHidesAcceptingAndNamesTheExitPlainly)
{
    Start();
    EXPECT_FALSE(Action("mmApply")->isVisible());
    EXPECT_TRUE(Action("mmSave")->isVisible());
    EXPECT_EQ(Action("mmExit")->text(), "&Kilépés");
}

TEST_F(EditorWindow, SheetFollowsTheAreaWhenTheWindowOrItsPartsChange)
{
    TFormFormula& window = Start();
    // Taken before the first change, as the later checks are measured from this start.
    const int width = window.Sheet().SheetWidth();
    const int height = window.Sheet().SheetHeight();

    window.resize(window.width() + 100, window.height() + 60);
    ExpectSheetFollowsArea();
    // The margin around the sheet is fixed, so 100 pixels more for the window are exactly 100 more
    // for the sheet.
    EXPECT_EQ(window.Sheet().SheetWidth(), width + 100);
    EXPECT_EQ(window.Sheet().SheetHeight(), height + 60);

    Action("mmViewTools")->trigger();
    EXPECT_FALSE(Action("mmViewTools")->isChecked());
    ExpectSheetFollowsArea();
    // Hiding the tools gives their width to the sheet. How much that is depends on the style, so
    // only a gain is expected, and the same goes for the height of the status bar.
    EXPECT_GT(window.Sheet().SheetWidth(), width + 100);

    Action("mmViewStatus")->trigger();
    ExpectSheetFollowsArea();
    EXPECT_GT(window.Sheet().SheetHeight(), height + 60);
    EXPECT_FALSE(window.Session().IsModified());
}

TEST_F(EditorWindow, GridItemHidesTheGridWithoutMarkingAChange)
{
    TFormFormula& window = Start();
    Action("mmViewGrid")->trigger();

    EXPECT_FALSE(window.Formula().GridVisible());
    const TBitmap& picture = window.Sheet().Picture();
    // Both points now have the plain background, where the first start with a visible grid has
    // them differ.
    EXPECT_EQ(picture.Pixel(10, 10), picture.Pixel(15, 15));
    EXPECT_FALSE(window.Session().IsModified());
}

TEST_F(EditorWindow, HelpItemOpensTheHelpPageBesideTheProgram)
{
    // The case without the page comes first, since the written page stays in the folder. The
    // window is started again because the item must follow what is there at start-up.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "with a help page" : "without a help page");
        if (present)
            WriteBytes(start_.ProgramFolder + "tovira2.html", "<html></html>");
        Start();
        EXPECT_EQ(Action("mmContents")->isVisible(), present);
        if (present) {
            Action("mmContents")->trigger();
            // The part after # is appended to the finished address. Put into the path, it would be
            // escaped as a character of the file name and would not lead to a place within the
            // page.
            EXPECT_EQ(
                dialogs_.HelpUrls(),
                QStringList{QUrl::fromLocalFile(start_.ProgramFolder + "tovira2.html").toString() + "#FormulaEditor"});
        }
    }
    // The About item works on the last window started and needs no help page of its own.
    Action("mmAbout")->trigger();
    EXPECT_EQ(dialogs_.AboutCount(), 1);
}

}  // namespace
