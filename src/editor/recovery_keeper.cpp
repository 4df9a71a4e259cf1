/*
 * Decides when the recovery copy is written or removed and leaves the disk work to the writer. The
 * timer and the window's loss of focus both lead to Keep, which asks the source for the content
 * and passes it on only if it differs from what was last asked for. The writer's result comes back
 * through the event loop to Written, which makes a failed copy due again.
 */
#include "editor/recovery_keeper.h"

#include "editor/failure_reasons.h"
#include "editor/recovery_file.h"
#include "editor/recovery_folder.h"
#include "support/lang_texts.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <ctime>

namespace {

// a day: longer would overflow the timer's milliseconds
constexpr int kLongestInterval = 24 * 60 * 60;

template <typename Kept>
bool SameContent(const Kept& kept, const TRecoveryContent& content)
{
    // Neither owner coming before the other means the same snapshot. The weak pointer keeps its
    // control block in being, so a new snapshot cannot be mistaken for one already freed.
    const bool sameFormula = !kept.Formula.owner_before(content.Formula) && !content.Formula.owner_before(kept.Formula);
    return sameFormula && kept.File == content.File && kept.HostLink == content.HostLink;
}

}  // namespace

TRecoveryKeeper::TRecoveryKeeper(QWidget* window, QLabel* warning, Source source)
    : owner_(OwnProcessStamp()), program_(ProcessProgramName(owner_.Pid)), warning_(warning), source_(std::move(source))
{
    // The callback runs on the writer's thread; the queued call moves the result to the keeper's
    // thread, where the label may be touched.
    writer_ =
        std::make_unique<TRecoveryWriter>(RecoveryFolder() / RecoveryFileName(owner_), [this](std::error_code error) {
            QMetaObject::invokeMethod(
                this, [this, error] { Written(error); }, Qt::QueuedConnection);
        });
    connect(&timer_, &QTimer::timeout, this, &TRecoveryKeeper::Keep);
    window->installEventFilter(this);
}

// The writer goes first: its thread may still report to the keeper.
TRecoveryKeeper::~TRecoveryKeeper() { writer_.reset(); }

void TRecoveryKeeper::SetInterval(int seconds)
{
    enabled_ = seconds > 0;
    if (enabled_)
        timer_.start(std::min(seconds, kLongestInterval) * 1000);
    else
        timer_.stop();
}

void TRecoveryKeeper::Keep()
{
    if (!enabled_)
        return;
    std::optional<TRecoveryContent> content = source_();
    if (!content || (kept_ && SameContent(*kept_, *content)))
        return;
    const TRecoveryHead head{owner_, program_, content->File.toStdString(), content->HostLink, std::time(nullptr)};
    writer_->Write(RecoveryHeadText(head), content->Formula);
    // This is noted before the result is known; Written clears it on failure, so that the next
    // Keep does not skip the same content.
    kept_ = Kept{content->Formula, content->File, content->HostLink};
    copyMayExist_ = true;
}

void TRecoveryKeeper::Drop()
{
    kept_.reset();
    if (!copyMayExist_)
        return;
    writer_->Remove();
    copyMayExist_ = false;
}

void TRecoveryKeeper::Finish()
{
    // Disabled first, so that a focus loss during closing cannot ask for a new copy after the
    // removal.
    enabled_ = false;
    Drop();
    writer_->Wait();
}

bool TRecoveryKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        Keep();
    return QObject::eventFilter(watched, event);
}

// A failed write is tried again at the next occasion; the warning is shown once.
void TRecoveryKeeper::Written(std::error_code error)
{
    if (!error) {
        warning_->hide();
        return;
    }
    kept_.reset();
    if (!warning_->isHidden())
        return;
    warning_->setText(LangText("2710", "Helyreállítási másolat nem írható"));
    warning_->setToolTip(QDir::toNativeSeparators(QString::fromStdString(File().parent_path().string())) + "\n" +
                         FailureReason(error));
    warning_->show();
}
