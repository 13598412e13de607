#pragma once

#include <gmock/gmock.h>

#include "platform/host/Device.h"
#include "platform/host/Settings.h"
#include "support/Paths.h"
#include "support/TestRun.h"

// A run on the application folder that the build has baked.
class BakedApp : public testing::Test {
protected:
    BakedApp() {
        platform::Device::i().applicationFolder = test::buildPath("app");
        platform::Settings::i().load();
    }

    test::TestRun run;
};
