// How the tuner turns the sound table into pages of rows.

#include "platform/base/Log.h"
#include "platform/host/Files.h"
#include "zel/io/FileListGetter.h"
#include "zel/sounds/SoundPackManagerItemList.h"
#include "zel/sounds/SoundPackManagerPanel.h"
#include "zel/sounds/SoundTuner.h"

namespace zel {
namespace {

constexpr double LINE_HEIGHT = 44;
constexpr double PAGE_HEIGHT = 330;
constexpr int VOLUME_DIGITS = 3;

// Lists the mp3 files in the row's folder. The path and the name are simply joined, so the path
// has to end with its separator: "sfx/" and "hit.mp3" give "sfx/hit.mp3". If the folder can't be
// read, the list still gets its close entry.
std::shared_ptr<SoundPackManagerItemList> makeFileList(const SoundComboItem& row) {
    auto list = std::make_shared<SoundPackManagerItemList>(row.combo);
    try {
        for (const std::string& name : FileListGetter::get(row.path, {"mp3"})) {
            list->addItem(name, row.path + name);
        }
    } catch (const platform::FileError& error) {
        platform::logError("[SoundTuner::fillSoundComboBoxes] ", error.what());
    }
    list->addClose();
    return list;
}

}  // namespace

// The first panel has to exist before the loop, as both create methods write to the current one.
// The boxes are filled after the loop because applying a row looks at all rows with its id.
// Clearing the table keeps a later call from adding the same rows again.
void SoundTuner::makeLazyWork() {
    getNewSoundPanel();
    for (const auto& entry : spm.lazy) {
        if (const auto* header = std::get_if<SoundPackManager::LazyLabel>(&entry)) {
            createDebugSoundLabel(*header);
        } else {
            createDebugSoundPackage(std::get<SoundPackManager::LazyPackage>(entry));
        }
    }
    fillSoundComboBoxes();
    spm.lazy.clear();
}

void SoundTuner::getNewSoundPanel() {
    // The manager's list owns the panel; the tuner keeps a plain pointer to the newest one.
    curSoundPanel =
        spm.listSoundPanels.emplace_back(std::make_shared<SoundPackManagerPanel>()).get();
    curSoundPanel->setName("SoundPackManagerPanel_name");
    curSoundPanel->dy = LINE_HEIGHT;
    // 330 / 44 is 7.5, which has to become a whole number because countLine compares for equality.
    curSoundPanelMaxLines = platform::toInt(PAGE_HEIGHT / LINE_HEIGHT);
    curSoundPanelIdx = 0;
}

void SoundTuner::createDebugSoundLabel(const SoundPackManager::LazyLabel& entry) {
    curSoundPanel->addLabel(entry.txt);
    countLine();
}

void SoundTuner::createDebugSoundPackage(const SoundPackManager::LazyPackage& entry) {
    // Comes first, since the last label, file box and volume box read below are the ones this call
    // adds.
    curSoundPanel->addLine();
    curSoundPanel->lastLabel()->setLabel(entry.labelText);
    addSoundComboItem({.label = curSoundPanel->lastLabel(),
                       .combo = curSoundPanel->lastCombo(),
                       .tbx = curSoundPanel->lastTbx(),
                       .id = entry.id,
                       .isBgm = entry.isBgm,
                       .path = entry.path,
                       .defaultPath = spm.chosenFile(entry),
                       .defaultVolume = spm.chosenVolume(entry),
                       .labelText = entry.labelText});
    countLine();
}

// Opens the next page as soon as the current one is full, not when another line arrives, so a
// table that exactly fills a page is followed by an empty panel.
void SoundTuner::countLine() {
    if (++curSoundPanelIdx == curSoundPanelMaxLines) getNewSoundPanel();
}

SoundComboItem& SoundTuner::addSoundComboItem(SoundComboItem item) {
    // The map keeps pointers to rows, which stay valid because a deque does not move its elements
    // when one is added at the end. The argument is moved from here, so the code below uses the
    // stored row.
    SoundComboItem& row = soundComboList.emplace_back(std::move(item));
    soundID2ComboItems[row.id].push_back(&row);

    row.label->setName(row.id + "_label");
    row.label->onClick.add({this, &SoundTuner::label_onClick});

    row.combo->setName(row.id + "_file");
    row.combo->onChange.add({this, &SoundTuner::soundComboBox_onChange});
    row.combo->onClick.add({this, &SoundTuner::combo_onClick});

    row.tbx->setName(row.id + "_volume");
    row.tbx->onFocusOut.add({this, &SoundTuner::soundTbx_onChange});
    // Digits only, and at most three of them, so typing can give no sign, no fraction and nothing
    // above 999.
    row.tbx->restrict = "0-9";
    row.tbx->maxChars = VOLUME_DIGITS;
    return row;
}

void SoundTuner::fillSoundComboBoxes() {
    for (SoundComboItem& row : soundComboList) {
        if (!spm.loadFromSoundPack) row.list = makeFileList(row);
        // The volume box is filled before the row is applied, because applySoundComboBox reads the
        // volume from its text.
        row.tbx->setLabel(std::to_string(row.defaultVolume));
        row.combo->setLabel(row.defaultPath);
        applySoundComboBox(row);
    }
}

}  // namespace zel
