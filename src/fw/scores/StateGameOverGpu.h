#pragma once

#include "fw/scores/GameOverAds.h"
#include "fw/scores/GameOverLayout.h"
#include "fw/scores/ResultsBoard.h"
#include "fw/scores/ScoresList.h"
#include "fw/scores/ShareRow.h"
#include "zel/tweens/ManualEasyTweenBidi.h"

namespace flitwen {

// The screen that ends every game, with its results, the leaderboard and the ways on; and, opened
// from the main menu, the leaderboard alone. Hiding it freezes its timelines where they stand, and
// the game's entry runs on only after the game.
class StateGameOverGpu final : public GameOverLayout {
public:
    StateGameOverGpu();

    // `coin` is what was credited for the game, already doubled if `doubleCoin`.
    void show(int score, int best, int oldBest, bool isNewHighScore, int coin, bool doubleCoin,
              bool newItems, bool inShowFullScreenAd);
    void showAsStateScores();
    void showFromStateShop();
    void hide();

    void handleRestart();
    void updateSharingVisibility(bool /*updateSocialService*/) { shareRow.layOut(); }
    void updateTotalCoin() { results.updateTotalCoin(); }

    // At most one of these holds; the first does from `show` on, before anything is visible.
    bool shownAsGameOver = false;
    bool shownAsStateScores = false;

    ResultsBoard results{*this};
    ScoresList scoresList{*this};

private:
    void update(double ds) override;
    void onKeyDown(platform::KeyEvent& event) override;

    void wireButtons();
    void setActive(bool active);
    void showMembersOfMode();
    void updateFreeCoins();

    void btnStart_onBegan(gpu::TouchEvent& event);
    void btnShop_onBegan();
    void btnFreeCoins_onBegan();
    void btnRefresh_onBegan();
    void share(std::string_view service, std::string_view messageType);
    void leaveForMainMenu();

    // How far the panel is lifted when it is shown alone.
    const double stateScoreDy = scorePanel->y() - scorePanel2->y();
    ShareRow shareRow{*this};
    GameOverAds ads;
    zel::ManualEasyTweenBidi mtGameOver;
    // Stays set, game after game, until the shop is opened from here.
    bool showMsgNewItems = false;
};

}  // namespace flitwen
