#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/host/audio/Sound.h"
#include "zel/io/DiskDict.h"

namespace classic {
class Sprite;
}

namespace zel {

class CryptoByteArray;
class Juggler;
class QXPackMemoryLoader;
class SoundPackManagerPanel;
class SoundPlayerBase2;
class SoundTuner;

// Fills a sound player at start-up from a table of sounds, a few entries a frame. The sounds come
// from a pack or from loose files, and a settings file may override each entry's file and volume.
// Whatever is missing or damaged is logged and stays silent.
class SoundPackManager : public virtual platform::Trackable {
public:
    using Cipher = std::shared_ptr<const CryptoByteArray>;

    // An entry's volume is kept in the settings under its label followed by this.
    static constexpr std::string_view VOLUME_SUFFIX = "_VOLUME";

    // A group title in the table.
    struct LazyLabel {
        std::string txt;
    };

    struct LazyPackage {
        std::string labelText;  // also the key of its file name in the settings
        std::string id;
        bool isBgm;
        std::string path;  // the folder inside the application folder, ending in "/"
        std::string defaultFile;
        int volume;  // percent
    };

    SoundPackManager();
    ~SoundPackManager() override;

    // Reads the settings and, with `fromPack`, the whole pack. Any cipher may be null.
    void init(SoundPlayerBase2& player, std::shared_ptr<classic::Sprite> listParent,
              std::string_view packName, std::string_view saveFileName, bool fromPack,
              Cipher entire, Cipher perFile, Cipher header, int entriesPerFrame = 2);

    void lazyCreateDebugSoundLabel(std::string_view txt);
    void lazyCreateDebugSoundPackage(std::string_view labelText, std::string_view id, bool isBgm,
                                     std::string_view path, std::string_view defaultFile,
                                     int volume);

    // Registers every id at once, on the frame after the table's last entry, then calls back.
    void initSoundsFromLazyAsync(Juggler& juggler, platform::Delegate<void()> onComplete);

    // The settings' choice for an entry, or else its default.
    std::string chosenFile(const LazyPackage& entry) const;
    int chosenVolume(const LazyPackage& entry) const;
    // From the pack while that is open, or from a loose file; null when it cannot be had.
    platform::SoundPtr loadSound(const std::string& file);

    // The tuning tool. Turns the table into pages of rows and empties it, so the load must be
    // complete. Until then the other three do nothing.
    void makeLazyWork();
    // Replaces the pack by one of the rows' files. If one cannot be read, it is logged and the pack
    // stays as it was.
    void packSounds() const;
    // Replaces the settings by the rows' files and volumes.
    void saveSounds();
    // Puts the settings into the rows of one category. A file is applied at once, a volume when its
    // row is next applied.
    void loadSounds(bool bgm);

    SoundPlayerBase2* soundPlayer = nullptr;
    // Where the tuning pages show their drop-down lists.
    std::shared_ptr<classic::Sprite> layerListParent;
    std::string soundPackName;
    bool loadFromSoundPack = false;
    Cipher cryptoEntire;
    Cipher cryptoPerFile;
    Cipher cryptoHeader;
    DiskDict diskSound;
    std::vector<std::variant<LazyLabel, LazyPackage>> lazy;
    // Both are made by `makeLazyWork`.
    std::vector<std::shared_ptr<SoundPackManagerPanel>> listSoundPanels;
    std::unique_ptr<SoundTuner> tuner;

private:
    struct ApplySoundItem {
        std::string id;
        bool isBgm;
        int volume;
        std::vector<platform::SoundPtr> sounds;
    };

    void openSoundPack();
    void initSoundsFromLazyAsyncUpdate();
    void loadEntry(const LazyPackage& entry);
    void completeLoad();

    std::unique_ptr<QXPackMemoryLoader> soundPack;
    int loadStep = 0;
    std::vector<ApplySoundItem> applySoundItemList;
    size_t applySoundItemIdx = 0;
    platform::Delegate<void()> applySoundItemOnComplete;
    Juggler* applySoundItemJuggler = nullptr;
};

}  // namespace zel
