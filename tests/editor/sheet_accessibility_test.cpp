// What a screen reader hears of the work sheet: its name, and as its description the formula read
// aloud, asked for again only after a change.
#include "editor/spoken_formula.h"
#include "sheet_editing_fixture.h"

#include <QAccessible>

namespace {

QString Heard(QWidget* widget, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

TEST(SheetAccessibility, IsANamedCanvasDescribedAfreshOnlyAfterAChange)
{
    ResetLanguageState();
    TWorkSheet sheet(nullptr);
    sheet.SetSheetSize(100, 80);
    int asked = 0;
    sheet.SetDescriber([&] { return QString("reading %1").arg(++asked); });
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&sheet)->role(), QAccessible::Canvas);
    EXPECT_EQ(Heard(&sheet, QAccessible::Name), "Munkalap");
    EXPECT_EQ(Heard(&sheet, QAccessible::Description), "reading 1");
    sheet.Picture();
    EXPECT_EQ(Heard(&sheet, QAccessible::Description), "reading 1");
    // a rubber band dragged over the formula changes nothing it says
    sheet.SetRubberBand(TRect{5, 5, 30, 30});
    sheet.SetRubberBand(TRect{5, 5, 40, 35});
    sheet.SetRubberBand(std::nullopt);
    EXPECT_EQ(Heard(&sheet, QAccessible::Description), "reading 1");
    sheet.Invalidate({10, 10, 20, 20});
    EXPECT_EQ(Heard(&sheet, QAccessible::Description), "reading 2");
    sheet.InvalidateAll();
    EXPECT_EQ(Heard(&sheet, QAccessible::Description), "reading 3");
    EXPECT_EQ(asked, 3);
}

using SheetHeard = SheetEditingTest;

// Every change a user makes is heard: placing and typing, selecting, deleting, undoing; the
// selected items are read first.
TEST_F(SheetHeard, TheDescriptionFollowsEachChangeOfTheFormula)
{
    StartEditing([](TEditorSettings& settings) { settings.ConfirmDel = false; });
    const auto description = [this] { return Heard(&Sheet(), QAccessible::Description); };
    EXPECT_EQ(Heard(&Sheet(), QAccessible::Name), "Munkalap");
    EXPECT_EQ(description(), "Üres");
    Place("tbText", 20, 30);
    Type("x");
    EXPECT_EQ(description(), "Kijelölve: x.");
    Place("tbText", 80, 30);
    Type("y");
    Click(200, 150);  // on no item: the selection goes
    EXPECT_EQ(Formula().SelIndex(), -1);
    const QString whole = description();
    EXPECT_TRUE(whole.startsWith("x ") && whole.endsWith(" y")) << whole.toStdString();
    Click(82, 32);
    EXPECT_EQ(description(), "Kijelölve: y. Képlet: " + whole);
    Key(Qt::Key_Delete);
    EXPECT_EQ(description(), "x");
    Click(22, 32);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Formula().ItemCount(), 0);
    EXPECT_EQ(description(), "Üres");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Formula().ItemCount(), 1);
    EXPECT_EQ(description(), "Kijelölve: x.");
}

}  // namespace
