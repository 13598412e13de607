#include "platform/classic/TextFormat.h"

namespace classic {

std::string_view textAlignName(TextAlign align) {
    if (align == TextAlign::center) return "center";
    return align == TextAlign::right ? "right" : "left";
}

TextAlign textAlignFromName(std::string_view name) {
    if (name == "center") return TextAlign::center;
    return name == "right" ? TextAlign::right : TextAlign::left;
}

}  // namespace classic
