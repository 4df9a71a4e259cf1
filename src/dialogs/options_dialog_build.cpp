// The editor options dialog's pages, their controls and their texts.
#include "dialogs/button_panel.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_font.h"
#include "dialogs/options_dialog.h"
#include "dialogs/shape.h"
#include "support/int_edit.h"
#include "support/lang_texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

constexpr QSize kClientSize(429, 156);
constexpr int kFieldHeight = 22;
constexpr int kPathRowTop = 32;
constexpr int kPathRowStep = 30;

// A number field up to maxValue (none for 0), with its shadow.
TIntEdit* NumberField(QWidget* parent, const char* name, const QRect& place, int32_t maxValue = 0)
{
    TIntEdit* field = FlatNumberField(parent, name, place);
    field->SetMaxValue(maxValue);
    AddFieldShadow(field);
    return field;
}

// Sets the text through whichever base class the control has. QAbstractButton covers the check
// boxes and radio buttons alike; a widget that is neither label nor button would only be resized.
void SetCaption(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    // The labels and check boxes are placed by their top left corner without a size, so each takes
    // its size from its caption here. A caption changed later needs the same call, or it may be
    // cut off.
    control->adjustSize();
}

// Three sliders on a white ground: the emblem of settings above the buttons.
QPixmap OptionsEmblem()
{
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // Drawn before antialiasing is switched on, so the one-pixel border stays sharp. With that
    // border the square covers pixels 2 to 37, which leaves two clear on each side.
    painter.drawRect(2, 2, 35, 35);
    painter.setRenderHint(QPainter::Antialiasing);
    // The knobs' x positions, one per row; each must stay between 8 and 31, the ends of the
    // groove.
    const int knobs[] = {12, 27, 18};
    for (int row = 0; row < 3; ++row) {
        const int y = 10 + 10 * row;
        // Set again in each row, because the knob of the row before left a thin black pen behind.
        painter.setPen(QPen(QColor(128, 128, 128), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(8, y, 31, y);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(0, 96, 128));
        painter.drawEllipse(QPoint(knobs[row], y), 3, 3);
    }
    return picture;
}

}  // namespace

// Builds the whole dialog once: the pages, their controls, the button panel, the texts and then
// the connections. The widgets belong to their Qt parents, and controls_ only points at them. Both
// callbacks must be set, since Browse and PanelBkColorClick call them without a test and an empty
// std::function throws. The host pointer is stored as given, so a host block must outlive its use
// by the colour dialog.
TFormOptions::TFormOptions(QWidget* owner, FolderChooser chooseFolder, BackgroundSetter setBackground,
                           const THostInfoBlock* host)
    : QDialog(owner), chooseFolder_(std::move(chooseFolder)), setBackground_(std::move(setBackground)), host_(host)
{
    setObjectName("FormOptions");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(ArialFont(11));
    setFixedSize(kClientSize);
    TOptionsControls& c = controls_;
    c.PageControl1 = new QTabWidget(this);
    c.PageControl1->setObjectName("PageControl1");
    c.PageControl1->setGeometry(0, 0, kClientSize.width() - TButtonPanel::kWidth, kClientSize.height());
    // Holds the addresses of the page pointers, so the loop fills controls_ itself before the
    // builders read it. The order here is the tab order, and ApplyTexts names the tabs by these
    // indices, so the two must change together.
    const std::pair<QWidget**, const char*> pages[] = {{&c.TabWorksheet, "TabWorksheet"},
                                                       {&c.TabPath, "TabPath"},
                                                       {&c.TabExport, "TabExport"},
                                                       {&c.TabConfirm, "TabConfirm"}};
    for (const auto& [page, name] : pages) {
        *page = new QWidget;
        (*page)->setObjectName(name);
        // addTab makes the tab widget the page's parent, which is why the page is created without
        // one.
        c.PageControl1->addTab(*page, QString());
    }
    BuildWorksheetPage(c.TabWorksheet);
    BuildPathPage(c.TabPath);
    BuildExportPage(c.TabExport);
    BuildConfirmPage(c.TabConfirm);
    // built after the pages, so that OK and Cancel come last in the tab order
    c.Panel1 = new TButtonPanel(this);
    c.Panel1->SetEdge(kClientSize.width(), kClientSize.height());
    c.Panel1->ShowEmblem(OptionsEmblem());
    // Has to follow all four builders, since it uses the controls they create without checking the
    // pointers.
    ApplyTexts();
    // toggled also fires when code changes the box, so loading the settings updates the rows as a
    // click does. It does not fire when the state stays the same; FormActivate covers that by
    // running the handler at each showing.
    connect(c.cbUseDefPath, &QCheckBox::toggled, this, [this] { cbUseDefPathClick(); });
    connect(c.btnBrowse1, &QPushButton::clicked, this, [this] {
        Browse(controls_.ePathFormula,
               LangText(QStringLiteral("2451"), QStringLiteral("Válassza ki a képletek útvonalát!")));
    });
    // Connected like the other two, though cbUseDefPathClick keeps this button disabled in either
    // state of the check box.
    connect(c.btnBrowse2, &QPushButton::clicked, this, [this] {
        Browse(controls_.ePathLibrary,
               LangText(QStringLiteral("2452"), QStringLiteral("Válassza ki a képletelemek útvonalát!")));
    });
    connect(c.btnBrowse3, &QPushButton::clicked, this, [this] {
        Browse(controls_.ePathExport,
               LangText(QStringLiteral("2453"), QStringLiteral("Válassza ki az export képek útvonalát!")));
    });
}

void TFormOptions::BuildWorksheetPage(QWidget* page)
{
    TOptionsControls& c = controls_;
    // The fields are created before their labels because PlacedLabel is handed the field; in the
    // other order it would get a null pointer. Creation order also sets the order in which Tab
    // visits the controls.
    c.ieWidth = NumberField(page, "ieWidth", {75, 6, 55, kFieldHeight}, 1600);
    c.ieHeight = NumberField(page, "ieHeight", {75, 34, 55, kFieldHeight}, 1200);
    c.LabelWidth = PlacedLabel(page, 8, 10, c.ieWidth);
    c.LabelHeight = PlacedLabel(page, 8, 38, c.ieHeight);
    c.cbAutoSize = PlacedControl<QCheckBox>(page, "cbAutoSize", 8, 62);
    c.PanelBkColor = new TShape(page, Qt::white, true);
    c.PanelBkColor->setObjectName("PanelBkColor");
    c.PanelBkColor->setGeometry(75, 86, 117, 30);
    c.PanelBkColor->setCursor(Qt::PointingHandCursor);
    // The colour panel is a plain shape, not a button. The dialog's eventFilter watches it and
    // opens the colour dialog when the left button is released inside it; without this line a
    // click would do nothing.
    c.PanelBkColor->installEventFilter(this);
    c.LabelBkColor = PlacedLabel(page, 8, 95, c.PanelBkColor);
    c.cbGridView = PlacedControl<QCheckBox>(page, "cbGridView", 200, 4);
    c.cbSnapToGrid = PlacedControl<QCheckBox>(page, "cbSnapToGrid", 200, 22);
    c.LabelGridMode = PlacedLabel(page, 200, 46);
    // Radio buttons with the same parent exclude each other, so these two form a group just by
    // sharing the page. Another radio button placed straight on this page would join them.
    c.rbGridDot = PlacedControl<QRadioButton>(page, "rbGridDot", 265, 44);
    c.rbGridLine = PlacedControl<QRadioButton>(page, "rbGridLine", 265, 62);
    // The grid steps pass no maximum, so the default 0 leaves them without an upper limit.
    c.ieGridX = NumberField(page, "ieGridX", {266, 88, 40, kFieldHeight});
    c.ieGridY = NumberField(page, "ieGridY", {328, 88, 38, kFieldHeight});
    c.LabelGridStep = PlacedLabel(page, 200, 92);
    c.LabelGridX = PlacedLabel(page, 252, 92, c.ieGridX);
    c.LabelGridY = PlacedLabel(page, 314, 92, c.ieGridY);
}

void TFormOptions::BuildPathPage(QWidget* page)
{
    TOptionsControls& c = controls_;
    c.cbUseDefPath = PlacedControl<QCheckBox>(page, "cbUseDefPath", 8, 6);
    // The four arrays run in parallel: index 0 is the formula row, 1 the library and 2 the export.
    // cbUseDefPathClick relies on the same numbers when it shows or hides PathShadows, so a
    // reordered row must be changed there too.
    const std::array<QLineEdit**, 3> fields = {&c.ePathFormula, &c.ePathLibrary, &c.ePathExport};
    const std::array<QPushButton**, 3> buttons = {&c.btnBrowse1, &c.btnBrowse2, &c.btnBrowse3};
    const std::array<const char*, 3> fieldNames = {"ePathFormula", "ePathLibrary", "ePathExport"};
    const std::array<const char*, 3> buttonNames = {"btnBrowse1", "btnBrowse2", "btnBrowse3"};
    QFont buttonFont = ItemNamedFont(QStringLiteral("MS Sans Serif"), 13, true);
    for (size_t row = 0; row < 3; ++row) {
        // The rows start at 32, 62 and 92; with fields 22 high this leaves 8 between them.
        const int top = kPathRowTop + kPathRowStep * static_cast<int>(row);
        auto* field = new QLineEdit(page);
        field->setObjectName(fieldNames[row]);
        field->setGeometry(85, top, 250, kFieldHeight);
        auto* button = new QPushButton(QStringLiteral("..."), page);
        button->setObjectName(buttonNames[row]);
        // "..." would be read out as dots
        button->setAccessibleName(LangText(QStringLiteral("2906"), QStringLiteral("Tallózás")));
        button->setFont(buttonFont);
        button->setGeometry(343, top, 24, kFieldHeight);
        *fields[row] = field;
        *buttons[row] = button;
        c.PathLabels[row] = PlacedLabel(page, 8, top + 4, field);
        // Unlike the shadows of the number fields, these are kept, because cbUseDefPathClick shows
        // or hides them along with the state of their fields.
        c.PathShadows[row] = AddFieldShadow(field);
    }
}

void TFormOptions::BuildExportPage(QWidget* page)
{
    TOptionsControls& c = controls_;
    c.LabelExport = PlacedLabel(page, 8, 8);
    // These three exclude each other through their shared parent. SetExportMode and ExportMode
    // translate between them and the stored number.
    c.rbBmpBW = PlacedControl<QRadioButton>(page, "rbBmpBW", 20, 26);
    c.rbBmpColor = PlacedControl<QRadioButton>(page, "rbBmpColor", 20, 46);
    c.rbBmpAuto = PlacedControl<QRadioButton>(page, "rbBmpAuto", 20, 66);
    c.cbAutoExport = PlacedControl<QCheckBox>(page, "cbAutoExport", 8, 96);
}

void TFormOptions::BuildConfirmPage(QWidget* page)
{
    TOptionsControls& c = controls_;
    c.GroupConfirm = new QGroupBox(page);
    c.GroupConfirm->setGeometry(6, 4, 362, 112);
    // The boxes are children of the group, so their positions count from its corner: (10, 22) here
    // is (16, 26) on the page.
    c.cbConfirmDelete = PlacedControl<QCheckBox>(c.GroupConfirm, "cbConfirmDelete", 10, 22);
    c.cbConfirmOwrFrm = PlacedControl<QCheckBox>(c.GroupConfirm, "cbConfirmOwrFrm", 10, 48);
    c.cbConfirmOwrBmp = PlacedControl<QCheckBox>(c.GroupConfirm, "cbConfirmOwrBmp", 10, 74);
}

void TFormOptions::ApplyTexts()
{
    // The keys are plain digits, but the built-in texts hold accented letters and must be read as
    // UTF-8; as Latin-1 each accented letter would turn into two or more wrong characters.
    const auto text = [](const char* key, const char* builtIn) {
        return LangText(QString::fromLatin1(key), QString::fromUtf8(builtIn));
    };
    TOptionsControls& c = controls_;
    setWindowTitle(text("2400", "Beállítások"));
    c.PageControl1->setTabText(0, text("2410", "Munkalap"));
    c.PageControl1->setTabText(1, text("2420", "Útvonalak"));
    c.PageControl1->setTabText(2, text("2430", "Export"));
    c.PageControl1->setTabText(3, text("2440", "Megerősítés"));
    // A control added to a page needs a row here as well, or it keeps no caption and is never
    // fitted to one. An "&" marks the letter that serves as its shortcut key.
    const std::pair<QWidget*, QString> captions[] = {
        {c.LabelWidth, text("2411", "&Szélesség:")},
        {c.LabelHeight, text("2412", "&Magasság:")},
        {c.cbAutoSize, text("2413", "&Autom. méretezés")},
        {c.LabelBkColor, text("2454", "Háttérszín:")},
        {c.cbGridView, text("2414", "&Rácsozat látható")},
        {c.cbSnapToGrid, text("2415", "Rácsra &illesztés")},
        {c.LabelGridMode, text("2416", "Rács típus:")},
        {c.rbGridDot, text("2417", "&Pontháló")},
        {c.rbGridLine, text("2418", "&Vonalháló")},
        {c.LabelGridStep, text("2419", "Sűrűség:")},
        {c.LabelGridX, QStringLiteral("&X:")},
        {c.LabelGridY, QStringLiteral("&Y:")},
        {c.cbUseDefPath, text("2421", "&Alapértelmezett útvonalak használata a fájl dialógusokban")},
        {c.PathLabels[0], text("2422", "&Képletek:")},
        {c.PathLabels[1], text("2423", "&Saját elemek:")},
        {c.PathLabels[2], text("2424", "&Export képek:")},
        {c.LabelExport, text("2431", "Bitkép színe:")},
        {c.rbBmpBW, text("2432", "&Fekete-fehér")},
        {c.rbBmpColor, text("2433", "&Színes")},
        {c.rbBmpAuto, text("2434", "&Automatikus")},
        {c.cbAutoExport, text("2435", "&Képlet mentésekor automatikus export")},
        {c.cbConfirmDelete, text("2442", "Elem törlésekor")},
        {c.cbConfirmOwrFrm, text("2443", "Képlet fájl mentésekor, ha az adott néven már létezik állomány")},
        {c.cbConfirmOwrBmp, text("2444", "Bitkép fájl mentésekor, ha az adott néven már létezik állomány")},
    };
    for (const auto& [control, caption] : captions)
        SetCaption(control, caption);
    // Set directly, since a group box is neither a label nor a button, and SetCaption would leave
    // it untitled and shrink it from its fixed size.
    c.GroupConfirm->setTitle(QLatin1Char(' ') + text("2441", "Kérjen megerősítést ...") + QLatin1Char(' '));
}
