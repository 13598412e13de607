#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "fw/popups/Popup.h"
#include "platform/gpu/TextField.h"
#include "zel/signal/Signal.h"

namespace flitwen {

// The on-screen keyboard for the player's name. Every member of its layout is a key that types
// its own label, but for delete and a shift that lasts for one key. While it is shown, a character
// typed on the desktop goes in through its key in the case it was typed, leaving the shift alone.
class StateKeyboardGpu : public Popup {
public:
    StateKeyboardGpu();

    void show() override;
    void hide() override;

    bool isUpperCap() const { return btnA->text() == "A"; }
    void switchCaps();
    void toLowerCap();
    void toUpperCap();

    // Stays from one showing to the next, unless the owner sets it.
    std::string text;
    // In UTF-16 code units.
    int maxLength = 14;
    // A key has changed `text`.
    zel::Signal<StateKeyboardGpu&> onChange;
    // The desktop's Enter and back key, for the dialog that it types into.
    zel::Signal<StateKeyboardGpu&> onOK;
    zel::Signal<StateKeyboardGpu&> onCancel;

private:
    void answerKey(platform::KeyEvent& event) override;
    // A key's label, or what was typed through it; only a finger spends the shift.
    void type(const gpu::TextField& key, char typed = 0);
    void append(std::string_view typed);
    void deleteLast();

    platform::Member<gpu::TextField> btnA{*this, "btnA"};
    platform::Member<gpu::TextField> btnDel{*this, "btnDel"};
    platform::Member<gpu::TextField> btnCaps{*this, "btnCaps"};
    std::vector<gpu::TextFieldPtr> characterKeys;
    // By the key code of the desktop key that stands for it.
    std::unordered_map<int, gpu::TextField*> keysByCode;
};

}  // namespace flitwen
