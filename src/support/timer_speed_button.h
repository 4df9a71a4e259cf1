#pragma once

#include <QPixmap>
#include <QToolButton>

// A speed button that repeats its click while it is held: the first repeat 400 ms after the
// press, then one every 100 ms, and one more click on a release over the button. Qt's own
// auto-repeat keeps that timing. It never takes the focus; its owner shows the focus on it.
class TmTimerSBtn : public QToolButton {
public:
    static constexpr int kRepeatDelay = 400;
    static constexpr int kRepeatInterval = 100;

    explicit TmTimerSBtn(QWidget* parent);

    bool ShowFocusRect() const { return showFocusRect_; }
    void SetShowFocusRect(bool show);
    bool AutoRepeat() const { return autoRepeat(); }
    void SetAutoRepeat(bool on) { setAutoRepeat(on); }

    // glyphs holds count pictures of equal width side by side: the first for the normal
    // button, the second, when there is one, for the disabled button.
    void SetGlyph(const QPixmap& glyphs, int count);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count) { SetGlyph(glyphs_, count); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool showFocusRect_ = false;
    QPixmap glyphs_;
    int numGlyphs_ = 1;
};
