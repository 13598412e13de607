#include "fw/play/Tutorial.h"

namespace flitwen {
namespace {

constexpr double FADE_SECONDS = 0.2;

}  // namespace

Tutorial::Tutorial(const PlayLayout& playLayout) : layout(playLayout) {
    // The pictures say it all; the layout's caption never shows.
    layout.msgReady->setVisible(false);
}

void Tutorial::show() {
    leftFade.reset();
    rightFade.reset();
}

void Tutorial::fadeOut() {
    leftFade.out(FADE_SECONDS);
    rightFade.out(FADE_SECONDS);
}

void Tutorial::hide() {
    layout.imgTutorialLeft->setVisible(false);
    layout.imgTutorialRight->setVisible(false);
}

}  // namespace flitwen
