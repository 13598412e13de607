/*
 * Replays through every fuzz target, without the fuzzer, its own seeds and the inputs kept under
 * tests/fuzz/cases in a folder of the target's name. Each target is one parameterised test.
 */
#include <gtest/gtest.h>

#include "platform/host/Files.h"
#include "support/Paths.h"
#include "support/TestRun.h"
#include "targets/Target.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : targets()) names.push_back(name);
    return names;
}

using ReplayTest = testing::TestWithParam<std::string>;

TEST_P(ReplayTest, TakesItsSeedsAndEveryInputThatOnceBrokeIt) {
    const test::LogCapture quiet;
    // One target takes all the inputs in turn, so whatever it keeps carries over from one to the
    // next.
    const std::unique_ptr<Target> target = targets().at(GetParam())();
    for (const std::string& seed : target->seeds()) EXPECT_NO_THROW(target->read(seed));

    const std::string cases = test::sourcePath("tests/fuzz/cases/" + GetParam());
    // A target without kept inputs has no folder, and its seeds suffice.
    if (!Files::isFolder(cases)) return;
    for (const std::string& name : Files::list(cases)) {
        EXPECT_NO_THROW(target->read(Files::readText(cases + '/' + name))) << name;
    }
}

// The target's name becomes the test's, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fuzz, ReplayTest, testing::ValuesIn(targetNames()),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace fuzz
