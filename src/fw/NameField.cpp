#include "fw/NameField.h"

#include "platform/gpu/TextField.h"

namespace flitwen {
namespace {

// Names are set in the bold face; the small print's face is the smallest in which one still reads
// well. Both are crisp at whole multiples of their ems, which the packs scale with the screen.
constexpr double NAME_FACE_EM = 14;
constexpr const char* SMALL_FACE = "Flitwen Pixel";
constexpr double SMALL_FACE_EM = 12;

}  // namespace

void NameField::fit(gpu::TextField& field) {
    field.setWordWrap(false);
    field.setFit(gpu::TextFit{.fontName = SMALL_FACE,
                              .fontSize = field.fontSize() * SMALL_FACE_EM / NAME_FACE_EM});
}

}  // namespace flitwen
