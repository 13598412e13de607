#pragma once

#include "fw/play/Counters.h"
#include "fw/play/Flight.h"
#include "fw/play/Ghost.h"
#include "fw/play/HitEffects.h"
#include "fw/play/MonsterRows.h"
#include "fw/play/PlayLayout.h"
#include "fw/play/Score.h"
#include "fw/play/Sky.h"
#include "fw/play/Stakes.h"
#include "fw/play/Tutorial.h"

namespace flitwen {

// The screen on which the game is played, and, standing still, the scenery behind every menu.
// It takes the input and sets the order of a frame; its parts do the rest.
class StateGameGpu : public PlayLayout {
public:
    StateGameGpu();

    // What a game needs and the scenery does not. Only the first call does anything.
    void setup();
    void showAsBackgroud();
    // Ready for the first tap. Needs `setup`, and the shop, pause and game-over screens.
    void show();
    void hide();
    // Makes a new game ready, without turning input on.
    void restart();
    void resume();

    void addEvents() { handleEvents = true; }
    void removeEvents() { handleEvents = false; }
    // Applies the equipped bird and nest.
    void updateItems();
    // Fades the monsters out, if the game is over.
    void hideObstacles();
    void setSkyColor(uint32_t rgb) { sky.setTone(rgb); }

    // All three outlast their game, until the next `restart`.
    bool started = false;
    bool isGameOver = false;
    bool isPaused = false;

    // Made in this order, so that the monsters are drawn above the bird.
    Flight flight;
    MonsterRows monsters{*world, flight.birdSize};
    Score score;

private:
    void update(double ds) override;
    void updateReady();
    void updateMotion(double ds);
    void applyRules();
    void passScoreLine();
    void followBird();
    void checkHit();
    void gameOver(gpu::Image* obs = nullptr);
    void releaseGhost();

    double birdScreenY() const { return flight.bird->y() + world->y(); }
    platform::Point birdCenter() const { return {flight.bird->x(), flight.bird->y()}; }
    bool isBirdOutOfSight() const;
    void initWorldPositions();
    void showOnOver();

    void onMouseDown(gpu::TouchEvent& event);
    void btnPause_onMouseDown(gpu::TouchEvent& event);
    void onKeyDown(platform::KeyEvent& event) override;
    void onDeactivate();
    void input(bool left);
    void start();
    void pause();

    Sky sky{*this};
    Counters counters{*this};
    Tutorial tutorial{*this};
    HitEffects hitEffects{*this};
    Ghost birdGhost{*ghost};
    Stakes stakes;

    bool handleEvents = false;
    bool setupFinished = false;
    bool collectGarbage = false;
    // The next score line. Lines keep their distance where the rows come closer.
    double nextObstacleY = 0;
};

}  // namespace flitwen
