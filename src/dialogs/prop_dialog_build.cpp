// The item properties dialog's controls, their places and their texts.
#include "dialogs/button_panel.h"
#include "dialogs/char_table.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_font.h"
#include "dialogs/font_text_validator.h"
#include "dialogs/prop_dialog.h"
#include "dialogs/shape.h"
#include "support/int_edit.h"
#include "support/lang_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Creates the controls of the item properties dialog at fixed pixel places, gives them their texts
// and ties their signals to the handlers. The constructor builds the common fields first, then
// three stacked pages and the button panel, and keeps pointers to them in controls_. Texts and
// connections follow, because they reach into all of the pages. Text, font, size, style and sign
// number fields also signal when code fills them, so their handlers do nothing until ready_ is
// set, just before the dialog is shown.
constexpr int kNotebookWidth = 439;
// Leaves room for the character table, which ends at 86 + 250 = 336 on the text page. The
// user-sign page and the page for several texts are resized to less when they are filled.
constexpr int kNotebookDesignHeight = 340;
constexpr int kFieldHeight = 22;

QPushButton* Button(QWidget* parent, const char* name, const QRect& place)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

// A small table of cells: the picture of the character-table toggle.
QIcon CharTableGlyph()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(1, 1, 13, 13);
    // Grid lines fall at 5, 9 and 13, which leaves cells three pixels wide: 2 to 4, 6 to 8 and 10
    // to 12.
    for (int at = 5; at < 14; at += 4) {
        painter.drawLine(at, 1, at, 14);
        painter.drawLine(1, at, 14, at);
    }
    // Pixels 6 to 8 both ways are the inside of the middle cell, so the fill touches no grid line.
    painter.fillRect(6, 6, 3, 3, QColor(0, 96, 128));
    return QIcon(picture);
}

}  // namespace

TFormProp::TFormProp(QWidget* owner, TPropSignLink signs, const THostInfoBlock* host)
    : QDialog(owner), signs_(std::move(signs)), host_(host)
{
    setObjectName("FormProp");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(ArialFont(11));
    BuildCommonArea();
    auto* notebook = new QStackedWidget(this);
    notebook->setObjectName("Notebook1");
    notebook->setGeometry(0, kNotebookTop, kNotebookWidth, kNotebookDesignHeight);
    controls_.Notebook1 = notebook;
    // Holds the addresses of the controls_ members, so the loop below stores each new page
    // straight into its field. The three must be filled before the Build calls that take them as
    // parents.
    const std::pair<QWidget**, const char*> pages[] = {
        {&controls_.TabText, "TabText"}, {&controls_.TabSign, "TabSign"}, {&controls_.TabUser, "TabUser"}};
    for (const auto& [page, name] : pages) {
        *page = new QWidget;
        (*page)->setObjectName(name);
        // The page is created without a parent; the stacked widget takes ownership here. Pages are
        // later chosen by pointer with setCurrentWidget, so their order carries no meaning.
        notebook->addWidget(*page);
    }
    BuildTextPage(controls_.TabText);
    BuildSignPage(controls_.TabSign);
    BuildUserPage(controls_.TabUser);
    // built after the fields, so that OK and Cancel come last in the tab order
    controls_.Panel1 = new TButtonPanel(this);
    ApplyTexts();
    ConnectHandlers();
    // Needs Panel1, which SetClientHeight moves to the new edge. At 75 the height is not above
    // kNotebookTop (84), so the notebook starts hidden.
    SetClientHeight(kCommonHeight);
    controls_.eFText->clear();
}

TFormProp::~TFormProp() = default;

void TFormProp::BuildCommonArea()
{
    TPropControls& c = controls_;
    c.ieLeft = FlatNumberField(this, "ieLeft", {30, 10, 60, kFieldHeight});
    c.ieTop = FlatNumberField(this, "ieTop", {30, 40, 60, kFieldHeight});
    c.ieWidth = FlatNumberField(this, "ieWidth", {170, 10, 60, kFieldHeight});
    c.ieHeight = FlatNumberField(this, "ieHeight", {170, 40, 60, kFieldHeight});
    c.LabelLeft = PlacedLabel(this, 10, 14, c.ieLeft);
    c.LabelTop = PlacedLabel(this, 10, 44, c.ieTop);
    c.LabelWidth = PlacedLabel(this, 100, 14, c.ieWidth);
    c.LabelHeight = PlacedLabel(this, 100, 44, c.ieHeight);
    // The colour field is a plain shape without a click signal in use here: the event filter
    // installed below passes its mouse presses to ShapeColorMouseDown. The filter recognises the
    // shape by this pointer, so the field has to stay the same object.
    c.ShapeColor = new TShape(this, Qt::black, true);
    c.ShapeColor->setObjectName("ShapeColor");
    c.ShapeColor->setGeometry(301, 10, 135, 58);
    c.ShapeColor->setCursor(Qt::PointingHandCursor);
    c.ShapeColor->installEventFilter(this);
    c.LabelColor = PlacedLabel(this, 258, 14, c.ShapeColor);
    // Slots 0 to 3 belong to the place fields, 4 and 5 to the text and its size, 6 to the sign
    // number. DisablePlace hides the first four by index and EditSeveralItems hides slot 4, so the
    // order must hold.
    c.Shadows[0] = AddFieldShadow(c.ieLeft);
    c.Shadows[1] = AddFieldShadow(c.ieTop);
    c.Shadows[2] = AddFieldShadow(c.ieWidth);
    c.Shadows[3] = AddFieldShadow(c.ieHeight);
}

void TFormProp::BuildTextPage(QWidget* page)
{
    TPropControls& c = controls_;
    c.eFText = new QLineEdit(page);
    c.eFText->setObjectName("eFText");
    c.eFText->setGeometry(70, 4, 330, kFieldHeight);
    c.eFText->setFont(ItemNamedFont(QStringLiteral("MS Sans Serif"), 13));
    // The line edit is the validator's parent and so deletes it; setValidator alone would not take
    // ownership. The validator also stores the font name that TextBoxFont returns, so it is needed
    // even when nobody types.
    textValidator_ = new TFontTextValidator(c.eFText);
    c.eFText->setValidator(textValidator_);
    c.btnShowChTable = new QToolButton(page);
    c.btnShowChTable->setObjectName("btnShowChTable");
    c.btnShowChTable->setGeometry(408, 4, 24, kFieldHeight);
    c.btnShowChTable->setCheckable(true);
    c.btnShowChTable->setAutoRaise(true);
    c.btnShowChTable->setIcon(CharTableGlyph());
    c.btnShowChTable->setCursor(Qt::PointingHandCursor);
    c.coFont = new QComboBox(page);
    c.coFont->setObjectName("coFont");
    // Editable, so that the box can show a font name that an item carries but this system does not
    // have. With NoInsert, pressing Enter on a typed name does not add it to the list.
    c.coFont->setEditable(true);
    c.coFont->setInsertPolicy(QComboBox::NoInsert);
    c.coFont->addItems(QFontDatabase::families());
    // empty until an item names its font: no item uses the first family of the list
    c.coFont->setCurrentIndex(-1);
    c.coFont->setGeometry(70, 32, 180, kFieldHeight);
    c.ieFSize = FlatNumberField(page, "ieFSize", {310, 32, 50, kFieldHeight});
    c.ChBold = PlacedControl<QCheckBox>(page, "ChBold", 70, 60);
    c.ChItalic = PlacedControl<QCheckBox>(page, "ChItalic", 160, 60);
    c.fontGrid = new TCharTable(page);
    c.fontGrid->setGeometry(10, 86, 404, 250);
    // Stays hidden until btnShowChTableClick makes its visibility follow the toggle button.
    c.fontGrid->hide();
    c.LabelText = PlacedLabel(page, 10, 8, c.eFText);
    c.LabelFont = PlacedLabel(page, 10, 36, c.coFont);
    c.LabelSize = PlacedLabel(page, 265, 36, c.ieFSize);
    c.Shadows[4] = AddFieldShadow(c.eFText);
    c.Shadows[5] = AddFieldShadow(c.ieFSize);
}

void TFormProp::BuildSignPage(QWidget* page)
{
    TPropControls& c = controls_;
    c.ieSigns = FlatNumberField(page, "ieSigns", {55, 4, 50, kFieldHeight});
    // The field holds the numeric value of a drawn-sign kind. WriteOneItem clamps to this same
    // range before it casts the number back to TFormulaKind, so both limits must be valid sign
    // kinds.
    c.ieSigns->SetMinValue(fkSqr);
    c.ieSigns->SetMaxValue(fkReserved12);
    c.LabelSigns = PlacedLabel(page, 10, 8, c.ieSigns);
    c.LabelSigns->setText(LangText(QStringLiteral("2513"), QStringLiteral("Azon.:")));
    c.ImgSigns = new QLabel(page);
    c.ImgSigns->setObjectName("ImgSigns");
    c.ImgSigns->setAccessibleName(LangText(QStringLiteral("2904"), QStringLiteral("Előnézet")));
    c.ImgSigns->setGeometry(10, 36, 419, 170);
    c.BtnAutoSize1 = Button(page, "BtnAutoSize1", {125, 3, 100, 25});
    c.Shadows[6] = AddFieldShadow(c.ieSigns);
}

void TFormProp::BuildUserPage(QWidget* page)
{
    TPropControls& c = controls_;
    c.ScrollBox1 = new QScrollArea(page);
    c.ScrollBox1->setObjectName("ScrollBox1");
    c.ScrollBox1->setGeometry(10, 4, 193, 137);
    c.Img = new QLabel;
    c.Img->setObjectName("Img");
    c.Img->setAccessibleName(LangText(QStringLiteral("2904"), QStringLiteral("Előnézet")));
    // The label has no parent until now; the scroll area takes ownership of it.
    c.ScrollBox1->setWidget(c.Img);
    c.INames = new QComboBox(page);
    c.INames->setObjectName("INames");
    c.INames->setAccessibleName(LangText(QStringLiteral("2905"), QStringLiteral("Saját elem")));
    c.INames->setGeometry(215, 4, 215, kFieldHeight);
    c.BtnAutoSize2 = Button(page, "BtnAutoSize2", {215, 36, 100, 25});
    c.BtnEditLib = Button(page, "BtnEditLib", {215, 68, 100, 25});
    // Without a command line there is no editor to start, so the button is not offered.
    c.BtnEditLib->setVisible(!signs_.EditorCommand.isEmpty());
}

void TFormProp::ConnectHandlers()
{
    TPropControls& c = controls_;
    // This signal comes from setText as well as from typing. While SetUpText fills the box,
    // eFTextChange sees ready_ false and leaves the item's stored width and height in the fields.
    connect(c.eFText, &QLineEdit::textChanged, this, [this] { eFTextChange(); });
    connect(c.coFont, &QComboBox::editTextChanged, this, [this] { coFontChange(); });
    // FChange receives the marker by reference, so one handler serves size, bold and italic, and
    // each connection names the marker it sets. WriteSharedText later writes only the marked
    // properties.
    connect(c.ieFSize, &TIntEdit::textChanged, this, [this] { FChange(sizeChanged_); });
    connect(c.ChBold, &QCheckBox::stateChanged, this, [this] { FChange(boldChanged_); });
    connect(c.ChItalic, &QCheckBox::stateChanged, this, [this] { FChange(italicChanged_); });
    // The clicked signal is not sent by setChecked. Code that sets the toggle itself, as SetUpText
    // and coFontChange do, must therefore call btnShowChTableClick afterwards.
    connect(c.btnShowChTable, &QToolButton::clicked, this, [this] { btnShowChTableClick(); });
    c.fontGrid->SetOnPick([this](int code) { fontGridPick(code); });
    // The guard skips the change made while the dialog is being filled; EditOneItem draws the
    // preview itself once the number and page are set.
    connect(c.ieSigns, &TIntEdit::textChanged, this, [this] {
        if (ready_)
            DrawSignPreview();
    });
    connect(c.BtnAutoSize1, &QPushButton::clicked, this, [this] { BtnAutoSize1Click(); });
    // The activated signal comes only from a choice by the user, not from a selection set by code,
    // so this connection needs no ready_ test.
    connect(c.INames, &QComboBox::activated, this, [this] { INamesChange(); });
    connect(c.BtnEditLib, &QPushButton::clicked, this, [this] { BtnEditLibClick(); });
    connect(c.BtnAutoSize2, &QPushButton::clicked, this, [this] { BtnAutoSize2Click(); });
}

void TFormProp::ApplyTexts()
{
    setWindowTitle(LangText(QStringLiteral("2500"), QStringLiteral("Tulajdonságok")));
    TPropControls& c = controls_;
    // A label outside a layout keeps its old size when its text changes, so each caption is
    // followed by adjustSize; otherwise a longer translation would be cut off.
    const auto caption = [](QLabel* label, const QString& text) {
        label->setText(text);
        label->adjustSize();
    };
    caption(c.LabelLeft, QStringLiteral("&X:"));
    caption(c.LabelTop, QStringLiteral("&Y:"));
    caption(c.LabelWidth, LangText(QStringLiteral("2501"), QStringLiteral("&Szélesség:")));
    caption(c.LabelHeight, LangText(QStringLiteral("2502"), QStringLiteral("&Magasság:")));
    caption(c.LabelColor, LangText(QStringLiteral("2503"), QStringLiteral("Szín:")));
    caption(c.LabelText, LangText(QStringLiteral("2504"), QStringLiteral("S&zöveg:")));
    caption(c.LabelFont, LangText(QStringLiteral("2505"), QStringLiteral("&Betűtíp.:")));
    // the typed part of the font box takes the focus, and a reader names it apart from its box
    c.coFont->lineEdit()->setAccessibleName(StripAmpersands(c.LabelFont->text()));
    c.btnShowChTable->setToolTip(LangText(QStringLiteral("2506"), QStringLiteral("Karaktertábla megjelenítése")));
    // Takes the text back from the tooltip, so the tooltip has to be set first.
    c.btnShowChTable->setAccessibleName(c.btnShowChTable->toolTip());
    caption(c.LabelSize, LangText(QStringLiteral("2507"), QStringLiteral("&Méret:")));
    c.ChBold->setText(LangText(QStringLiteral("2508"), QStringLiteral("Félkövér")));
    c.ChBold->adjustSize();
    c.ChItalic->setText(LangText(QStringLiteral("2509"), QStringLiteral("Dőlt")));
    c.ChItalic->adjustSize();
    for (QPushButton* button : {c.BtnAutoSize1, c.BtnAutoSize2}) {
        button->setText(LangText(QStringLiteral("2510"), QStringLiteral("Alapméretek")));
        button->setToolTip(LangText(QStringLiteral("2511"), QStringLiteral("Alapértelmezett méretek beállítása")));
    }
    c.BtnEditLib->setText(LangText(QStringLiteral("2512"), QStringLiteral("Szerkesztés")));
}
