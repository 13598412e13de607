/*
 * Carries edits of the tuning rows to the sound player and to disk. A changed file or volume box
 * is traced to its row by the address of the box; then the files of the rows that share the id are
 * gathered and the player's entry is replaced as a whole. Saving and loading go through the same
 * rows, keyed by label text, while packing reads just their files. The rows have to be built by
 * makeLazyWork first, as both the list and the id map start out empty.
 */
#include "zel/sounds/SoundTuner.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/host/Files.h"
#include "platform/host/audio/Audio.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/pack/QXPack.h"
#include "zel/sounds/SoundPackManagerItemList.h"
#include "zel/sounds/SoundPlayerBase2.h"

namespace zel {
namespace {

namespace Files = platform::Files;

constexpr double PREVIEW_GAIN = 1;

// The volume is stored beside the file name, under the label text with a suffix, so two rows with
// the same label text would overwrite each other's settings.
std::string volumeKey(const SoundComboItem& row) {
    return platform::concat(row.labelText, SoundPackManager::VOLUME_SUFFIX);
}

}  // namespace

void SoundTuner::packSounds() const {
    std::vector<std::string> files;
    for (const SoundComboItem& row : soundComboList) {
        files.push_back(Files::applicationPath(row.file()));
    }
    try {
        QXPack::packFilesList(files, Files::applicationPath(spm.soundPackName),
                              packHook(spm.cryptoEntire, &CryptoByteArray::encrypt),
                              packHook(spm.cryptoPerFile, &CryptoByteArray::encrypt),
                              packHook(spm.cryptoHeader, &CryptoByteArray::encryptPartial));
    } catch (const platform::FileError& error) {
        platform::logError("[SoundTuner::packSounds] the pack is unchanged: ", error.what());
    }
}

// Clears the store first, so that settings of labels which no longer have a row do not survive the
// save.
void SoundTuner::saveSounds() {
    spm.diskSound.clear();
    for (const SoundComboItem& row : soundComboList) {
        spm.diskSound.set(row.labelText, row.combo->text());
        spm.diskSound.set(volumeKey(row), row.tbx->text());
        platform::log("[SoundTuner::saveSounds] ", row.labelText, " file=", row.combo->text(),
                      " volume=", row.tbx->text());
    }
    spm.diskSound.save(true);
}

// Handles one category per call. A row without a saved file name keeps its file box, and one
// without a saved volume keeps its volume box.
void SoundTuner::loadSounds(bool bgm) {
    for (const SoundComboItem& row : soundComboList) {
        if (row.isBgm != bgm) continue;
        const std::string file = spm.diskSound.get(row.labelText).asText();
        if (!file.empty()) {
            row.combo->setLabel(file);
            applySoundComboBox(row);
        }
        const platform::Value volume = spm.diskSound.get(volumeKey(row));
        if (!volume.isNull()) row.tbx->setLabel(volume.asText());
        platform::log("[SoundTuner::loadSounds] ", row.labelText, " file=", file);
    }
}

SoundComboItem& SoundTuner::getSoundComboItem(const classic::DisplayObject& combo) {
    return rowOf(&SoundComboItem::combo, combo);
}

SoundComboItem& SoundTuner::getSoundComboItemByTbx(const classic::DisplayObject& tbx) {
    return rowOf(&SoundComboItem::tbx, tbx);
}

// The member pointer selects which of a row's boxes is compared, so one search serves labels, file
// boxes and volume boxes. The match is by address, not by text or name.
SoundComboItem& SoundTuner::rowOf(TextBoxPtr SoundComboItem::*field,
                                  const classic::DisplayObject& box) {
    for (SoundComboItem& row : soundComboList) {
        if ((row.*field).get() == &box) return row;
    }
    throw std::invalid_argument("not a box of a sound tuning row");
}

// A preview goes past the sound player, so that it is heard even while the game is muted.
void SoundTuner::label_onClick(classic::MouseEvent& event) {
    SoundComboItem& row = rowOf(&SoundComboItem::label, *event.currentTarget);
    // The sound pointer doubles as the toggle: if it is set, this click ends the preview; if it is
    // null, the click loads the file and starts one.
    if (row.sound) {
        std::exchange(row.soundChannel, {}).stop();
        row.sound = nullptr;
        return;
    }
    row.sound = spm.loadSound(row.file());
    // The pointer is still null here, so the next click tries the file again.
    if (!row.sound) return sound_onError(row.file());
    // When no channel is granted an empty one is stored.
    row.soundChannel =
        platform::Audio::i().play(row.sound, PREVIEW_GAIN).value_or(platform::SoundChannel());
}

void SoundTuner::combo_onClick(classic::MouseEvent& event) {
    const SoundComboItem& row = getSoundComboItem(*event.currentTarget);
    // There is no list when the sounds came from a pack, because fillSoundComboBoxes makes none
    // then.
    if (row.list) row.list->show(*spm.layerListParent, row.combo->text());
}

void SoundTuner::soundComboBox_onChange(classic::TextField& combo) {
    applyAndPlay(getSoundComboItem(combo));
}

// Bound to the loss of focus, so it runs once the number is typed in full, and also when it was
// left as it was.
void SoundTuner::soundTbx_onChange(classic::TextField& tbx) {
    applyAndPlay(getSoundComboItemByTbx(tbx));
}

void SoundTuner::sound_onError(const std::string& file) {
    platform::log("[SoundTuner::sound_onError] no preview of ", file);
}

void SoundTuner::sound_onIOError(const std::string& file) {
    platform::log("[SoundTuner::sound_onIOError] left out ", file);
}

// Music is not started here; it only resumes in reregisterSound if it was being heard. An effect
// may already have been restarted there, in which case the player ignores this second play until
// its next update.
void SoundTuner::applyAndPlay(const SoundComboItem& row) {
    applySoundComboBox(row);
    if (!row.isBgm) spm.soundPlayer->play(row.id);
}

// Registers the files of every row with this id, but with the volume of the row passed in. If two
// rows share an id and show 40 and 70, editing the first registers both files at 40.
void SoundTuner::applySoundComboBox(const SoundComboItem& row) {
    // A pack is gone once it has loaded, so its sounds could be dropped but not replaced.
    if (spm.loadFromSoundPack || row.combo->text().empty()) return;
    std::vector<std::string> files;
    // Each row is entered in the map when it is added, so at() finds the id of any row in the
    // list.
    for (const SoundComboItem* variant : soundID2ComboItems.at(row.id)) {
        if (!variant->combo->text().empty()) files.push_back(variant->file());
    }
    reregisterSound(row.id, row.isBgm, platform::toInt(platform::textToNumber(row.tbx->text())),
                    files);
}

void SoundTuner::reregisterSound(const std::string& id, bool isBgm, int volume,
                                 const std::vector<std::string>& files) {
    SoundPlayerBase2& player = *spm.soundPlayer;
    // Has to be asked before the stop, which would turn the answer to false.
    const bool wasHeard = player.isPlaying(id);
    // Replacing an entry does not touch channels that are playing, so the old sound would go on
    // beside the new one without this stop.
    player.stopSound(id);

    std::vector<platform::SoundPtr> sounds;
    for (const std::string& file : files) {
        if (platform::SoundPtr sound = spm.loadSound(file)) {
            sounds.push_back(std::move(sound));
        } else {
            // A file that fails is skipped and the others are still registered, so the id may end
            // up with fewer variants than it has rows.
            sound_onIOError(file);
        }
    }
    player.registerSound(id, isBgm, player.getSoundTransform(volume), std::move(sounds));
    if (wasHeard) player.play(id);
}

}  // namespace zel
