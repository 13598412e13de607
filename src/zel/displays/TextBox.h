#pragma once

#include <memory>
#include <string_view>

#include "platform/classic/TextField.h"

namespace zel {

// One line of text in a bordered white box: the button, caption and input of the developer tools.
class TextBox : public classic::TextField {
public:
    TextBox(const platform::Rect& box, double fontSize, std::string_view label = {});

    // A label that is too long for the box is set in a smaller size, as is text that is typed.
    void setLabel(std::string_view label);

private:
    void fitText();

    double largestFontSize;
};

using TextBoxPtr = std::shared_ptr<TextBox>;

}  // namespace zel
