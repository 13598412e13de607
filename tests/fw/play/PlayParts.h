#pragma once

#include <gtest/gtest.h>

#include "app/G.h"
#include "fw/catalogue/MonsterResourceGpu.h"
#include "support/TestRun.h"

namespace test {

// As much of the registry as the play screen's parts need when they run without the asset packs.
class PlayParts : public testing::Test {
protected:
    PlayParts() {
        useScreen(320, 480);
        g.monsterResourceGpu = std::make_shared<flitwen::MonsterResourceGpu>("Monster_01");
    }

    void useScreen(double width, double height) {
        static_cast<flitwen::Viewport&>(g) = flitwen::Viewport::choose(width, height);
    }

    TestRun run;
    flitwen::G& g = flitwen::G::i();
    gpu::Sprite world;
};

}  // namespace test
