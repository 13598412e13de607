#include "zel/sounds/SoundChannelInfo.h"

namespace zel {
namespace {

// Enough for every id of the game, so that filling a record allocates nothing.
constexpr size_t ID_CAPACITY = 31;

}  // namespace

SoundChannelInfo::SoundChannelInfo() {
    id.reserve(ID_CAPACITY);
}

SoundChannelInfo& SoundChannelInfo::init(std::string_view soundId, const CategoryInfo& category,
                                         int count, bool infinite, platform::SoundChannel playing,
                                         const platform::SoundPtr& variant,
                                         const SoundTransform& transform) {
    id = soundId;
    categoryInfo = &category;
    channel = playing;
    sound = variant;
    soundTransform = &transform;
    repeatCount = count;
    repeatInfinite = infinite;
    justStarted = true;
    return *this;
}

}  // namespace zel
