#pragma once

#include <vector>

#include "platform/classic/Sprite.h"
#include "zel/displays/TextBox.h"

namespace zel {

class SoundPackManager;

// The root of the developer overlay: a bottom row of tabs, each of which shows one page.
// The pointer passes through wherever there is no control.
class DebugPanelBase : public classic::Sprite {
public:
    // The next tab, labelled with its number. The argument has no effect.
    TextBoxPtr createButton(int idx = -1);
    // The first page that is linked shows at once.
    void addBtnLink(const TextBoxPtr& btn, classic::DisplayObjectPtr panel);

    // Adds a tab for each sound tuning page, once. The manager's load must be complete.
    void setupSoundPackManager(SoundPackManager& spm);

    const classic::SpritePtr layerPanels = emplaceChild<classic::Sprite>();
    const classic::SpritePtr layerButtons = emplaceChild<classic::Sprite>();
    std::vector<TextBoxPtr> btns;
    bool setupSoundPackManagerComplete = false;

protected:
    virtual void btn_onClick(classic::MouseEvent& event);

private:
    struct BtnPair {
        classic::DisplayObjectPtr btn;
        classic::DisplayObjectPtr panel;
    };

    std::vector<BtnPair> btnPairs;
};

}  // namespace zel
