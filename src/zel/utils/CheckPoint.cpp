/*
 * Replays or records the times of start-up steps. The constructor picks the mode by whether the
 * read file exists, and each check() then either dispatches the next recorded ratio or appends the
 * time since the first check.
 */
#include "zel/utils/CheckPoint.h"

#include "platform/base/Log.h"
#include "platform/host/Clock.h"

namespace zel {

// A file that exists but can't be read still selects replay, with the times that were gathered.
CheckPoint::CheckPoint(const std::string& readFilePath, const std::string& writeFilePath)
    : read(platform::Files::isFile(readFilePath)) {
    try {
        if (read) {
            readTimes(readFilePath);
        } else if (!writeFilePath.empty()) {
            writeFS.emplace(writeFilePath);
        }
    } catch (const platform::FileError& error) {
        platform::logError("[CheckPoint::CheckPoint] ", error.what());
    }
}

void CheckPoint::check() {
    if (read) {
        replay();
    } else if (writeFS) {
        record();
    }
}

void CheckPoint::readTimes(const std::string& path) {
    const platform::Bytes bytes = platform::Files::read(path);
    platform::ByteReader reader(bytes);
    while (reader.remaining() >= sizeof(int32_t)) times.push_back(reader.readI32());
}

void CheckPoint::replay() {
    if (idx >= times.size()) {
        platform::log("[CheckPoint::check] warning! over idx");
        return;
    }
    // The last time counts as the whole: 0, 500 and 2000 give 0, 0.25 and 1.
    lastProgressRatio = static_cast<double>(times[idx]) / times.back();
    onProgress.dispatch(*this);
    ++idx;
}

void CheckPoint::record() {
    const int32_t now = platform::Clock::i().millis();
    // The first check sets the origin, so the first time written is 0.
    if (!timeInitial) timeInitial = now;
    platform::Bytes bytes;
    platform::ByteWriter(bytes).writeI32(platform::wrappingSub(now, *timeInitial));
    try {
        writeFS->append(bytes);
    } catch (const platform::FileError& error) {
        platform::logError("[CheckPoint::check] ", error.what());
        // With the writer gone, later checks do nothing instead of failing again.
        close();
    }
}

}  // namespace zel
