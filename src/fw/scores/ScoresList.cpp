/*
 * Shows leaderboard rows in a layer that slides inside a clipped holder. The scores manager adds
 * rows at either end; each one comes from a pool, is placed at the layer's top or bottom edge and
 * widens the slide's limits. Dragging past a limit makes askForMoreRows call the manager, whose
 * answer adds rows and moves that limit again. Changes to the rows only set scoresChanged, and
 * redraw then flattens the layer once for all of them.
 */
#include "fw/scores/ScoresList.h"

#include <algorithm>
#include <limits>

#include "app/G.h"
#include "fw/NameField.h"
#include "fw/scores/GameOverLayout.h"
#include "fw/scores/ScoresManagerBase.h"
#include "platform/base/Log.h"
#include "zel/gpu/display/util/GpuClone.h"

namespace flitwen {

namespace {

constexpr int PREPARED_ROWS = 100;
constexpr double FOCUS_SECONDS = 0.5;
constexpr double DISABLED_ALPHA = 0.3;

// No real scroll limit equals these.
constexpr double UNASKED_MIN = std::numeric_limits<double>::max();
// Both differ from 0, the limit of a cleared list, so a list too short to scroll can still ask for
// more rows.
constexpr double UNASKED_MAX = std::numeric_limits<double>::denorm_min();

}  // namespace

ScoresList::ScoresList(GameOverLayout& screen)
    : scoreRows(std::vector<std::shared_ptr<HighScoreRowGpu>>(PREPARED_ROWS), true),
      layout(screen) {
    zel::GpuLayer& holder = *layout.scoresLayerHolder;
    holder.clipRect = platform::Rect{0, 0, holder.initialWidth, holder.initialHeight};
    holder.addChild(scoresLayer);

    gpu::Image& panel = *layout.scorePanel;
    scoresLayerInteractive = std::make_shared<zel::GpuInteractiveLayer>(
        panel.width(), panel.height(), panel.x(), panel.y());
    scoresLayerInteractive->setName("scoresLayerInteractive");
    // Directly above the rows, so that drags over them reach the slide.
    layout.addChildAt(scoresLayerInteractive, layout.getChildIndex(holder) + 1);
    panel.setTouchable(true);

    scoresSlide.logging = false;
    scoresSlide.init(scoresLayerInteractive, std::nullopt, scoresLayer, rowHeight() / 2, 0, 0, {},
                     {});
    layout.loading->setVisible(false);
    showNoScores(false);

    const gpu::TextField& rank = *layout.sampleHighScoreRowRank;
    gpu::Image& selfBack = *layout.selfBack;
    // Makes the position relative to the rank column, as the columns in makeRow are, because the
    // highlight becomes a child of a row. Subtracting twice would misplace it.
    selfBack.setPosition(selfBack.x() - rank.x(), selfBack.y() - rank.y());
    selfBack.setSmoothing(gpu::Smoothing::none);

    rowPool.setFactoryFunction({this, &ScoresList::makeRow});
    rowPool.prepare(PREPARED_ROWS);
    sampleHighScoreHeight =
        std::max({rank.height(), rowHeight(), layout.sampleHighScoreRowScore->height()});
    // Also gives the fields their working start values: idxEnd, for one, becomes 1.
    clearHighScores();
}

// Copies the three sample fields into a new row whose origin is the rank column: with rank at x 20
// and name at x 60, the name goes to x 40. The name column alone is also passed through
// NameField::fit.
std::shared_ptr<HighScoreRowGpu> ScoresList::makeRow() const {
    const auto column = [this](const gpu::TextField& sample) {
        gpu::TextFieldPtr field = zel::GpuClone::clone(sample);
        field->setTouchable(false);
        if (&sample == layout.sampleHighScoreRowName.get()) NameField::fit(*field);
        field->setPosition(sample.x() - layout.sampleHighScoreRowRank->x(), 0);
        return field;
    };
    return std::make_shared<HighScoreRowGpu>(
        column(*layout.sampleHighScoreRowRank), column(*layout.sampleHighScoreRowName),
        column(*layout.sampleHighScoreRowScore), layout.selfBack);
}

void ScoresList::clearHighScores() {
    // Rows leave the display before they go back to the pool, from which addRow may hand them out
    // again.
    scoresLayer->removeChildren();
    while (scoreRows.length > 0) rowPool.push(scoreRows.pop());
    scoresLayerTop = scoresLayerBottom = 0;
    scoresSlide.min = scoresSlide.max = 0;
    lastScoresSlideMin = UNASKED_MIN;
    lastScoresSlideMax = UNASKED_MAX;
    scoresSlide.stopGlide();
    scoresLayer->setY(0);
    // Front rows count 0, -1, -2 and end rows 1, 2, 3, so the colours go on alternating where the
    // two runs meet.
    idxFront = 0;
    idxEnd = 1;
    scoresChanged = true;
}

// The caller passes the y of the row's upper edge and moves its own edge of the layer; this only
// fills, places and records the row.
HighScoreRowGpu& ScoresList::addRow(int idx, const LeaderboardScore& record, double y) {
    platform::log("[ScoresList::addRow] ", HighScoreRowGpu::parseToString(record));
    const std::shared_ptr<HighScoreRowGpu> row = rowPool.pull();
    row->init(idx, record).setPosition(0, y);
    scoresLayer->addChild(row);
    scoreRows.push(row);
    scoresChanged = true;
    return *row;
}

void ScoresList::addHighScoreRowEnd(const LeaderboardScore& record) {
    scoresLayerBottom += addRow(idxEnd++, record, scoresLayerBottom).height();
    // The layer may rise until its last row meets the holder's lower edge: with height 200 and
    // bottom 260 the limit is -60. Rows that all fit leave it at 0.
    scoresSlide.min = std::min(0.0, layout.scoresLayerHolder->height() - scoresLayerBottom);
}

void ScoresList::addHighScoreRowFront(const LeaderboardScore& record) {
    // A front row needs its y before it exists, so the tallest sample column stands in for its
    // height.
    scoresLayerTop -= sampleHighScoreHeight;
    addRow(idxFront--, record, scoresLayerTop);
    // With the top at -40, the layer has to move down by 40 to show its first row.
    scoresSlide.max = -scoresLayerTop;
}

// Leaves scoresSlide.max alone; the next row added at the front takes the gap into the limit.
void ScoresList::addHighScoreRowFrontMargin() {
    scoresLayerTop -= rowHeight();
    scoresChanged = true;
}

void ScoresList::updateHighScoreRow(const LeaderboardScore& record) {
    const auto row = std::ranges::find(scoreRows, record.rank, &HighScoreRowGpu::lastRank);
    if (row != scoreRows.end()) (*row)->updateScore(record);
    scoresChanged = true;
}

void ScoresList::focusLocalPlayerScore() {
    const HighScoreRowGpu* own = nullptr;
    for (const auto& row : scoreRows) {
        // The player may have several rows; the one with the lowest rank wins.
        if (row->isLocalPlayer() && (!own || row->lastRank < own->lastRank)) own = row.get();
    }
    if (own) {
        // Centres the row in the panel's height: y 300, panel 200 and row 20 give -210, which puts
        // the row at 90 to 110.
        scoresSlide.setPosition(-own->y() + layout.scorePanel->height() / 2 - own->height() / 2,
                                FOCUS_SECONDS);
    }
    scoresChanged = true;
}

void ScoresList::enableRefresh(bool val) {
    layout.btnRefresh->setTouchable(val);
    layout.btnRefresh->setAlpha(val ? 1 : DISABLED_ALPHA);
    layout.loading->setVisible(!val);
}

void ScoresList::showNoScores(bool visible) {
    layout.msgNoScores->setVisible(visible);
}

// The touchable flag tells which look the button should have, since enableRefresh sets it together
// with the alpha.
void ScoresList::undoEntryFade() {
    const gpu::DisplayObjectPtr faded[] = {layout.scorePanel, layout.scoresLayerHolder,
                                           layout.msgNoScores, layout.loading};
    for (const gpu::DisplayObjectPtr& member : faded) member->setAlpha(1);
    layout.btnRefresh->setAlpha(layout.btnRefresh->touchable() ? 1 : DISABLED_ALPHA);
}

double ScoresList::rowHeight() const {
    return layout.sampleHighScoreRowName->height();
}

void ScoresList::setScrolling(bool on) {
    if (on) {
        scoresSlide.addEventListeners();
    } else {
        scoresSlide.removeEventListeners();
    }
}

// The rows are not listed because they move with their holder. The touch layer is the holder's
// sibling and has to be moved itself.
void ScoresList::moveBy(double dy) {
    for (const auto& member : std::initializer_list<gpu::DisplayObjectPtr>{
             layout.scorePanel, layout.btnRefresh, layout.scoresLayerHolder, layout.loading,
             layout.msgNoScores, scoresLayerInteractive}) {
        member->setY(member->y() + dy);
    }
}

void ScoresList::redraw() {
    if (std::exchange(scoresChanged, false)) scoresLayer->flatten();
}

// Once for each value of a limit, which moves only when rows arrive at its end.
void ScoresList::askForMoreRows() {
    // A list held past a limit of -60 asks once, however many frames pass; when new rows push the
    // limit to -460, it can ask again.
    if (scoresLayer->y() < scoresSlide.min && scoresSlide.min != lastScoresSlideMin) {
        lastScoresSlideMin = scoresSlide.min;
        G::i().scoresManager->loadMoreEnd();
    }
    if (scoresLayer->y() > scoresSlide.max && scoresSlide.max != lastScoresSlideMax) {
        lastScoresSlideMax = scoresSlide.max;
        G::i().scoresManager->loadMoreFront();
    }
}

}  // namespace flitwen
