#include "zel/debug/DebugPanelBase.h"

#include <utility>

#include "platform/base/Text.h"
#include "zel/displays/DisplayUtil.h"
#include "zel/sounds/SoundPackManager.h"
#include "zel/sounds/SoundPackManagerPanel.h"

namespace zel {
namespace {

constexpr platform::Rect FIRST_TAB{9, 441, 54, 31};
constexpr double TAB_PITCH = 60;
constexpr double FONT_SIZE = 24;

}  // namespace

TextBoxPtr DebugPanelBase::createButton(int) {
    const size_t number = btns.size();
    platform::Rect box = FIRST_TAB;
    box.x += TAB_PITCH * static_cast<double>(number);
    btns.push_back(layerButtons->emplaceChild<TextBox>(box, FONT_SIZE, std::to_string(number)));
    btns.back()->setName(platform::concat("tab", number));
    return btns.back();
}

void DebugPanelBase::addBtnLink(const TextBoxPtr& btn, classic::DisplayObjectPtr panel) {
    btn->onClick.add({this, &DebugPanelBase::btn_onClick});
    if (btnPairs.empty()) layerPanels->addChild(panel);
    btnPairs.push_back({btn, std::move(panel)});
}

void DebugPanelBase::setupSoundPackManager(SoundPackManager& spm) {
    if (std::exchange(setupSoundPackManagerComplete, true)) return;
    spm.makeLazyWork();
    int number = 0;
    for (const auto& page : spm.listSoundPanels) {
        const TextBoxPtr tab = createButton();
        tab->setLabel(platform::concat('S', number++));
        addBtnLink(tab, page);
    }
}

void DebugPanelBase::btn_onClick(classic::MouseEvent& event) {
    event.stopImmediatePropagation();
    for (const BtnPair& link : btnPairs) {
        if (link.btn.get() != event.currentTarget) continue;
        DisplayUtil::dcRemoveAllChildren(*layerPanels);
        return layerPanels->addChild(link.panel);
    }
}

}  // namespace zel
