#pragma once

#include "platform/base/Trackable.h"

namespace gpu {
class Sprite;
class TouchEvent;
}  // namespace gpu

namespace flitwen {

class G;

// Makes the dialogs and popups, and answers those that belong to no single screen: the player's
// name with its keyboard, the newer version, the video offer and the refused purchase.
class DialogOwner : public virtual platform::Trackable {
public:
    explicit DialogOwner(G& registry) : g(registry) {}

    // Makes whichever do not exist yet, hidden, in their stacking order.
    void createAll(gpu::Sprite& layer);

private:
    void createStateDialogDoubleCoin(gpu::Sprite& layer);
    void createStatePurchasing(gpu::Sprite& layer);
    void createStateAskName(gpu::Sprite& layer);
    void createStateKeyboard(gpu::Sprite& layer);
    void createStateAskVersionUpdate(gpu::Sprite& layer);
    void createStateDialog(gpu::Sprite& layer);
    void createStateGet(gpu::Sprite& layer);
    void createStateCannotPurchase(gpu::Sprite& layer);
    void center(gpu::Sprite& screen) const;
    double onArtGrid(double units) const;

    void stateAskName_onOK();
    void stateAskName_onCancel();
    void closeNameDialog();
    void stateKeyboard_onChange();
    void stateAskVersionUpdate_onOK();
    void stateAskVersionUpdate_onCancel();
    void stateDialog_onOK();
    void stateDialog_onCancel();
    void stateCannotPurchase_onMouseUp(gpu::TouchEvent& event);

    G& g;
};

}  // namespace flitwen
