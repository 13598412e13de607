/*
 * Starts the game and reports on it by reading the game's global registry and sound player
 * directly. The state is built afresh on each call as plain values, so a caller keeps a snapshot
 * that later frames do not change. The remaining methods set one flag or answer a question about a
 * single display object, as the walk over the display lists needs it.
 */
#include "drive/Flitwen.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/Launch.h"
#include "app/SoundPlayer.h"
#include "fw/play/StateGameGpu.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/tweens/ManualEasyTween.h"

namespace drive {
namespace {

using flitwen::G;
using platform::Value;

Value::Array liveSounds() {
    Value::Array ids;
    for (const auto& channel : flitwen::SoundPlayer::i().channelInfos2)
        ids.emplace_back(channel->id);
    return ids;
}

// Positions are the objects' own x and y, not mapped to the screen as a node's rect is. Only the
// monsters that `visibles` yields are listed, each as an [x, y] pair.
Value::Object describe(const flitwen::StateGameGpu& game) {
    const flitwen::BirdGpu& bird = *game.flight.bird;
    Value::Array monsters;
    for (const gpu::ImagePtr& monster : game.monsters.visibles()) {
        monsters.emplace_back(Value::Array{monster->x(), monster->y()});
    }
    return {{"started", game.started},
            {"over", game.isGameOver},
            {"paused", game.isPaused},
            {"rawScore", game.score.raw()},
            {"score", game.score.value()},
            {"worldY", game.world->y()},
            {"bird", Value::Object{{"x", bird.x()},
                                   {"y", bird.y()},
                                   {"vx", bird.vx},
                                   {"vy", bird.vy},
                                   {"rotation", bird.rotation()}}},
            {"monsters", monsters}};
}

}  // namespace

void Flitwen::launch() {
    // The qualifier selects the game's free function; a bare launch() would call this method again
    // without end.
    flitwen::launch();
}

// Start-up fills the registry over many frames, so any part of it may still be missing.
Value::Object Flitwen::state() const {
    const G& g = G::i();
    Value::Object state{{"viewport", Value::Array{g.VIEWPORT_WIDTH, g.VIEWPORT_HEIGHT}},
                        {"scale", g.SCALE},
                        {"save", g.disk ? g.disk->dict : Value::Dictionary()},
                        {"sounds", liveSounds()},
                        {"frameFunctions", g.juggler ? g.juggler->numEntries() : 0}};
    // Without a game state the "game" key is absent rather than null.
    if (g.stateGameGpu) state["game"] = describe(*g.stateGameGpu);
    return state;
}

void Flitwen::setCollisions(bool on) {
    G::i().checkHit = on;
}

std::optional<std::string> Flitwen::textOf(const gpu::DisplayObject& object) const {
    const auto* tile = dynamic_cast<const zel::GpuNumericTile*>(&object);
    return tile ? std::optional(tile->text()) : std::nullopt;
}

// Looks at this object alone; the collector adds the ancestors' tweens on its way down.
bool Flitwen::isMoving(const platform::DisplayState& object) const {
    return zel::ManualEasyTween::isAnyRunningOn(object);
}

}  // namespace drive
