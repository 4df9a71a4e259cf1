#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QToolButton;

// The tool buttons along the left edge: each creates the item kind of its tag, the select
// button the selection tool. Exactly one is down at a time.
class TToolPalette : public QWidget {
public:
    static constexpr int kToolCount = 16;
    static constexpr int kSelectTool = -1;

    explicit TToolPalette(QWidget* parent);

    // Called with the chosen tool: an item kind, or kSelectTool.
    void SetOnToolChosen(std::function<void(int)> handler) { onToolChosen_ = std::move(handler); }
    // Each button's hint, which is also its name for screen readers.
    void SetHints(const std::array<QString, kToolCount>& hints);
    void ResetTool();
    void SetKindEnabled(int kind, bool enabled);
    QToolButton* Button(int kind) const;

    // Kind tags in palette order, the select button's tag first.
    static const std::array<int, kToolCount>& Tags();

private:
    QButtonGroup* group_;
    std::function<void(int)> onToolChosen_;
};
