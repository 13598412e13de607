#pragma once

#include <memory>
#include <optional>
#include <string>

namespace flitwen {

// STUB: only what the shell calls.
class MediationMasterFw {
public:
    struct Video {
        bool isReady() { return false; }
    };
    void start() {}
    std::unique_ptr<Video> videoMediation;
};

}  // namespace flitwen
