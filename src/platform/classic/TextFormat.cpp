/*
 * Names an alignment in lower case; whatever is neither center nor right gives "left".
 */
#include "platform/classic/TextFormat.h"

namespace classic {

std::string_view textAlignName(TextAlign align) {
    if (align == TextAlign::center) return "center";
    return align == TextAlign::right ? "right" : "left";
}

}  // namespace classic
