/*
 * Feeds any bytes as the file of loading times to CheckPoint, and passes the progress that comes
 * out on to the launch screen, whose bar must stay within its bounds. The screen is made once and
 * serves every input.
 */
#include "app/StateLaunch.h"
#include "platform/host/Files.h"
#include "support/Paths.h"
#include "support/TestRun.h"
#include "targets/Target.h"
#include "zel/utils/CheckPoint.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;

constexpr const char* FILE_NAME = "flitwen_loading.cp";
// A few more checkpoints than a file of that many times holds.
constexpr size_t EXTRA_CHECKS = 2;
// Bounds the time that a large input takes: from 16,376 bytes on, the count stays at 4096.
constexpr size_t MAX_CHECKS = 4096;

// The input is the loading checkpoints' file. Each checkpoint moves the launch screen's bar.
class CheckPointTarget final : public Target {
public:
    Inputs seeds() override { return {Files::readText(test::sourcePath("assets/") + FILE_NAME)}; }

    void read(std::string_view input) override {
        const std::string path = Files::applicationPath(FILE_NAME);
        Files::write(path, platform::asBytes(input));
        zel::CheckPoint checkPoint(path, Files::documentsPath(FILE_NAME));
        // The bar still has the width that the previous input left.
        launch.bar->setWidth(0);
        // 40 bytes hold ten times and give 12 checks, and an empty input still gives two.
        const size_t checks = std::min(input.size() / sizeof(int32_t) + EXTRA_CHECKS, MAX_CHECKS);
        for (size_t check = 0; check < checks; ++check) {
            checkPoint.check();
            launch.setProgress(checkPoint.lastProgressRatio);
            const double width = launch.bar->width();
            // A width that is NaN fails too, as its comparisons are false.
            require(width >= 0 && width <= launch.barWidth, "the bar stays within its back");
        }
        require(!Files::isFile(Files::documentsPath(FILE_NAME)), "a run with times records none");
    }

private:
    // Declared before the launch screen, so it begins first and ends last.
    test::TestRun run;
    flitwen::StateLaunch launch;
};

}  // namespace

std::unique_ptr<Target> makeCheckPointTarget() {
    return std::make_unique<CheckPointTarget>();
}

}  // namespace fuzz
