/*
 * Starts sounds on audio channels and keeps one pooled record for each, which repeats, volume
 * changes and stops go by. A play fills a record from the pool; when its channel completes, the
 * callback either starts the sound again on another channel or hands the record back. Switching a
 * category only changes gains, so its sounds run on unheard. The owner has to call update
 * regularly, because an effect that has started blocks the same sound until then.
 */
#include "zel/sounds/SoundManagerBase.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/host/audio/Audio.h"
#include "zel/math/MathUtil.h"

namespace zel {
namespace {

using platform::SoundChannel;
using platform::SoundPtr;

constexpr int PREPARED_RECORDS = 50;
// Volume settings are made ahead in steps of 5 percent up to the first, then in steps of 10.
constexpr int LAST_FINE_VOLUME = 30;
constexpr int LAST_PREPARED_VOLUME = 1000;

// The span must not be empty, since the index is drawn from 0 to size - 1; both callers check
// first.
const SoundPtr& pickOne(SoundManagerBase::Variants sounds) {
    return sounds[static_cast<size_t>(MathUtil::randomInt(0, static_cast<int>(sounds.size()) - 1))];
}

}  // namespace

// Both references are bound through getSoundTransform, so the map has to stay declared before them
// in the class. Map nodes do not move, so references handed out stay valid as volumes are added.
SoundManagerBase::SoundManagerBase()
    : soundTransform000(getSoundTransform(0)), soundTransform100(getSoundTransform(100)) {
    // Runs 0, 5, 10 up to 30, then 40, 50 up to 1000. Another volume, such as 33, is made when
    // first asked for.
    for (int volume = 0; volume <= LAST_PREPARED_VOLUME;) {
        getSoundTransform(volume);
        volume += volume < LAST_FINE_VOLUME ? 5 : 10;
    }
    pool.prepare<SoundChannelInfo>(PREPARED_RECORDS);
    channelInfos2.vec.resize(PREPARED_RECORDS);
}

const SoundTransform& SoundManagerBase::getSoundTransform(int volume) {
    return soundTransforms.try_emplace(volume, SoundTransform{volume / 100.0}).first->second;
}

void SoundManagerBase::playSound(std::string_view id, SoundCategory category, const SoundPtr& sound,
                                 int count, bool infinite, const SoundTransform* sndTransform) {
    const CategoryInfo& info = categoryInfo(category);
    // Compares the sound and not the id: two ids that share a sound block each other, while two
    // variants of one id may start together.
    const auto justStarted = [&](auto& live) { return live->justStarted && live->sound == sound; };
    if (info.limitSameSoundOncePerFrame && std::ranges::any_of(channelInfos2, justStarted)) {
        platform::log("[SoundManagerBase::playSound] skip sound ", id);
        return;
    }
    const SoundTransform& transform = sndTransform ? *sndTransform : soundTransform100;
    const auto channel = startChannel(sound, audibleVolume(info, transform), infinite || count > 1);
    if (!channel) {
        platform::log("[SoundManagerBase::playSound] no free channel for ", id);
        return;
    }
    std::shared_ptr<SoundChannelInfo> record = pool.pull<SoundChannelInfo>();
    record->init(id, info, count, infinite, *channel, sound, transform);
    channelInfos2.push(std::move(record));
}

void SoundManagerBase::playBgmRandom(std::string_view id, Variants sounds,
                                     const SoundTransform* sndTransform) {
    if (!sounds.empty()) playSound(id, CATEGORY_BGM, pickOne(sounds), 0, true, sndTransform);
}

void SoundManagerBase::playSoundEffectRandom(std::string_view id, Variants sounds,
                                             const SoundTransform* sndTransform) {
    if (!sounds.empty()) playSound(id, CATEGORY_EFFECT, pickOne(sounds), 1, false, sndTransform);
}

void SoundManagerBase::setCategoryOn(SoundCategory category, bool value) {
    CategoryInfo& info = categories[static_cast<size_t>(category)];
    info.isOn = value;
    for (const auto& record : channelInfos2) {
        if (record->categoryInfo != &info) continue;
        // The record keeps its own setting even while the category is off, so a sound started
        // unheard comes up at its intended level.
        record->channel.setGain(audibleVolume(info, *record->soundTransform));
    }
}

template <class Field, class Key>
int SoundManagerBase::findLast(Field SoundChannelInfo::*field, const Key& value) const {
    int index = channelInfos2.length - 1;
    while (index >= 0 && *channelInfos2[index].*field != value) --index;
    return index;
}

bool SoundManagerBase::isPlaying(std::string_view id) const {
    const int index = findLast(&SoundChannelInfo::id, id);
    return index >= 0 && channelInfos2[index]->channel.gain() != 0;
}

void SoundManagerBase::stopSound(std::string_view id) {
    const int index = findLast(&SoundChannelInfo::id, id);
    if (index < 0) return;
    channelInfos2[index]->channel.stop();
    release(index);
}

void SoundManagerBase::update(double) {
    for (const auto& record : channelInfos2) record->justStarted = false;
}

double SoundManagerBase::audibleVolume(const CategoryInfo& category,
                                       const SoundTransform& transform) const {
    return (category.isOn ? transform : soundTransform000).volume;
}

std::optional<SoundChannel> SoundManagerBase::startChannel(const SoundPtr& sound, double volume,
                                                           bool willRepeat) {
    using platform::Audio;
    return Audio::i().play(sound, volume, {this, &SoundManagerBase::onSoundChannelComplete},
                           willRepeat ? Audio::Ending::seamless : Audio::Ending::exact);
}

void SoundManagerBase::onSoundChannelComplete(SoundChannel channel) {
    const int index = findLast(&SoundChannelInfo::channel, channel);
    if (index < 0) return;
    SoundChannelInfo& record = *channelInfos2[index];
    // With a count of 3, the first end leaves 2 and starts a play marked to repeat, the second
    // leaves 1 and starts the last play, and the third leaves 0 and releases the record.
    --record.repeatCount;
    if (!record.repeatInfinite && record.repeatCount <= 0) return release(index);

    const auto next =
        startChannel(record.sound, audibleVolume(*record.categoryInfo, *record.soundTransform),
                     record.repeatInfinite || record.repeatCount > 1);
    if (!next) return release(index);
    // The record must follow the sound to its new channel, or the next completion would not find
    // it.
    record.channel = *next;
}

void SoundManagerBase::release(int index) {
    const std::shared_ptr<SoundChannelInfo> record = channelInfos2.removeAt(index);
    // A record waiting in the pool would otherwise keep the sound alive.
    record->sound.reset();
    pool.push(record);
}

}  // namespace zel
