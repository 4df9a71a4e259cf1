/*
 * Creates the colour dialog's controls, lays them out in fixed pixels and connects their signals
 * to the handlers that do the work. The dialog's constructor builds the colour panel first, then
 * the button panel and the menus, and then calls ApplyTexts, which needs the tabs, labels and
 * buttons to exist. Later code reaches the controls through controls_, while their Qt parents own
 * them. Value changes raised during building are ignored because syncEnabled_ is still false;
 * TabColorSystemChange fills in the captions, hints and ranges of the value rows afterwards.
 */
#include "dialogs/color_dialog.h"

#include "dialogs/color_pictures.h"
#include "dialogs/color_styles.h"
#include "dialogs/dialog_font.h"
#include "dialogs/host_info.h"
#include "dialogs/picture_button.h"
#include "dialogs/shape.h"
#include "platform/qt_canvas.h"
#include "support/color_field.h"
#include "support/colors.h"
#include "support/int_edit.h"
#include "support/lang_texts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// The constructor passes the same 360 by 122 to setFixedSize; the two must agree, or the button
// panel leaves the right edge.
constexpr QSize kClientSize(360, 122);
constexpr int kButtonPanelWidth = 50;
// The panel ends at x = 5 + 305 = 310, just where the button panel begins (360 - 50).
constexpr QRect kColorPanel(5, 5, 305, 115);
constexpr int kValueRowStep = 30;

// The sixteen base colours in the order of the shapes, two rows of eight, with the names a screen
// reader calls them by.
struct TBaseColor {
    ColorValue Color;
    const char* TextKey;
    const char* Text;
};
// A colour's index here is also its index in BaseShapes and decides its place: entries 0 to 7 form
// the upper row, 8 to 15 the lower.
constexpr std::array<TBaseColor, 16> kBaseColors = {{
    {kColorBlack, "2913", "Fekete"},
    {kColorGreen, "2914", "Zöld"},
    {kColorNavy, "2915", "Sötétkék"},
    {kColorTeal, "2916", "Pávakék"},
    {kColorGray, "2917", "Szürke"},
    {kColorLime, "2918", "Világoszöld"},
    {kColorBlue, "2919", "Kék"},
    {kColorAqua, "2920", "Ciánkék"},
    {kColorMaroon, "2921", "Gesztenyebarna"},
    {kColorOlive, "2922", "Olajzöld"},
    {kColorPurple, "2923", "Lila"},
    {kColorSilver, "2924", "Ezüst"},
    {kColorRed, "2925", "Piros"},
    {kColorYellow, "2926", "Sárga"},
    {kColorFuchsia, "2927", "Bíbor"},
    {kColorWhite, "2928", "Fehér"},
}};

// The caption stays empty until ApplyTexts sets it. Tops of 53 and 87 leave 4 pixels between the
// two 30-pixel buttons and 5 below the lower one.
TPictureButton* PictureButton(QWidget* parent, const QIcon& glyph, int top)
{
    auto* button = new TPictureButton(parent, glyph, QString());
    button->setGeometry(5, top, 40, 30);
    return button;
}

// The label has no text or fitting size yet; whoever sets its text later must also call
// adjustSize.
QLabel* Label(QWidget* parent, int left, int top)
{
    auto* label = new QLabel(parent);
    label->move(left, top);
    return label;
}

const TBaseColor& BaseColor(int index) { return kBaseColors[static_cast<size_t>(index)]; }

}  // namespace

void TFormColorSet::BuildButtonPanel()
{
    auto* panel = new QWidget(this);
    panel->setGeometry(kClientSize.width() - kButtonPanelWidth, 0, kButtonPanelWidth, kClientSize.height());
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 150));
    panel->setPalette(palette);
    controls_.Panel1 = panel;

    controls_.Image3 = new QLabel(panel);
    controls_.Image3->setGeometry(5, 2, 40, 40);
    controls_.Image3->setPixmap(PaletteEmblem());
    controls_.btnOk = PictureButton(panel, OkButtonGlyph(), 53);
    controls_.btnOk->setDefault(true);
    connect(controls_.btnOk, &QPushButton::clicked, this, [this] { done(kModalOk); });
    controls_.btnCancel = PictureButton(panel, CancelButtonGlyph(), 87);
    // The dialog's own reject ends with kModalCancel, so this button and Escape give the same
    // result.
    connect(controls_.btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    // The host may forbid confirming; without a host the dialog confirms as usual.
    controls_.btnOk->setEnabled(HostAllowsColorConfirm(host_));
}

void TFormColorSet::BuildColorPanel()
{
    auto* panel = new QWidget(this);
    controls_.PanelColorSet = panel;

    // The frame is created before the colour field because later siblings lie on top; the other
    // way round it would cover the field and take its mouse events.
    controls_.Bevel2 = new QFrame(panel);
    controls_.Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    controls_.Bevel2->setGeometry(0, 0, 127, 90);
    controls_.mColor = new TmColor(panel);
    controls_.mColor->move(2, 2);
    controls_.mColor->setCursor(Qt::PointingHandCursor);
    // Mouse events on the field, the sample, the eyedropper and the base colours reach the dialog
    // through eventFilter, so a new control of this kind needs the filter as well.
    controls_.mColor->installEventFilter(this);

    controls_.ImgSample = new QLabel(panel);
    // PaintSample makes its picture as large as this label, so a change of size here needs no
    // change there.
    controls_.ImgSample->setGeometry(2, 95, 99, 15);
    controls_.ImgSample->installEventFilter(this);
    controls_.ImgSample->setAccessibleName(LangText(QStringLiteral("2908"), QStringLiteral("Minta")));
    controls_.ImgPicker = new QLabel(panel);
    controls_.ImgPicker->setGeometry(107, 94, 18, 17);
    controls_.ImgPicker->setPixmap(EyedropperPicture());
    controls_.ImgPicker->installEventFilter(this);
    controls_.ImgPicker->setAccessibleName(LangText(QStringLiteral("2907"), QStringLiteral("Pipetta")));

    controls_.Panel2 = new QFrame(panel);
    controls_.Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    controls_.NoteBook = new QStackedWidget(controls_.Panel2);
    auto* valuePage = new QWidget;
    auto* definedPage = new QWidget;
    // The order of adding sets the page numbers: 0 must be the value page (kValuePage) and 1 the
    // defined colours (kDefinedPage). The RGB and HLS tabs share page 0, so tab and page numbers
    // differ. Adding a page also hands it to the stack, which then owns it.
    controls_.NoteBook->addWidget(valuePage);
    controls_.NoteBook->addWidget(definedPage);
    BuildValuePage(valuePage);
    BuildDefinedPage(definedPage);

    controls_.TabColorSystem = new QTabBar(panel);
    controls_.TabColorSystem->setShape(QTabBar::RoundedSouth);
    controls_.TabColorSystem->setFont(ArialFont(9));
    controls_.TabColorSystem->setDrawBase(false);
    controls_.TabColorSystem->setUsesScrollButtons(false);
    // A click takes the focus, so that a value edit clamps its number before the tab changes.
    controls_.TabColorSystem->setFocusPolicy(Qt::StrongFocus);
    // The style's roomy tabs would not fit the three in the strip's 17 pixels by 168.
    controls_.TabColorSystem->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 0px 4px; height: 15px; }"));
    // The three tabs must exist before ApplyTexts, which names them by index: kTabRgb 0, kTabHls
    // 1, kTabDefined 2.
    for (int tab = 0; tab < 3; ++tab)
        controls_.TabColorSystem->addTab(QString());
    // Connected after the tabs are added, since adding the first one makes it current and would
    // already run the handler.
    connect(controls_.TabColorSystem, &QTabBar::currentChanged, this, [this](int tab) { TabColorSystemChange(tab); });
    PlaceColorPanel();
}

// Builds three equal rows with tops at 5, 35 and 65. The same index finds a row's label, edit,
// shadow and slider in controls_, and the handlers rely on that.
void TFormColorSet::BuildValuePage(QWidget* page)
{
    for (size_t row = 0; row < 3; ++row) {
        const int top = 5 + kValueRowStep * static_cast<int>(row);
        // the shadow first, so that the edit lies above it
        auto* shadow = new TShape(page, ToQColor(SystemColor(kSystemButtonShadow)), false);
        shadow->setGeometry(26, top + 4, 43, 23);
        auto* edit = new TIntEdit(page);
        edit->SetFlat(true);
        edit->setGeometry(22, top, 43, 23);
        // This is the RGB bound; TabColorSystemChange sets 240 for HLS and copies each edit's
        // bound to its slider.
        edit->SetMaxValue(255);
        // Edits and sliders update each other, so without the syncEnabled_ test in ColorValueChg a
        // value written by the dialog could come back as a user's change.
        connect(edit, &TIntEdit::textChanged, this, [this] { ColorValueChg(SyncSource::Edits); });
        auto* label = Label(page, 7, top + 4);
        // The buddy makes the ampersand in a caption work: with "&R:" the keys Alt+R move the
        // focus to this edit.
        label->setBuddy(edit);
        auto* slider = new QSlider(Qt::Horizontal, page);
        slider->setGeometry(70, top - 2, 95, 22);
        slider->setMaximum(255);
        slider->setTickPosition(QSlider::TicksAbove);
        // The keyboard stays with the edits: the sliders are left out of the tab order and a click
        // on one takes no focus.
        slider->setFocusPolicy(Qt::NoFocus);
        connect(slider, &QSlider::valueChanged, this, [this] { ColorValueChg(SyncSource::Sliders); });
        controls_.ValueShadows[row] = shadow;
        controls_.ValueEdits[row] = edit;
        controls_.ValueLabels[row] = label;
        controls_.ValueSliders[row] = slider;
    }
}

void TFormColorSet::BuildDefinedPage(QWidget* page)
{
    controls_.Label2 = Label(page, 8, 5);
    for (int i = 0; i < static_cast<int>(kBaseColors.size()); ++i) {
        auto* shape = new TShape(page, ToQColor(BaseColor(i).Color), true);
        shape->setAccessibleName(
            LangText(QString::fromLatin1(BaseColor(i).TextKey), QString::fromUtf8(BaseColor(i).Text)));
        // Shape 10, purple, has column 10 % 8 = 2 and row 10 / 8 = 1, so it stands at x = 8 + 38 =
        // 46, y = 20 + 14 = 34.
        shape->setGeometry(8 + 19 * (i % 8), 20 + 14 * (i / 8), 17, 12);
        shape->installEventFilter(this);
        // A press is matched to its shape by pointer in this array, and BaseColorClick then takes
        // the colour from the shape's brush.
        controls_.BaseShapes[static_cast<size_t>(i)] = shape;
    }
    controls_.Label1 = Label(page, 8, 50);
    controls_.coDefColors = new TColorStyleList(page);
    controls_.coDefColors->move(8, 65);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so
    // SyncFromField can move the list without running coDefColorsClick. It also comes when the
    // current entry is chosen again.
    connect(controls_.coDefColors, &QComboBox::activated, this, [this](int position) { coDefColorsClick(position); });
}

// The menus are only built here; their actions act on the colour selected at the moment of the
// click. Both menus share PasteColor, and the first one copies in decimal.
void TFormColorSet::BuildMenus()
{
    controls_.PopupColor1 = new QMenu(this);
    const QString copy = LangText(QStringLiteral("160"), QStringLiteral("Másolás"));
    const QString paste = LangText(QStringLiteral("161"), QStringLiteral("Beillesztés"));
    controls_.PopupColor1->addAction(copy, this, [this] { CopyColor(kCopyDecimal); });
    controls_.PopupColor1->addAction(paste, this, [this] { PasteColor(); });
    controls_.PopupColor2 = new QMenu(this);
    controls_.PopupColor2->addAction(LangText(QStringLiteral("162"), QStringLiteral("Másolás hexadecimálisan")), this,
                                     [this] { CopyColor(kCopyHex); });
    controls_.PopupColor2->addAction(LangText(QStringLiteral("163"), QStringLiteral("Másolás decimálisan")), this,
                                     [this] { CopyColor(kCopyDecimal); });
    controls_.PopupColor2->addAction(LangText(QStringLiteral("164"), QStringLiteral("Másolás képként")), this,
                                     [this] { CopyColor(kCopyPicture); });
    controls_.PopupColor2->addSeparator();
    controls_.PopupColor2->addAction(paste, this, [this] { PasteColor(); });
}

// The parts beside the colour field share the panel's width.
void TFormColorSet::PlaceColorPanel()
{
    // Runs last in BuildColorPanel because it resizes the sliders and the style list. At a width
    // of 305 Panel2 and the tab strip get 168 pixels, the sliders 95 and the list 150.
    controls_.PanelColorSet->setGeometry(kColorPanel);
    const int width = kColorPanel.width();
    controls_.Panel2->setGeometry(132, 0, width - 137, 95);
    controls_.NoteBook->setGeometry(controls_.Panel2->rect());
    // The strip starts at 94, one pixel above the lower edge of Panel2, so that the tabs join the
    // panel.
    controls_.TabColorSystem->setGeometry(132, 94, width - 137, 17);
    for (QSlider* slider : controls_.ValueSliders)
        slider->resize(width - 210, slider->height());
    // The height comes from the list itself, as it depends on font and style.
    controls_.coDefColors->resize(width - 155, controls_.coDefColors->sizeHint().height());
}

void TFormColorSet::CentreOnScreen()
{
    // On a 1920 by 1080 screen at the origin the centres are (959, 539) and (179, 60), so the
    // dialog moves to (780, 479). Without a screen it stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TFormColorSet::ApplyTexts()
{
    setWindowTitle(LangText(QStringLiteral("2300"), QStringLiteral("Színbeállítás")));
    controls_.TabColorSystem->setTabText(kTabRgb, QStringLiteral(" RGB "));
    controls_.TabColorSystem->setTabText(kTabHls, QStringLiteral(" HLS "));
    controls_.TabColorSystem->setTabText(kTabDefined,
                                         LangText(QStringLiteral("122"), QStringLiteral("Definiált színek")));
    controls_.Label2->setText(LangText(QStringLiteral("124"), QStringLiteral("Alapszínek:")));
    // The labels were made without text, so their size has to be fitted now or the text could be
    // cut off.
    controls_.Label2->adjustSize();
    controls_.Label1->setText(LangText(QStringLiteral("125"), QStringLiteral("Szín stílusok:")));
    controls_.Label1->adjustSize();
    // The language texts may mark a shortcut letter with an ampersand, which is removed before the
    // text becomes a caption.
    controls_.btnOk->SetCaption(StripAmpersands(LangText(QStringLiteral("11"), QStringLiteral("OK"))));
    controls_.btnCancel->SetCaption(StripAmpersands(LangText(QStringLiteral("12"), QStringLiteral("Mégsem"))));
}
