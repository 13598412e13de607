#pragma once

#include <optional>

#include "platform/gpu/Engine.h"
#include "platform/host/Host.h"
#include "support/TestRun.h"

namespace test {

// Options for an offscreen run in `folder`, with an application folder that holds no game.
platform::HostOptions bareHostOptions(const TempFolder& folder);

// A run with an offscreen window and a started GPU framework whose stage is empty.
class TestHost {
public:
    // Without a view port, the stage fills the screen.
    explicit TestHost(platform::ScreenSize screen,
                      std::optional<platform::Rect> viewPort = std::nullopt);

    gpu::Stage& stage() { return engine.stage(); }
    platform::BitmapData shot() { return host.compositor().capture(); }
    // Draws a frame and counts.
    int drawCalls();

    TempFolder folder;
    platform::Host host;
    gpu::Engine engine;
};

}  // namespace test
