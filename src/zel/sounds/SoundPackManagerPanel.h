#pragma once

#include <string_view>
#include <vector>

#include "platform/classic/Sprite.h"
#include "zel/displays/TextBox.h"

namespace zel {

// A sound tuning page: headers, and lines of a label, a file box and a volume box.
class SoundPackManagerPanel : public classic::Sprite {
public:
    void addLine();
    // A header.
    void addLabel(std::string_view txt);

    const TextBoxPtr& lastCombo() const { return listCombos.back(); }
    const TextBoxPtr& lastTbx() const { return listTbx.back(); }
    const TextBoxPtr& lastLabel() const { return listLabels.back(); }

    // The top and the height of the next line.
    double cy = 56;
    double dy = 28;
    std::vector<TextBoxPtr> listCombos;
    std::vector<TextBoxPtr> listTbx;
    // Headers too.
    std::vector<TextBoxPtr> listLabels;
};

}  // namespace zel
