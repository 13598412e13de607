/*
 * Keeps a table from id to variants, category and transform, and starts a sound by looking its id
 * up there. An id has to be registered before it can be heard, since an unknown one is passed over
 * without a log.
 */
#include "zel/sounds/SoundPlayerBase2.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace zel {

void SoundPlayerBase2::registerSound(std::string_view name, bool bgm,
                                     const SoundTransform& soundTransform,
                                     std::vector<platform::SoundPtr> sounds) {
    // Only the address of the transform is stored, so the object passed in has to outlive the
    // entry.
    dictSounds.insert_or_assign(std::string(name),
                                SoundItem{std::move(sounds), bgm, &soundTransform});
}

void SoundPlayerBase2::play(std::string_view id) {
    const auto found = dictSounds.find(id);
    if (found == dictSounds.end()) return;
    const SoundItem& item = found->second;
    const auto justStarted = [&](auto& live) { return live->justStarted && live->id == id; };
    if (item.limitOnlyOncePerFrame && std::ranges::any_of(channelInfos2, justStarted)) return;

    if (item.isBgm) {
        platform::log("[SoundPlayerBase2::play] bgm id=", id);
        playBgmRandom(id, item.sounds, item.transform);
    } else {
        playSoundEffectRandom(id, item.sounds, item.transform);
    }
}

}  // namespace zel
