#pragma once

#include "editor/recovery_writer.h"
#include "formula/formula_snapshot.h"
#include "platform/process_stamp.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QWidget;

// What a recovery copy holds of the formula being edited. The snapshot is the one the undo
// history already keeps, so taking it costs the interface nothing but a reference.
struct TRecoveryContent {
    std::shared_ptr<const TFormulaSnapshot> Formula;
    QString File;          // empty for a formula without a file
    int32_t HostLink = 0;  // the host's link number in embedded mode
};

// Keeps this process's recovery copy of the formula: written at an interval and when the window
// loses the focus, each time only when the content changed, by a writer thread. A copy that
// cannot be written shows a warning in the status bar once, until a copy is written again.
class TRecoveryKeeper : public QObject {
public:
    // The content to keep, none while nothing is unsaved.
    using Source = std::function<std::optional<TRecoveryContent>()>;

    TRecoveryKeeper(QWidget* window, QLabel* warning, Source source);
    ~TRecoveryKeeper() override;

    // Seconds between copies; 0 writes none.
    void SetInterval(int seconds);
    // Writes a copy when the content changed since the last one.
    void Keep();
    // Removes the copy: nothing unsaved is left.
    void Drop();
    // Removes the copy and waits until it is gone: the program ends normally.
    void Finish();
    // This process's copy, written or not.
    const std::filesystem::path& File() const { return writer_->File(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Written(std::error_code error);

    const TProcessStamp owner_;
    const std::string program_;
    QLabel* warning_;
    Source source_;
    QTimer timer_;
    bool enabled_ = false;
    // What the last write asked for. The formula is only named, not held: a large text let go
    // here would be freed on the interface thread.
    struct Kept {
        std::weak_ptr<const TFormulaSnapshot> Formula;
        QString File;
        int32_t HostLink = 0;
    };
    std::optional<Kept> kept_;
    bool copyMayExist_ = false;
    std::unique_ptr<TRecoveryWriter> writer_;
};
