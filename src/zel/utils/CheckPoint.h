#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/host/Files.h"
#include "zel/signal/Signal.h"

namespace zel {

// Turns the uneven steps of a start-up into smooth progress, from the times at which an earlier run
// reached them: a file of big-endian milliseconds. Without that file it records one instead.
// Trouble with either file is logged and never stops the start-up.
class CheckPoint {
public:
    explicit CheckPoint(const std::string& readFilePath, const std::string& writeFilePath = {});

    void check();
    // Ends a recording. Each time is already in the file, so this is optional.
    void close() { writeFS.reset(); }

    // From 0 to 1; not a number while there is no recorded time to go by.
    double lastProgressRatio = platform::NOT_A_NUMBER;
    Signal<CheckPoint&> onProgress;

private:
    void readTimes(const std::string& path);
    void replay();
    void record();

    bool read;
    std::vector<int32_t> times;
    size_t idx = 0;
    std::optional<platform::FileWriter> writeFS;
    std::optional<int32_t> timeInitial;
};

}  // namespace zel
