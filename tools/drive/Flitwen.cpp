#include "drive/Flitwen.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/Launch.h"
#include "app/SoundPlayer.h"
#include "zel/gpu/GpuJuggler.h"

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

}  // namespace

void Flitwen::launch() {
    flitwen::launch();
}

// Start-up fills the registry over many frames, so any part of it may still be missing.
Value::Object Flitwen::state() const {
    const G& g = G::i();
    return {{"viewport", Value::Array{g.VIEWPORT_WIDTH, g.VIEWPORT_HEIGHT}},
            {"scale", g.SCALE},
            {"save", g.disk ? g.disk->dict : Value::Dictionary()},
            {"sounds", liveSounds()},
            {"frameFunctions", g.juggler ? g.juggler->numEntries() : 0}};
}

void Flitwen::setCollisions(bool on) {
    G::i().checkHit = on;
}

std::optional<std::string> Flitwen::textOf(const gpu::DisplayObject& object) const {
    const auto* tile = dynamic_cast<const zel::GpuNumericTile*>(&object);
    return tile ? std::optional(tile->text()) : std::nullopt;
}

}  // namespace drive
