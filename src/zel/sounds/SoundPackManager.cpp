/*
 * Collects a table of labels and sound entries, loads it in slices from a juggler callback and
 * registers the result with the player. The order is init, then the lazyCreate calls, then
 * initSoundsFromLazyAsync. Each frame moves one index through the table while the variants gather
 * by id; once the table is through, the pack is dropped and the sounds are registered. The table
 * itself stays, since the tuner works from it, and the tuning methods only pass their calls on to
 * that tuner.
 */
#include "zel/sounds/SoundPackManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/host/Files.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/pack/QXPackMemoryLoader.h"
#include "zel/sounds/SoundPlayerBase2.h"
#include "zel/sounds/SoundTuner.h"
#include "zel/utils/Juggler.h"

namespace zel {
namespace {

namespace Files = platform::Files;

}  // namespace

// Defined here because the header only declares the types of the owned pack and tuner, and
// destroying them needs the full types.
SoundPackManager::SoundPackManager() = default;
SoundPackManager::~SoundPackManager() = default;

void SoundPackManager::init(SoundPlayerBase2& player, std::shared_ptr<classic::Sprite> listParent,
                            std::string_view packName, std::string_view saveFileName, bool fromPack,
                            Cipher entire, Cipher perFile, Cipher header, int entriesPerFrame) {
    soundPlayer = &player;
    layerListParent = std::move(listParent);
    soundPackName = packName;
    loadFromSoundPack = fromPack;
    cryptoEntire = std::move(entire);
    cryptoPerFile = std::move(perFile);
    cryptoHeader = std::move(header);
    loadStep = entriesPerFrame;

    diskSound.path = DiskDict::buildPathToApplicationStorage(saveFileName);
    diskSound.load();
    // A pack that is still open is kept, so a second call does not read it again.
    if (loadFromSoundPack && !soundPack) openSoundPack();
}

void SoundPackManager::openSoundPack() {
    try {
        auto pack = std::make_unique<QXPackMemoryLoader>();
        pack->loadFull(Files::applicationPath(soundPackName),
                       packHook(cryptoEntire, &CryptoByteArray::decrypt),
                       packHook(cryptoPerFile, &CryptoByteArray::decrypt),
                       packHook(cryptoHeader, &CryptoByteArray::decryptPartial));
        // Assigned only after a full load, so a failure leaves the pointer null. Then loadSound
        // logs each file it is asked for, and start-up goes on without sound.
        soundPack = std::move(pack);
    } catch (const std::runtime_error& error) {
        platform::logError("[SoundPackManager::init] no sound, since ", soundPackName,
                           " did not load: ", error.what());
    }
}

void SoundPackManager::lazyCreateDebugSoundLabel(std::string_view txt) {
    lazy.emplace_back(LazyLabel{std::string(txt)});
}

void SoundPackManager::lazyCreateDebugSoundPackage(std::string_view labelText, std::string_view id,
                                                   bool isBgm, std::string_view path,
                                                   std::string_view defaultFile, int volume) {
    lazy.emplace_back(LazyPackage{std::string(labelText), std::string(id), isBgm, std::string(path),
                                  std::string(defaultFile), volume});
}

void SoundPackManager::initSoundsFromLazyAsync(Juggler& juggler,
                                               platform::Delegate<void()> onComplete) {
    applySoundItemList.reserve(lazy.size());
    applySoundItemIdx = 0;
    applySoundItemOnComplete = onComplete;
    applySoundItemJuggler = &juggler;
    juggler.addFunction({this, &SoundPackManager::initSoundsFromLazyAsyncUpdate});
}

void SoundPackManager::initSoundsFromLazyAsyncUpdate() {
    // With 5 entries and a step of 2, three frames handle 2, 2 and 1 entries and the fourth
    // completes the load. The step must be at least 1, or the index never moves.
    if (applySoundItemIdx >= lazy.size()) return completeLoad();
    for (int step = 0; step < loadStep && applySoundItemIdx < lazy.size(); ++step) {
        // The index moves on before the type is tested, so a label is passed over but still uses
        // up one step of the frame.
        if (const auto* entry = std::get_if<LazyPackage>(&lazy[applySoundItemIdx++])) {
            loadEntry(*entry);
        }
    }
}

// The first entry of an id fixes its volume and category; later ones only add variants.
void SoundPackManager::loadEntry(const LazyPackage& entry) {
    auto item = std::ranges::find(applySoundItemList, entry.id, &ApplySoundItem::id);
    if (item == applySoundItemList.end()) {
        // Made before the sound is loaded, so an id whose files all fail is still there for
        // completeLoad to log.
        item = applySoundItemList.insert(item, {entry.id, entry.isBgm, chosenVolume(entry), {}});
    }
    if (platform::SoundPtr sound = loadSound(entry.path + chosenFile(entry))) {
        item->sounds.push_back(std::move(sound));
    }
}

void SoundPackManager::completeLoad() {
    platform::log("[SoundPackManager::initSoundsFromLazyAsyncUpdate] complete");
    soundPack.reset();
    // Taking the list out leaves the member empty for another load and lets the sounds be moved on
    // to the player.
    for (ApplySoundItem& item : std::exchange(applySoundItemList, {})) {
        if (item.sounds.empty()) {
            platform::log("[SoundPackManager::initSoundsFromLazyAsyncUpdate] no sound for ",
                          item.id);
            continue;
        }
        soundPlayer->registerSound(item.id, item.isBgm, soundPlayer->getSoundTransform(item.volume),
                                   std::move(item.sounds));
    }
    applySoundItemOnComplete();
    applySoundItemJuggler->removeFunction({this, &SoundPackManager::initSoundsFromLazyAsyncUpdate});
}

std::string SoundPackManager::chosenFile(const LazyPackage& entry) const {
    const std::string saved = diskSound.get(entry.labelText).asText();
    return saved.empty() ? entry.defaultFile : saved;
}

int SoundPackManager::chosenVolume(const LazyPackage& entry) const {
    // An entry labelled Click has its file under the key Click and its percent under Click_VOLUME.
    // An empty text counts as no choice, so the table's volume applies.
    const std::string saved =
        diskSound.get(platform::concat(entry.labelText, VOLUME_SUFFIX)).asText();
    return saved.empty() ? entry.volume : platform::toInt(platform::textToNumber(saved));
}

platform::SoundPtr SoundPackManager::loadSound(const std::string& file) {
    using platform::Sound;
    try {
        if (!loadFromSoundPack) {
            return std::make_shared<Sound>(Files::read(Files::applicationPath(file)));
        }
        // The key is the folder plus the file name, the same text that a loose file is read by.
        // After completeLoad the pack is gone, so a lookup ends in the log line and null.
        const QXPackFile* entry = soundPack ? soundPack->get(file) : nullptr;
        if (entry && entry->bytes) return std::make_shared<Sound>(*entry->bytes);
        platform::log("[SoundPackManager::initSoundsFromLazy] load from pack failed ", file);
    } catch (const std::runtime_error& error) {
        platform::logError("[SoundPackManager::loadSound] ", file, ": ", error.what());
    }
    return nullptr;
}

void SoundPackManager::makeLazyWork() {
    if (lazy.empty()) return;
    // The tuner is made on the first call that finds a filled table, and then kept.
    if (!tuner) tuner = std::make_unique<SoundTuner>(*this);
    tuner->makeLazyWork();
}

void SoundPackManager::packSounds() const {
    if (tuner) tuner->packSounds();
}

void SoundPackManager::saveSounds() {
    if (tuner) tuner->saveSounds();
}

void SoundPackManager::loadSounds(bool bgm) {
    if (tuner) tuner->loadSounds(bgm);
}

}  // namespace zel
