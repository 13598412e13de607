/*
 * Edits `text` as UTF-8 from two sources, the touched keys and the desktop's. Both meet in `type`
 * and `deleteLast`, and each real change is reported through `onChange`. The shift has no flag of
 * its own: the labels are rewritten in the other case, and the label of `btnA` tells which one
 * holds.
 */
#include "fw/popups/StateKeyboardGpu.h"

#include "app/G.h"
#include "platform/base/Text.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {
namespace {

bool continuesCharacter(char utf8Byte) {
    // Bytes of the form 10xxxxxx continue a character: 0xA9 masks to 0x80, while 0x41 masks to
    // 0x40.
    return (utf8Byte & 0xC0) == 0x80;
}

}  // namespace

StateKeyboardGpu::StateKeyboardGpu() {
    g.pm->importSymbol(*this, "StateKeyboard");
    wireAnswer(*btnDel, {this, &StateKeyboardGpu::deleteLast});
    wireAnswer(*btnCaps, {this, &StateKeyboardGpu::switchCaps});
    for (const gpu::DisplayObjectPtr& child : children()) {
        const auto key = std::dynamic_pointer_cast<gpu::TextField>(child);
        if (!key || key == btnDel || key == btnCaps) continue;
        characterKeys.push_back(key);
        // A plain pointer will do, as `characterKeys` keeps the key alive.
        wireAnswer(*key, {this, [this, touched = key.get()] { type(*touched); }});
        // Key codes are those of upper-case characters.
        const std::string label = platform::toUpper(key->text());
        // A label of several bytes, such as "é", gets no desktop key.
        if (label.size() == 1) keysByCode[label[0]] = key.get();
    }
    toLowerCap();
}

void StateKeyboardGpu::show() {
    Popup::show();
    // The switch belongs to the whole application, so `hide` has to turn it off again.
    platform::Application::i().keysTypeCharacters = true;
}

void StateKeyboardGpu::hide() {
    Popup::hide();
    platform::Application::i().keysTypeCharacters = false;
}

void StateKeyboardGpu::switchCaps() {
    isUpperCap() ? toLowerCap() : toUpperCap();
}

void StateKeyboardGpu::toLowerCap() {
    for (const gpu::TextFieldPtr& key : characterKeys) key->setText(platform::toLower(key->text()));
}

void StateKeyboardGpu::toUpperCap() {
    for (const gpu::TextFieldPtr& key : characterKeys) key->setText(platform::toUpper(key->text()));
}

// Shift and Caps Lock have given a typed letter its case already.
void StateKeyboardGpu::answerKey(platform::KeyEvent& event) {
    namespace KeyCode = platform::KeyCode;
    if (event.keyCode == KeyCode::BACKSPACE || event.keyCode == KeyCode::DELETE) {
        deleteLast();
    } else if (event.isEnter()) {
        onOK.dispatch(*this);
    } else if (event.keyCode == KeyCode::BACK) {
        onCancel.dispatch(*this);
    } else if (const auto key = keysByCode.find(event.keyCode); key != keysByCode.end()) {
        type(*key->second, event.character);
    }
}

void StateKeyboardGpu::type(const gpu::TextField& key, char typed) {
    if (typed) return append(std::string_view(&typed, 1));
    // The label is read before the shift falls, because `toLowerCap` rewrites it.
    append(key.text());
    if (isUpperCap()) toLowerCap();
}

void StateKeyboardGpu::append(std::string_view typed) {
    // Checked before adding: with a limit of 14, a text of 13 units takes one more key and a text
    // of 14 takes none.
    if (std::ssize(platform::toUtf16(text)) >= maxLength) return;
    text += typed;
    onChange.dispatch(*this);
}

void StateKeyboardGpu::deleteLast() {
    if (text.empty()) return;
    size_t start = text.size() - 1;
    while (start > 0 && continuesCharacter(text[start])) --start;
    // Cuts a whole character: in "aé", bytes 61 C3 A9, `start` steps back from A9 to C3, and "a"
    // is left.
    text.erase(start);
    onChange.dispatch(*this);
}

}  // namespace flitwen
