// Repaints of small areas must leave the sheet as a whole redraw of the formula would: a long
// random mix of presses, drags, keys and commands, compared pixel for pixel after each step.
#include "sheet_editing_fixture.h"

#include <QKeySequence>

#include <array>
#include <deque>
#include <random>
#include <string>

namespace {

// Draws all its chances from one seeded generator, so a failing seed can be run again with the
// same steps. The test picks the kind of step; the mouse, key and menu helpers pick the details,
// note them in a short history and pass them to the window through the fixture. The mouse state is
// carried from step to step, so that presses, moves and releases join into drags. The comparison
// draws the document into a bitmap of its own and sets it against the sheet's picture, and the
// history goes into the message of a difference.
class SheetConsistency : public SheetEditingTest {
protected:
    std::mt19937 random_{1250};
    // True while the left button is down. It turns the next button step into a release, and keeps
    // tools and menu commands from being chosen in the middle of a drag.
    bool held_ = false;
    QPoint last_{50, 50};
    std::deque<std::string> recent_;  // the last steps, for the message of a failure

    // Called before the action it names, so the step that spoils the picture is the last one in
    // the history.
    void Note(const std::string& step)
    {
        recent_.push_back(step);
        if (recent_.size() > 12)
            recent_.pop_front();
    }
    std::string Recent() const
    {
        std::string steps;
        for (const std::string& step : recent_)
            steps += "\n  " + step;
        return steps;
    }

    // Both ends can come up, so a pick from an array goes to size() - 1.
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    static std::string Point(const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

    // Goes at most 40 pixels each way from the last point and stays on the sheet: from x = 20 a
    // pick of -40 gives 0, not -20. The new point is stored for the next step to start from.
    QPoint NearLast()
    {
        const int x = std::clamp(last_.x() + Pick(-40, 40), 0, Sheet().SheetWidth() - 1);
        const int y = std::clamp(last_.y() + Pick(-40, 40), 0, Sheet().SheetHeight() - 1);
        return last_ = {x, y};
    }

    void RandomMouse()
    {
        static constexpr std::array kTools = {"tbSelect", "tbSelect", "tbSqr",   "tbSumma", "tbText", "tbSymbol",
                                              "tbUser",   "tbBound",  "tbOpen3", "tbHLine", "tbInt"};
        switch (Pick(0, 3)) {
        case 0:
            if (!held_) {
                const char* tool = kTools[static_cast<size_t>(Pick(0, kTools.size() - 1))];
                Note(tool);
                ChooseTool(tool);
            }
            break;
        case 1:
            if (held_) {
                Note("release " + Point(last_));
                // The release comes where the pointer already is; a new point here would be a move
                // that the sheet was never told of.
                Release(last_.x(), last_.y());
            } else {
                const QPoint p = NearLast();
                const bool shift = Pick(0, 3) == 0;
                Note((shift ? "shift press " : "press ") + Point(p));
                Press(p.x(), p.y(), shift ? Qt::ShiftModifier : Qt::NoModifier);
            }
            held_ = !held_;
            break;
        default: {
            const QPoint p = NearLast();
            Note("move " + Point(p));
            Move(p.x(), p.y());
        }
        }
    }

    void RandomKey()
    {
        static constexpr std::array kArrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        static constexpr std::array kCommands = {Qt::Key_A, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_D, Qt::Key_B};
        int key = 0;
        Qt::KeyboardModifiers mods;
        switch (Pick(0, 5)) {
        case 0:
            key = kArrows[static_cast<size_t>(Pick(0, 3))];
            mods = Pick(0, 1) ? Qt::ControlModifier : Qt::NoModifier;
            break;
        case 1: key = Pick(0, 1) ? Qt::Key_PageUp : Qt::Key_PageDown; break;
        case 2: {
            // Six characters, so the index runs from 0 to 5. They are sent as text, not as key
            // codes, so this case writes its own note and returns before the key click below.
            const QString typed = QString::fromUtf8("ab+1xő").at(Pick(0, 5));
            Note("type " + typed.toStdString());
            Type(typed);
            return;
        }
        case 3: key = Pick(0, 2) ? Qt::Key_Backspace : Qt::Key_Tab; break;
        case 4:
            key = kCommands[static_cast<size_t>(Pick(0, kCommands.size() - 1))];
            mods = Qt::ControlModifier;
            break;
        default: key = Qt::Key_Delete;
        }
        Note((mods ? "ctrl+" : "") + QKeySequence(key).toString().toStdString());
        Key(key, mods);
    }

    void RandomMenuCommand()
    {
        static constexpr std::array kItems = {"mmSendToBack", "mmBringToFront", "mmSetFrameSize", "mmRender",
                                              "mmViewGrid"};
        const char* item = kItems[static_cast<size_t>(Pick(0, kItems.size() - 1))];
        Note(item);
        ChooseMenuItem(item);
    }

    void ExpectSheetShowsTheFormula(int step)
    {
        const int width = Sheet().SheetWidth(), height = Sheet().SheetHeight();
        TBitmap whole(width, height);
        Formula().DrawUnindexedForComparison(whole.Canvas(), {0, 0, width, height});
        const QImage& expected = BitmapImage(whole);
        const QImage& shown = BitmapImage(Sheet().Picture());
        // Equal images end the check at once; the pixel loop runs on a difference, to name the
        // first place where it shows.
        if (expected == shown)
            return;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y))
                    << "step " << step << " at " << x << "," << y << " after" << Recent();
        }
    }
};

TEST_F(SheetConsistency, TheSheetAlwaysShowsWhatAWholeRedrawWould)
{
    InstallLibrary();
    for (const unsigned seed : {1250u, 7u, 42u, 13u}) {
        // Odd seeds snap to the grid: 7 and 13 snap, 1250 and 42 run free.
        const bool snap = seed % 2 == 1;
        random_.seed(seed);
        SCOPED_TRACE(std::to_string(seed) + (snap ? " snapping" : " free"));
        StartEditing([snap](TEditorSettings& s) {
            s.SnapToGrid = snap;
            s.ConfirmDel = false;
        });
        held_ = false;
        for (int step = 0; step < 600; ++step) {
            // Of ten outcomes six are mouse steps, three are keys and one is a menu command, which
            // is dropped while the button is held.
            const int kind = Pick(0, 9);
            if (kind < 6)
                RandomMouse();
            else if (kind < 9)
                RandomKey();
            else if (!held_)
                RandomMenuCommand();
            // the rubber band being dragged is the one thing the document does not draw
            if (!Window().RubberBandDragged()) {
                // An ASSERT in the helper returns from the helper alone; this wrapper ends the
                // test too, before later steps bury the first difference.
                ASSERT_NO_FATAL_FAILURE(ExpectSheetShowsTheFormula(step));
            }
        }
        // The last step may leave a drag open. It is ended before its window goes; the next seed
        // gets a new window.
        if (held_)
            Release(last_.x(), last_.y());
        window_.reset();
    }
}

}  // namespace
