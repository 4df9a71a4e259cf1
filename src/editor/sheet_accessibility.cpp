/*
 * Gives screen readers a name and a description for the work sheet. Changed only marks the text as
 * stale, and Text asks the describer again when it is next needed, so repeated changes cost one
 * description. With a reader active, a timer calls Announce, which sends an event if the text
 * differs.
 */
#include "editor/sheet_accessibility.h"

#include "editor/work_sheet.h"
#include "support/lang_texts.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The sheet draws its formula as a picture, so a reader learns what it shows from the description.
class TSheetAccessible final : public QAccessibleWidget {
public:
    explicit TSheetAccessible(TWorkSheet* sheet) : QAccessibleWidget(sheet, QAccessible::Canvas) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return LangText("2909", "Munkalap");
        case QAccessible::Description: return static_cast<TWorkSheet*>(widget())->Description();
        default: return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* SheetInterface(const QString&, QObject* object)
{
    if (auto* sheet = dynamic_cast<TWorkSheet*>(object))
        return new TSheetAccessible(sheet);
    // Null tells Qt that this factory does not serve the object, so it looks further.
    return nullptr;
}

}  // namespace

TSheetDescription::TSheetDescription(QWidget& sheet) : sheet_(sheet)
{
    // A single shot at zero fires once control is back in the event loop, so several changes in a
    // row give one announcement.
    announcer_.setSingleShot(true);
    announcer_.setInterval(0);
    QObject::connect(&announcer_, &QTimer::timeout, [this] { Announce(); });
}

void TSheetDescription::SetDescriber(std::function<QString()> describe)
{
    describe_ = std::move(describe);
    Changed();
}

void TSheetDescription::Changed()
{
    stale_ = true;
    // without a reader nothing is read until one asks
    if (QAccessible::isActive() && !announcer_.isActive())
        announcer_.start();
}

QString TSheetDescription::Text()
{
    if (stale_) {
        text_ = describe_ ? describe_() : QString();
        stale_ = false;
    }
    return text_;
}

void TSheetDescription::Announce()
{
    // Taken before Text, which may overwrite text_.
    const QString before = text_;
    if (Text() == before)
        return;
    QAccessibleEvent event(&sheet_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void InstallSheetAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(SheetInterface);
        return true;
    }();
    (void)installed;
}
