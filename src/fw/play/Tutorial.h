#pragma once

#include "fw/Fade.h"
#include "fw/play/PlayLayout.h"

namespace flitwen {

// The two pictures that show where to tap, until the first tap.
class Tutorial {
public:
    explicit Tutorial(const PlayLayout& playLayout);

    void show();
    void fadeOut();
    void hide();

private:
    const PlayLayout& layout;
    Fade leftFade{*layout.imgTutorialLeft};
    Fade rightFade{*layout.imgTutorialRight};
};

}  // namespace flitwen
