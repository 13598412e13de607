/*
 * Starts a program as a child with its output sent to a file, then polls for its end. status()
 * reaps the child once and keeps the result; wait(), terminate() and the destructor all ask it
 * first, so no signal goes to an id that has already been reaped.
 */
#include "Process.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "platform/host/Files.h"

namespace test {
namespace {

constexpr std::chrono::seconds PATIENCE{120};
constexpr std::chrono::milliseconds POLL_INTERVAL{10};
constexpr int CANNOT_RUN = 127;
constexpr int SIGNALLED = 128;

}  // namespace

void waitUntil(std::string_view what, const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(platform::concat("gave up waiting for ", what));
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

Process::Process(Command command) {
    std::vector<char*> arguments;
    // The pointers lead into the strings of the by-value parameter, which must stay unchanged
    // until execvp has read them.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int file = open((folder / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);

    id = fork();
    if (id == 0) {
        // A test that crashes leaves nothing running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Unlike the descriptor it copies, a duplicate is not closed on exec, so the program keeps
        // its two output streams.
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // _exit skips the exit handlers and buffered output that the child copied from the test.
        _exit(CANNOT_RUN);
    }
    close(file);
    if (id < 0) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    if (status()) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

void Process::terminate() {
    if (!status()) kill(id, SIGTERM);
}

std::optional<int> Process::status() {
    int raw = 0;
    if (!status_ && waitpid(id, &raw, WNOHANG) == id) {
        // A program killed by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : SIGNALLED + WTERMSIG(raw);
    }
    return status_;
}

int Process::wait() {
    waitUntil("a program to end", [this] { return status().has_value(); });
    return *status_;
}

std::string Process::output() const {
    return platform::Files::readText(folder / "output");
}

}  // namespace test
