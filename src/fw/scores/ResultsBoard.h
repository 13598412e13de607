#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "fw/AmountTile.h"
#include "platform/base/Property.h"
#include "zel/tweens/ManualEasyTweenBidi.h"
#include "zel/tweens/TweenHandle.h"

namespace flitwen {

class G;
class GameOverLayout;

struct GameResult {
    int score = 0;
    // The best score after the game, and before it.
    int best = 0;
    int oldBest = 0;
    // The game's coins before doubling, and as they were credited.
    int coin1 = 0;
    int coin2 = 0;
};

// The four numbers of the game-over screen, their count-up, and the marks that pop up on the way
// for a new best and a double coin.
class ResultsBoard : public platform::PropertyOwner {
public:
    using Tile = std::shared_ptr<AmountTile>;

    explicit ResultsBoard(GameOverLayout& screen);

    // Puts the marks away; the numbers change only with the count-up.
    void reset(const GameResult& newResult);
    void hideMarks();
    // Runs by itself, also while the screen is hidden; the pops wait for `update`.
    void startCountUp();
    void updateTotalCoin();
    // The coins from before the game, as the save data has them now, and of the game's coins as
    // many as the coin number shows.
    void redrawTotalCoin();
    void update(double ds);

    // "number", the value that the count-up has reached.
    platform::Property property(std::string_view name) override;

    GameResult result;
    Tile numericScore;
    Tile numericBestScore;
    Tile numericCoin;
    Tile numericTotalCoin;

private:
    void buildPops();

    int number() const { return lastNumber.value_or(0); }
    void setNumber(int value);
    void countUp_onOver();
    void showDoubledCoins();

    void drawBest(int best);
    void drawCoins(int coins);
    void drawTotal(int coins);

    G& g;
    GameOverLayout& layout;
    zel::ManualEasyTweenBidi mtNewHighScore;
    zel::ManualEasyTweenBidi mtDoubleCoin;
    zel::TweenHandle countUp;
    // What the count-up drew last.
    std::optional<int> lastNumber;
    std::optional<int> lastScore;
    int lastBest = 0;
    int lastCoins = 0;
};

}  // namespace flitwen
