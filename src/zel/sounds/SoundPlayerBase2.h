#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "zel/sounds/SoundManagerBase.h"

namespace zel {

// Plays sounds by id. Each id has a category, a volume and variants, of which a play picks one.
class SoundPlayerBase2 : public SoundManagerBase {
public:
    // Replaces what the id was; channels that are playing go on as they are. The volume setting
    // comes from `getSoundTransform`.
    virtual void registerSound(std::string_view name, bool bgm,
                               const SoundTransform& soundTransform,
                               std::vector<platform::SoundPtr> sounds);

    // Does nothing for an unknown id, or for one already started since the last update.
    virtual void play(std::string_view id);

private:
    struct SoundItem {
        std::vector<platform::SoundPtr> sounds;
        bool isBgm;
        const SoundTransform* transform;
        bool limitOnlyOncePerFrame = true;
    };

    std::map<std::string, SoundItem, std::less<>> dictSounds;
};

}  // namespace zel
