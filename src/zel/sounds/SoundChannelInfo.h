#pragma once

#include <string>
#include <string_view>

#include "platform/host/audio/Sound.h"
#include "platform/host/audio/SoundChannel.h"

namespace zel {

enum class SoundCategory { bgm, effect };

// A volume setting, shared by all that play at it: 0 is silent, 1 the recorded level.
struct SoundTransform {
    double volume;
};

struct CategoryInfo {
    SoundCategory category;
    bool limitSameSoundOncePerFrame;
    bool isOn = false;
};

// One playing channel of a sound manager. Records are pooled, and filled anew by `init`.
struct SoundChannelInfo {
    SoundChannelInfo();

    SoundChannelInfo& init(std::string_view soundId, const CategoryInfo& category, int count,
                           bool infinite, platform::SoundChannel playing,
                           const platform::SoundPtr& variant, const SoundTransform& transform);

    std::string id;
    const CategoryInfo* categoryInfo = nullptr;
    platform::SoundChannel channel;
    platform::SoundPtr sound;
    // The volume while the category is on.
    const SoundTransform* soundTransform = nullptr;
    // The plays still owed, the current one included.
    int repeatCount = 0;
    bool repeatInfinite = false;
    // Started since the manager's last update.
    bool justStarted = false;
};

}  // namespace zel
