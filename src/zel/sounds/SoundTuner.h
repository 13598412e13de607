#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/classic/MouseEvent.h"
#include "zel/sounds/SoundComboItem.h"
#include "zel/sounds/SoundPackManager.h"

namespace zel {

// The tuning tool of a sound pack manager: a row for each entry of its table, whose file and volume
// reach the sound player as soon as they change.
class SoundTuner : public virtual platform::Trackable {
public:
    explicit SoundTuner(SoundPackManager& manager) : spm(manager) {}

    // These four are described at the manager, which passes them on.
    void makeLazyWork();
    void packSounds() const;
    void saveSounds();
    void loadSounds(bool bgm);

    // The row of a file box, and of a volume box. Both throw for any other object.
    SoundComboItem& getSoundComboItem(const classic::DisplayObject& combo);
    SoundComboItem& getSoundComboItemByTbx(const classic::DisplayObject& tbx);

    // In table order.
    std::deque<SoundComboItem> soundComboList;
    std::map<std::string, std::vector<SoundComboItem*>> soundID2ComboItems;

protected:
    virtual void label_onClick(classic::MouseEvent& event);
    virtual void combo_onClick(classic::MouseEvent& event);
    virtual void soundComboBox_onChange(classic::TextField& combo);
    // A file did not load: for a preview, and for the player.
    virtual void sound_onError(const std::string& file);
    virtual void sound_onIOError(const std::string& file);

private:
    void getNewSoundPanel();
    void createDebugSoundLabel(const SoundPackManager::LazyLabel& entry);
    void createDebugSoundPackage(const SoundPackManager::LazyPackage& entry);
    void countLine();
    SoundComboItem& addSoundComboItem(SoundComboItem item);
    void fillSoundComboBoxes();

    SoundComboItem& rowOf(TextBoxPtr SoundComboItem::*field, const classic::DisplayObject& box);
    void soundTbx_onChange(classic::TextField& tbx);
    void applyAndPlay(const SoundComboItem& row);
    void applySoundComboBox(const SoundComboItem& row);
    void reregisterSound(const std::string& id, bool isBgm, int volume,
                         const std::vector<std::string>& files);

    SoundPackManager& spm;
    SoundPackManagerPanel* curSoundPanel = nullptr;
    int curSoundPanelIdx = 0;  // the lines used on it
    int curSoundPanelMaxLines = 0;
};

}  // namespace zel
