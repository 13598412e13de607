#pragma once

#include <memory>
#include <string>

#include "platform/host/audio/Sound.h"
#include "platform/host/audio/SoundChannel.h"
#include "zel/displays/TextBox.h"

namespace zel {

class SoundPackManagerItemList;

// One row of the sound tuning pages: an entry of the sound table, and the boxes that tune it.
struct SoundComboItem {
    // The file chosen, inside the application folder.
    std::string file() const { return path + combo->text(); }

    TextBoxPtr label;
    TextBoxPtr combo;  // the file's name
    TextBoxPtr tbx;    // the volume in percent
    std::string id;
    bool isBgm = false;
    std::string path;  // the folder
    // What the two boxes start with.
    std::string defaultPath;
    int defaultVolume = 0;
    std::string labelText;

    // Null unless the sounds are loose files.
    std::shared_ptr<SoundPackManagerItemList> list = nullptr;
    // The preview; it stays here after its end, until the next click on the label.
    platform::SoundPtr sound = nullptr;
    platform::SoundChannel soundChannel = {};
};

}  // namespace zel
