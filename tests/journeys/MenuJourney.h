#pragma once

#include <gmock/gmock.h>

#include "Journey.h"
#include "platform/host/Application.h"

namespace test {

// A journey that sets out from the main menu.
class MenuJourney : public Journey {
protected:
    // Launches, and runs until the buttons work; what the launch reported is dropped.
    void openMenu() {
        launchToMenu();
        pass(0.2);
        takeReports();
    }

    void pressBack() { device->key(platform::KeyCode::BACK); }
    int frameFunctions() { return device->state()["frameFunctions"].asInt(); }
};

}  // namespace test
