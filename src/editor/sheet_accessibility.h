#pragma once

#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// What a screen reader hears of the work sheet beside its name: the describer's answer (the
// formula read aloud), asked for again only after a change was reported. With a reader listening,
// the new text is made once the changes of one turn of the event loop are in, and the reader is
// told when it differs from the last.
class TSheetDescription {
public:
    explicit TSheetDescription(QWidget& sheet);

    void SetDescriber(std::function<QString()> describe);
    // The formula or the selection may read differently now.
    void Changed();
    QString Text();

private:
    void Announce();

    QWidget& sheet_;
    std::function<QString()> describe_;
    QString text_;
    bool stale_ = true;
    QTimer announcer_;
};

// Screen readers see each work sheet as a canvas named "Munkalap", its description the sheet's.
void InstallSheetAccessibility();
