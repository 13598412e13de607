/*
 * Drives the game from outside: it queues SDL mouse, key and window events, then runs frames in
 * which the game receives them. A frame is awaitFrame, update and draw, in that order. With a
 * FrameLoop the length of a frame is measured; without one the virtual clock moves by a fixed
 * step. enterGame has to come before the flight methods, which read the state of the running game.
 * Waits for the game are bounded by a count of frames or attempts, and throw when it runs out.
 */
#include "game/Player.h"

#include <stdexcept>

#include <SDL.h>

#include "Flight.h"
#include "app/Disk.h"
#include "app/G.h"
#include "app/Launch.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/play/StateGameGpu.h"
#include "platform/base/Random.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Painter.h"
#include "platform/host/Clock.h"
#include "platform/host/HttpRequest.h"
#include "platform/host/WindowEvents.h"

namespace bench {
namespace {

using flitwen::G;
using platform::Clock;

constexpr double FRAME_SECONDS = 1.0 / FRAME_RATE;
constexpr uint64_t SEED = 1;
// Five taps a second, at 60 frames.
constexpr int FRAMES_PER_TAP = 12;
constexpr int FRAMES_PER_VIRTUAL_DRAW = 20;
constexpr int SCREEN_FADE_FRAMES = 30;
constexpr int RESULTS_FRAMES = 300;
// No wait for the game takes longer than this.
constexpr int PATIENCE_FRAMES = 600;

void require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

// Replaces any screen size in the options, so that the scene is as large as the bare loop's
// window.
platform::HostOptions onBenchScreen(platform::HostOptions options) {
    options.screen = {SCREEN_WIDTH, SCREEN_HEIGHT};
    return options;
}

void tap(platform::Point at) {
    for (const SDL_EventType type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = platform::toInt(at.x);
        event.button.y = platform::toInt(at.y);
        SDL_PushEvent(&event);
    }
}

void press(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

const flitwen::StateGameGpu& game() {
    return *G::i().stateGameGpu;
}

}  // namespace

Player::Player(platform::HostOptions options, Time time)
    : host(onBenchScreen(std::move(options))), frameSeconds(FRAME_SECONDS) {
    // Clock and seed are set before the launch, so that the game already starts on them.
    if (time == Time::virtualised) Clock::i().useVirtualTime(Clock::i().calendarMillis());
    platform::Random::i().seed(SEED);
    host.launch(&flitwen::launch);
    host.draw();
    if (time == Time::real) loop.emplace(host);
}

int Player::enterGame() {
    const G& g = G::i();
    for (int frames = 1;; ++frames) {
        require(frames < PATIENCE_FRAMES, "the menu never took a touch");
        if (g.disk && !g.disk->playerName()) g.disk->setPlayerName("BENCH");
        flitwen::StateMainGpu* menu = g.stateMainGpu.get();
        // Taken before the frame, to compare with the menu after awaitFrame: one that was
        // touchable and no longer is has answered. While the menu is not open yet, taps are simply
        // repeated.
        const bool wasOpen = menu && menu->touchable();
        if (menu) tap(menu->getChildByName("btnStart")->bounds().center());
        // Replies come at their own time and use up random numbers; the scene must not depend on
        // it.
        platform::Random::i().seed(SEED);
        awaitFrame();
        const bool answered = wasOpen && !menu->touchable();
        update();
        draw();
        if (!answered) continue;
        run(SCREEN_FADE_FRAMES);
        return frames;
    }
}

void Player::fly() {
    steer();
    frame();
}

void Player::skipToRow(int row) {
    for (int frames = 0; game().score.raw() < row; ++frames) {
        // The limit grows with the row: 600,000 frames for row 1000.
        require(frames < PATIENCE_FRAMES * row, "the bird does not climb");
        steer();
        skipFrame();
    }
}

void Player::loseGame() {
    // Each call of steer switches this off again, so only plain frames may follow, which do not
    // tap either.
    G::i().checkHit = true;
    for (int frames = 0; !game().isGameOver; ++frames) {
        require(frames < PATIENCE_FRAMES, "the game never ended");
        frame();
    }
    run(RESULTS_FRAMES);
}

// A full-screen ad takes every key until it is closed, by the back key, and may then make way for
// another.
void Player::restartGame() {
    for (int attempts = 0; game().isGameOver; ++attempts) {
        require(attempts < 10, "the game does not restart");
        if (attempts > 0) press(SDLK_ESCAPE);
        press(SDLK_SPACE);
        run(SCREEN_FADE_FRAMES);
    }
    // Makes the next steer tap at once. `left` is kept, so the sides go on alternating from one
    // game to the next.
    framesFlown = 0;
}

void Player::deactivate() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    frame();
}

void Player::frame() {
    awaitFrame();
    update();
    draw();
}

void Player::awaitFrame() {
    ++framesRun;
    if (loop) {
        const std::optional<double> seconds = loop->awaitFrame();
        require(seconds.has_value(), "the window was closed");
        frameSeconds = *seconds;
    } else {
        platform::deliverWindowEvents(host, 0);
        platform::HttpRequest::settle();
        Clock::i().advance(FRAME_SECONDS);
    }
}

void Player::draw() {
    // In virtual time, frames 20, 40 and so on are drawn. Those of skipFrame do not count.
    if (loop || framesRun % FRAMES_PER_VIRTUAL_DRAW == 0) host.draw();
}

bool Player::steer() {
    require(!game().isGameOver && !game().isPaused, "the flight was cut short");
    G::i().checkHit = false;
    if (framesFlown++ % FRAMES_PER_TAP != 0) return false;
    left = !left;
    // 160 or 480 across and 568 down. The first tap is on the left, as `left` starts out false and
    // is flipped before use.
    tap({SCREEN_WIDTH * (left ? 0.25 : 0.75), SCREEN_HEIGHT * 0.5});
    return true;
}

// Takes the fixed step even when there is a loop, and does not settle requests as awaitFrame does
// in virtual time.
void Player::skipFrame() {
    platform::deliverWindowEvents(host, 0);
    Clock::i().advance(FRAME_SECONDS);
    host.update(FRAME_SECONDS);
}

void Player::paint(gpu::RenderTarget& target) {
    overlay.update(classic::Stage::i(), SCREEN_WIDTH, SCREEN_HEIGHT);
    // Only the engine's stage is drawn below, so a picture in the overlay would be missing from
    // the target.
    require(!overlay.picture(), "something covers the flight");
    gpu::Engine& engine = *gpu::Engine::current();
    gpu::Painter painter(target, SCREEN_WIDTH, SCREEN_HEIGHT);
    engine.stage().drawInto(painter, engine.viewPort());
    painter.flush();
}

void Player::run(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

}  // namespace bench
