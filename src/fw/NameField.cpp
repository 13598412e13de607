#include "fw/NameField.h"

#include "platform/gpu/TextField.h"

namespace flitwen {
namespace {

// The small print's face: the smallest in which a name still reads well.
constexpr const char* SMALL_FACE = "Flitwen Pixel";
constexpr double SMALL_FACE_SIZE = 12;

}  // namespace

void NameField::fit(gpu::TextField& field) {
    field.setWordWrap(false);
    field.setFit(gpu::TextFit{.fontName = SMALL_FACE, .fontSize = SMALL_FACE_SIZE});
}

}  // namespace flitwen
