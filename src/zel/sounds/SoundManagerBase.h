#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "zel/collections/ObjectPool.h"
#include "zel/collections/VectorMop.h"
#include "zel/sounds/SoundChannelInfo.h"
#include "zel/utils/IUpdate.h"

namespace zel {

// Plays sounds as music or as effects. Music loops; an effect starts at most once between two
// updates; a category that is off keeps running at volume 0. Both categories start off.
class SoundManagerBase : public IUpdate {
public:
    using Variants = std::span<const platform::SoundPtr>;

    static constexpr SoundCategory CATEGORY_BGM = SoundCategory::bgm;
    static constexpr SoundCategory CATEGORY_EFFECT = SoundCategory::effect;

    SoundManagerBase();
    SoundManagerBase(const SoundManagerBase&) = delete;

    // The one setting for that percent, which lives as long as the manager. Nothing is clamped.
    const SoundTransform& getSoundTransform(int volume);

    // A null `sndTransform` is the recorded level.
    void playSound(std::string_view id, SoundCategory category, const platform::SoundPtr& sound,
                   int count, bool infinite, const SoundTransform* sndTransform = nullptr);
    void playBgmRandom(std::string_view id, Variants sounds,
                       const SoundTransform* sndTransform = nullptr);
    void playSoundEffectRandom(std::string_view id, Variants sounds,
                               const SoundTransform* sndTransform = nullptr);

    bool isBgmOn() const { return categoryInfo(CATEGORY_BGM).isOn; }
    void setIsBgmOn(bool value) { setCategoryOn(CATEGORY_BGM, value); }
    bool isSoundEffectOn() const { return categoryInfo(CATEGORY_EFFECT).isOn; }
    void setIsSoundEffectOn(bool value) { setCategoryOn(CATEGORY_EFFECT, value); }
    void setCategoryOn(SoundCategory category, bool value);

    // Both look only at the id's last record. A play at volume 0 counts as not playing.
    bool isPlaying(std::string_view id) const;
    void stopSound(std::string_view id);

    void update(double ds) final;

    // One record for each live channel, in no particular order.
    VectorMop<std::shared_ptr<SoundChannelInfo>> channelInfos2;

private:
    const CategoryInfo& categoryInfo(SoundCategory category) const {
        return categories[static_cast<size_t>(category)];
    }

    // The index of the last record whose field holds the value, or -1.
    template <class Field, class Key>
    int findLast(Field SoundChannelInfo::*field, const Key& value) const;

    double audibleVolume(const CategoryInfo& category, const SoundTransform& transform) const;
    std::optional<platform::SoundChannel> startChannel(const platform::SoundPtr& sound,
                                                       double volume, bool willRepeat);
    void onSoundChannelComplete(platform::SoundChannel channel);
    void release(int index);

    // In the order of SoundCategory.
    std::array<CategoryInfo, 2> categories = {{
        {.category = CATEGORY_BGM, .limitSameSoundOncePerFrame = false},
        {.category = CATEGORY_EFFECT, .limitSameSoundOncePerFrame = true},
    }};
    ObjectPool pool;
    std::map<int, SoundTransform> soundTransforms;
    const SoundTransform& soundTransform000;
    const SoundTransform& soundTransform100;
};

}  // namespace zel
