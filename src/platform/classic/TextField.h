#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/classic/InteractiveObject.h"
#include "platform/classic/TextLayout.h"

namespace classic {

// A box of text in one format, written from its top-left corner and cut off at its edges. An
// editable one takes the focus when it is pressed. No text can be selected.
class TextField : public InteractiveObject {
public:
    TextField() { className = "TextField"; }

    const std::string& text() const { return text_; }
    const TextFormat& textFormat() const { return format; }
    bool wordWrap() const { return wordWrap_; }
    // While on, the box is as large as the text, and its top-left corner stays put.
    bool autoSize() const { return autoSize_; }
    // While on, the text is drawn midway down the box; its measures still count from the top.
    bool centersVertically() const { return centersVertically_; }
    bool border() const { return border_; }
    uint32_t borderColor() const { return borderColor_; }
    bool background() const { return background_; }
    uint32_t backgroundColor() const { return backgroundColor_; }

    void setText(std::string_view value);
    void setTextFormat(const TextFormat& value) { reflow(format, value); }
    void setWordWrap(bool value) { reflow(wordWrap_, value); }
    void setAutoSize(bool value) { reflow(autoSize_, value); }
    void setCentersVertically(bool value) { update(centersVertically_, value); }
    void setBorder(bool value) { update(border_, value); }
    void setBorderColor(uint32_t rgb) { update(borderColor_, rgb); }
    void setBackground(bool value) { update(background_, value); }
    void setBackgroundColor(uint32_t rgb) { update(backgroundColor_, rgb); }

    // These resize the box and leave the scale alone.
    void setWidth(double value) override { reflow(boxWidth, value); }
    void setHeight(double value) override { reflow(boxHeight, value); }
    void setSize(double newWidth, double newHeight);

    // By UTF-16 code unit; none for a line break or beyond the text.
    std::optional<platform::Rect> getCharBoundaries(int index) const;
    // Throws std::out_of_range for a line that the text does not have.
    LineMetrics getLineMetrics(int line) const;

    // Editing, as the stage passes it on to the field that has the focus.
    void type(std::string_view typed);
    void pressKey(int keyCode);
    void placeCaret(platform::Point local);
    void setCaretVisible(bool value) { update(caretVisible, value); }

    // The box.
    platform::Rect paintedArea() const override;
    void paint(Canvas& canvas, const platform::Matrix& transform) const override;

    bool editable = false;
    // Whether Enter breaks the line; otherwise it ends the editing.
    bool multiline = false;
    // The characters and ranges that can be typed, such as "0-9."; empty allows all.
    std::string restrict;
    // In UTF-16 code units; 0 is no limit. Like `restrict`, it binds only typing.
    int maxChars = 0;

    // The user changed the text.
    platform::Event<TextField&> onChange;
    platform::Event<TextField&> onFocusOut;

private:
    template <class T>
    void reflow(T& field, const T& value) {
        if (field != value) layout_.reset();
        update(field, value);
    }
    const TextLayout& layout() const;
    platform::Rect caretBox() const;
    void replace(size_t from, size_t to, std::u16string_view insertion);

    std::string text_;
    TextFormat format;
    double boxWidth = 100;
    double boxHeight = 100;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    bool centersVertically_ = false;
    bool border_ = false;
    bool background_ = false;
    uint32_t borderColor_ = 0;
    uint32_t backgroundColor_ = 0xFFFFFF;
    size_t caret = 0;  // in UTF-16 code units
    bool caretVisible = false;
    mutable std::optional<TextLayout> layout_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace classic
