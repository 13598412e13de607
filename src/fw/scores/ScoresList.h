#pragma once

#include <memory>

#include "fw/scores/HighScoreRowGpu.h"
#include "zel/collections/ObjectMopPool.h"
#include "zel/collections/VectorMop.h"
#include "zel/gpu/display/GpuInteractiveLayer.h"
#include "zel/gpu/util/GpuSlideSelectBehavior.h"

namespace flitwen {

class GameOverLayout;

// The leaderboard inside the game-over screen's panel: a clipped column of rows that the player
// drags. The scores manager fills it, and is asked for more when it is dragged past an end.
class ScoresList : public virtual platform::Trackable {
public:
    explicit ScoresList(GameOverLayout& screen);

    void clearHighScores();
    void addHighScoreRowEnd(const LeaderboardScore& record);
    void addHighScoreRowFront(const LeaderboardScore& record);
    // Leaves a row's room between the first row and the next one added at the front.
    void addHighScoreRowFrontMargin();
    // Draws the record into the row of its rank, if there is one.
    void updateHighScoreRow(const LeaderboardScore& record);
    void focusLocalPlayerScore();

    // While the refresh button is off, the waiting indicator shows.
    void enableRefresh(bool val = true);
    // Hidden while a fetch is under way: only its answer can tell that there are none.
    void showNoScores(bool visible);
    double rowHeight() const;
    // A game-over entry that was cut short can leave the list faded out; the refresh button takes
    // the look of its state again.
    void undoEntryFade();

    void setScrolling(bool on);
    // Moves the panel with all that belongs to it.
    void moveBy(double dy);
    // The first and the last step of the screen's frame.
    void redraw();
    void askForMoreRows();

    // Holds the rows; its y is the scroll position, which the slide keeps from `min` to `max`.
    const gpu::SpritePtr scoresLayer = std::make_shared<gpu::Sprite>();
    zel::GpuSlideSelectBehavior scoresSlide{"y"};
    // In the order in which they were added.
    zel::VectorMop<std::shared_ptr<HighScoreRowGpu>> scoreRows;

private:
    std::shared_ptr<HighScoreRowGpu> makeRow() const;
    HighScoreRowGpu& addRow(int idx, const LeaderboardScore& record, double y);

    GameOverLayout& layout;
    std::shared_ptr<zel::GpuInteractiveLayer> scoresLayerInteractive;
    zel::ObjectMopPool<HighScoreRowGpu> rowPool;
    double sampleHighScoreHeight = 0;

    // The edges of the first and the last row, in the layer's coordinates.
    double scoresLayerTop = 0;
    double scoresLayerBottom = 0;
    int idxFront = 0;
    int idxEnd = 0;
    // The limits at which more rows were last asked for.
    double lastScoresSlideMin = 0;
    double lastScoresSlideMax = 0;
    bool scoresChanged = false;
};

}  // namespace flitwen
