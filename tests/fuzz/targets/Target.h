#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Trackable.h"

namespace fuzz {

// One reader of outside bytes, with the code that goes on to use what it read. The fuzzer and the
// replay of its findings both feed it here. A target holds a run, so only one exists at a time.
class Target : public virtual platform::Trackable {
public:
    using Inputs = std::vector<std::string>;

    // Sound inputs, for the fuzzer to start from.
    virtual Inputs seeds() = 0;
    // Refusing the input in the reader's own way is no fault; any exception from here is one.
    virtual void read(std::string_view input) = 0;

protected:
    static void require(bool holds, std::string_view claim);
};

using TargetFactory = std::unique_ptr<Target> (*)();

// By the name of their folder in tests/fuzz/cases.
const std::map<std::string, TargetFactory>& targets();

std::unique_ptr<Target> makeSaveTarget();
std::unique_ptr<Target> makePackTarget();
std::unique_ptr<Target> makeSymbolTarget();
std::unique_ptr<Target> makeAtlasTarget();
std::unique_ptr<Target> makeFontTarget();
std::unique_ptr<Target> makeStringTableTarget();
std::unique_ptr<Target> makeJsonTarget();
std::unique_ptr<Target> makeLeaderboardTarget();
std::unique_ptr<Target> makeHouseAdTarget();
std::unique_ptr<Target> makeHouseAdPictureTarget();
std::unique_ptr<Target> makePictureTarget();
std::unique_ptr<Target> makeSoundPackTarget();
std::unique_ptr<Target> makeSoundSettingsTarget();
std::unique_ptr<Target> makeCheckPointTarget();
std::unique_ptr<Target> makeSettingsTarget();
std::unique_ptr<Target> makeGeolocationTarget();
std::unique_ptr<Target> makeVersionTarget();
std::unique_ptr<Target> makeScoreReportTarget();

}  // namespace fuzz
