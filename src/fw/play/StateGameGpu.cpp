/*
 * Turns taps, keys and elapsed time into a game, with `started`, `isGameOver` and `isPaused`
 * deciding what a frame does. `restart` clears them and readies the parts, the first accepted tap
 * or arrow key raises `started`, and a fall or a hit leads to `gameOver`, which settles the
 * stakes. After that the motion goes on without the rules. The bird keeps world coordinates, in
 * which y falls as it climbs, and the view follows by raising the world's own y; the sum of the
 * two is its place on the screen.
 */
#include "fw/play/StateGameGpu.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/MediationMasterFw.h"
#include "app/SoundPlayer.h"
#include "fw/catalogue/BirdListGpu.h"
#include "fw/catalogue/NestListGpu.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/menus/StatePauseGpu.h"
#include "fw/scores/StateGameOverGpu.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Stage.h"
#include "zel/gpu/TouchPhaseSignal.h"

namespace flitwen {
namespace {

// The first row stands in for an id that no row has.
template <class Row>
const Row& rowOf(const std::vector<Row>& rows, const std::string& id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    // `front` needs at least one row, so the lists must be filled before this is called. The
    // result refers into the list and lasts only as long as the row does.
    return found == rows.end() ? rows.front() : *found;
}

}  // namespace

StateGameGpu::StateGameGpu() : flight(g, *world, birdSample->y()) {
    wireHitArea(*btnPauseHitArea, {this, &StateGameGpu::btnPause_onMouseDown});
    zel::TouchPhaseSignal::i(g.gpu->stage()).onBegan().add({this, &StateGameGpu::onMouseDown});
    setListeningToKeys(true);
    g.onDeactivate.add({this, &StateGameGpu::onDeactivate});
}

void StateGameGpu::setup() {
    if (setupFinished) return;
    setupFinished = true;
    flight.setup();
    monsters.setup();
    hitEffects.setup();
}

void StateGameGpu::showAsBackgroud() {
    fadeIn();
    updateItems();
    monsters.hideAll();
    btnPause->setVisible(false);
    counters.hide();
    flight.initBirdPos();
    initWorldPositions();
    tutorial.hide();
    removeEvents();
    setUpdating(false);
}

void StateGameGpu::show() {
    fadeIn().onOver_add({this, &StateGameGpu::showOnOver});
    updateItems();
    restart();
    addEvents();
    setUpdating(true);
}

void StateGameGpu::hide() {
    fadeOut();
    removeEvents();
    setUpdating(false);
}

void StateGameGpu::restart() {
    started = isGameOver = isPaused = false;
    stakes.restart();
    score.reset();
    tutorial.show();
    counters.restart();
    btnPause->setVisible(true);

    flight.restart();
    initWorldPositions();
    sky.reshuffleAll();
    // A quick restart comes before the last game's effects have played out.
    hitEffects.stop();
    birdGhost.stop();
    monsters.setupObstacles();
    // The first score line lies on the first row; `passScoreLine` counts on from there by
    // `obstacleSpaceY`.
    nextObstacleY = monsters.firstRowY();

    g.mediationMaster->hideBanner();
    collectGarbage = true;
}

void StateGameGpu::resume() {
    if (!isPaused) return;
    isPaused = false;
    addEvents();
}

void StateGameGpu::updateItems() {
    flight.setBird(rowOf(g.birdListGpu->infos, g.disk->equipBird()));
    sky.setNest(rowOf(g.nestListGpu->infos, g.disk->equipNest()));
}

void StateGameGpu::hideObstacles() {
    // The game-over screen calls this some time after the end. A restart may have set up new rows
    // by then, and those must stay.
    if (isGameOver) monsters.fadeOut();
}

void StateGameGpu::update(double ds) {
    // `pause` leaves updating switched on, so this return is what freezes the flight, the effects
    // and the monsters.
    if (isPaused) return;
    monsters.flattenIfChanged();
    hitEffects.update(ds);
    birdGhost.update(ds);
    flight.updateWings(ds);
    if (started) {
        updateMotion(ds);
    } else {
        updateReady();
    }
    if (isGameOver) {
        releaseGhost();
    } else {
        applyRules();
    }
}

void StateGameGpu::updateReady() {
    if (g.stateMainGpu->updateDoubleCoin()) counters.updateNumericDoubleCoin();
}

void StateGameGpu::updateMotion(double ds) {
    flight.updateMovement(ds, isGameOver);
    if (!isGameOver) stakes.adPacing.countFlight(ds);
    monsters.blink(ds);
}

void StateGameGpu::applyRules() {
    if (isBirdOutOfSight()) gameOver();
    passScoreLine();
    followBird();
    // Wrapped before the hit test, so that the test sees the bird where this frame leaves it.
    flight.wrap();
    checkHit();
}

// Scores at most one line a frame; a faster bird catches up on the next frames.
void StateGameGpu::passScoreLine() {
    // With the line at -300 and a spacing of 200, a bird at -310 scores and the next line is at
    // -500.
    if (flight.bird->y() >= nextObstacleY) return;
    nextObstacleY -= monsters.obstacleSpaceY;
    score.addPoint();
    counters.updateScore(score.value());
    SoundPlayer::i().play(SoundPlayer::SOUND_POINT);
}

// The camera keeps the bird from rising above the middle, and never comes down again.
void StateGameGpu::followBird() {
    const double middle = g.VIEWPORT_HEIGHT / 2;
    if (birdScreenY() >= middle) return;
    // In a view 800 high, a bird at 100 in a world at 250 shows at 350, above the middle at 400.
    // The world moves to 300, which puts the bird at 400.
    world->setY(-(flight.bird->y() - middle));
    sky.follow(world->y());
    monsters.updateObstacles(world->y());
}

void StateGameGpu::checkHit() {
    // `applyRules` may have ended the game by a fall earlier in this frame, and a hit must not
    // settle it a second time.
    if (!g.checkHit || isGameOver) return;
    gpu::Image* monster = monsters.findTouched(birdCenter());
    if (!monster) return;
    flight.bird->vx = 0;
    hitEffects.strike(*monster);
    gameOver(monster);
}

// `obs` is the monster that was hit, or null after a fall out of sight, when nothing is there to
// shake.
void StateGameGpu::gameOver(gpu::Image* obs) {
    isGameOver = true;
    // Arms `releaseGhost`, which waits for the bird to leave the view: the next frame after a
    // fall, later after a hit.
    birdGhost.ghostShown = false;
    counters.endFlight();
    stakes.settle(score);
    removeEvents();
    if (obs) hitEffects.startShake(*obs, monsters.offsetTo(*obs, birdCenter()));
}

void StateGameGpu::releaseGhost() {
    if (!birdGhost.ghostShown && isBirdOutOfSight()) birdGhost.showGhost(flight.bird->x());
}

bool StateGameGpu::isBirdOutOfSight() const {
    // The margin is a whole bird: with a view 800 high and a bird 60 high, it is gone once its y
    // on the screen passes 860.
    return birdScreenY() - flight.birdHeight > g.VIEWPORT_HEIGHT;
}

void StateGameGpu::initWorldPositions() {
    world->setY(0);
    sky.initPositions();
}

// Runs when the fade-in of `show` is over, so that neither the collection nor the save disturbs
// it.
void StateGameGpu::showOnOver() {
    if (collectGarbage) platform::Application::i().requestGarbageCollection();
    collectGarbage = false;
    g.disk->save();
}

void StateGameGpu::onMouseDown(gpu::TouchEvent& event) {
    if (handleEvents) input(event.touch.getLocation(*this).x < g.VIEWPORT_WIDTH / 2);
}

// Before the first flap there is nothing to pause, and the touch is one like any other.
void StateGameGpu::btnPause_onMouseDown(gpu::TouchEvent& event) {
    if (!started) return;
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
    event.stopImmediatePropagation();
    pause();
}

void StateGameGpu::onKeyDown(platform::KeyEvent& event) {
    namespace KeyCode = platform::KeyCode;
    if (handleEvents) {
        if (event.keyCode == KeyCode::LEFT) input(true);
        if (event.keyCode == KeyCode::RIGHT) input(false);
        if (event.isBack()) pause();
    }
    // Stands outside the check of `handleEvents`, because `gameOver` has turned input off by now.
    if (event.keyCode == KeyCode::SPACE && isGameOver && g.stateGameOverGpu->shownAsGameOver) {
        g.stateGameOverGpu->handleRestart();
    }
}

void StateGameGpu::onDeactivate() {
    if (started) pause();
}

void StateGameGpu::input(bool left) {
    // The tap that starts the game also makes the first flap.
    if (!started) start();
    if (!isGameOver) flight.flap(left);
}

void StateGameGpu::start() {
    started = true;
    SoundPlayer::i().play(SoundPlayer::SOUND_START);
    tutorial.fadeOut();
    counters.startFlight();
    // Decides `usingDoubleCoin`, so it has to come before the flag is read.
    stakes.start();
    if (stakes.usingDoubleCoin) counters.dropDoubleCoin();
}

void StateGameGpu::pause() {
    if (isGameOver || isPaused) return;
    g.statePauseGpu->show();
    removeEvents();
    isPaused = true;
}

}  // namespace flitwen
