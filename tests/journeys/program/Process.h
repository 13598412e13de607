#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestRun.h"

namespace test {

// Polls in real time. Throws, with `what`, once not even a very busy machine would need longer.
void waitUntil(std::string_view what, const std::function<bool()>& holds);

// Another program, which ends with this object at the latest.
class Process {
public:
    using Command = std::vector<std::string>;

    explicit Process(Command command);
    Process(const Process&) = delete;
    ~Process();

    // Asks it to end.
    void terminate();
    // Once it has ended: its exit status, or 128 and the signal that ended it.
    std::optional<int> status();
    int wait();
    // Standard output and error so far.
    std::string output() const;

private:
    TempFolder folder;
    int id = 0;
    std::optional<int> status_;
};

}  // namespace test
