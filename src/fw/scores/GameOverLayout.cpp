/*
 * Imports the game-over layout and takes ten members off the display list; they stay usable as
 * members, so ResultsBoard and ScoresList can still measure, clone or re-add them.
 */
#include "fw/scores/GameOverLayout.h"

#include "app/G.h"
#include "zel/gpu/display/util/GpuDisplayUtil.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {

GameOverLayout::GameOverLayout() {
    g.pm->importSymbol(*this, "StateGameOver", {"scoresLayerHolder"});
    zel::GpuDisplayUtil::dcRemoveChildren(
        *this, {scorePlaceHolder, bestScorePlaceHolder, coinPlaceHolder, totalCoinPlaceHolder,
                sampleHighScoreRowRank, sampleHighScoreRowName, sampleHighScoreRowScore, selfBack,
                scorePanel2, btnShareBonusCoinArea});
}

}  // namespace flitwen
