#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zel/SlideSelectBehavior2.h"
#include "zel/displays/GameSprite.h"
#include "zel/displays/MultipleBitmap.h"
#include "zel/displays/TextBox.h"

namespace zel {

// The drop-down list of a file box. A tap on a row closes it; unless that is the close row, the
// file box gets the row's text and reports a change.
class SoundPackManagerItemList : public classic::Sprite {
public:
    struct ComboItem {
        std::string name;
        std::string path;
        TextBoxPtr tbx;
    };

    static constexpr std::string_view closeText = "x-close-x";

    explicit SoundPackManagerItemList(TextBoxPtr fileBox);

    void addItem(std::string_view itemName, std::string_view path);
    void addClose();

    // Marks the row that reads `cur`.
    void show(classic::Sprite& listParent, std::string_view cur);

    const TextBoxPtr parentTextField;
    const std::shared_ptr<MultipleBitmap> bg;
    const std::shared_ptr<GameSprite> layer;
    SlideSelectBehavior2 slide{"mouseY", "y"};
    std::vector<TextBoxPtr> displayItems;
    // The file rows.
    std::vector<ComboItem> items;

private:
    TextBoxPtr addRow(std::string_view text);
    // A tap on a row; the list has no use for the event of its own that this name hides.
    void onClick(const SlideSelectBehavior2::Tap& tap);

    double cy = 0;  // the top of the next row
};

}  // namespace zel
