// A formula file dropped on the window is opened as Open would open it.
#include "editor/form_formula_private.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace {

// The one local file dropped, when it is a formula text: anything else is no formula to open.
QString DroppedFormula(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString name = data->urls().front().toLocalFile();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine(16).startsWith("%HEAD") ? name : QString();
}

}  // namespace

void TFormFormula::dragEnterEvent(QDragEnterEvent* event)
{
    if (!d_->start_.Embedded && !DroppedFormula(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFormFormula::dropEvent(QDropEvent* event)
{
    const QString name = d_->start_.Embedded ? QString() : DroppedFormula(event->mimeData());
    if (name.isEmpty())
        return;
    event->acceptProposedAction();
    OpenNamedFile(name);
}
