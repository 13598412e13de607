/*
 * Gives the art and text of the game-over screen typed members, each constructed with the layout
 * and its name before the constructor's body imports the symbol. ResultsBoard and ScoresList hold
 * a reference to the same layout and read, move or hide its members, so what one changes the other
 * sees. The constructor is protected, so a screen has to derive from this class.
 */
#pragma once

#include "fw/Screen.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "zel/gpu/display/GpuLayer.h"

namespace flitwen {

// The members of the layout "StateGameOver", which the parts of that screen share.
class GameOverLayout : public Screen {
public:
    platform::Member<gpu::Image> msgGameOver{*this, "msgGameOver"};
    platform::Member<gpu::Image> msgScores{*this, "msgScores"};
    platform::Member<gpu::Image> titleScore{*this, "titleScore"};
    platform::Member<gpu::Image> titleHighScore{*this, "titleHighScore"};
    platform::Member<gpu::Image> titleCoins{*this, "titleCoins"};

    // The boxes into which ResultsBoard draws its four numbers. It reads their bounds at each
    // draw, although they are no longer on the display list.
    platform::Member<gpu::Image> scorePlaceHolder{*this, "scorePlaceHolder"};
    platform::Member<gpu::Image> bestScorePlaceHolder{*this, "bestScorePlaceHolder"};
    platform::Member<gpu::Image> coinPlaceHolder{*this, "coinPlaceHolder"};
    platform::Member<gpu::Image> totalCoinPlaceHolder{*this, "totalCoinPlaceHolder"};
    // Its scaleX, read once when the pops are built, also sets how much msgDoubleCoin grows.
    platform::Member<gpu::Image> msgNew{*this, "msgNew"};
    platform::Member<gpu::Image> msgDoubleCoin{*this, "msgDoubleCoin"};
    platform::Member<gpu::Image> msgNewItem{*this, "msgNewItem"};

    platform::Member<gpu::Image> btnStart{*this, "btnStart"};
    platform::Member<gpu::Image> btnShop{*this, "btnShop"};
    platform::Member<gpu::Image> btnFreeCoins{*this, "btnFreeCoins"};
    platform::Member<gpu::Image> btnFreeCoinsDisabled{*this, "btnFreeCoinsDisabled"};
    platform::Member<gpu::Image> btnMenu{*this, "btnMenu"};
    platform::Member<gpu::Image> btnMenuHitArea{*this, "btnMenuHitArea"};
    platform::Member<gpu::Image> btnBack{*this, "btnBack"};
    platform::Member<gpu::Image> btnBackHitArea{*this, "btnBackHitArea"};

    platform::Member<gpu::Image> btnRate{*this, "btnRate"};
    platform::Member<gpu::Image> btnFacebook{*this, "btnFacebook"};
    platform::Member<gpu::Image> btnTwitter{*this, "btnTwitter"};
    platform::Member<gpu::Image> btnWeibo{*this, "btnWeibo"};
    platform::Member<gpu::Image> btnShareBonusCoin{*this, "btnShareBonusCoin"};
    platform::Member<gpu::Image> btnShareBonusCoinArea{*this, "btnShareBonusCoinArea"};

    platform::Member<gpu::Image> scorePanel{*this, "scorePanel"};
    platform::Member<gpu::Image> scorePanel2{*this, "scorePanel2"};
    platform::Member<gpu::Image> btnRefresh{*this, "btnRefresh"};
    platform::Member<gpu::Image> loading{*this, "loading"};
    // One image for all rows: ScoresList moves it relative to the rank column, and a row adds it
    // as its own child.
    platform::Member<gpu::Image> selfBack{*this, "selfBack"};
    platform::Member<zel::GpuLayer> scoresLayerHolder{*this, "scoresLayerHolder"};
    platform::Member<gpu::TextField> msgNoScores{*this, "msgNoScores"};
    // Patterns for the columns of a row. Their x distances from the rank column become the column
    // positions.
    platform::Member<gpu::TextField> sampleHighScoreRowRank{*this, "sampleHighScoreRowRank"};
    platform::Member<gpu::TextField> sampleHighScoreRowName{*this, "sampleHighScoreRowName"};
    platform::Member<gpu::TextField> sampleHighScoreRowScore{*this, "sampleHighScoreRowScore"};

protected:
    // Imports the layout, and takes off the screen what is only measured or copied.
    GameOverLayout();
};

}  // namespace flitwen
