/*
 * Starts a program directly, gathers its standard output through a pipe until the stream ends,
 * then waits for the exit status and parses the text as JSON. A failed spawn and a failed exit end
 * in the same exception.
 */
#include "table/Process.h"

#include <array>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/codec/Json.h"

namespace bench {
namespace {

std::string readToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> block;
    for (ssize_t count; (count = read(descriptor, block.data(), block.size())) > 0;) {
        text.append(block.data(), static_cast<size_t>(count));
    }
    return text;
}

}  // namespace

// No shell stands in between: its start would be added to both sides of a ratio.
platform::Value runProcess(std::vector<std::string> command, const std::string& preload) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    // The environment list holds bare pointers, so this string has to live until the spawn.
    std::string preloadVariable = "LD_PRELOAD=" + preload;
    if (!preload.empty()) variables.push_back(preloadVariable.data());
    variables.push_back(nullptr);

    std::array<int, 2> ends;
    // Both ends close on exec; the copy that dup2 makes on standard output stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    int status =
        posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    // With our copy of the write end open, the read below would never see the end.
    close(ends[1]);
    // Reading comes before waiting, as a child blocked on a full pipe would never exit.
    const std::string output = readToEnd(ends[0]);
    close(ends[0]);

    if (status == 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error(command.front() + " failed");
    return platform::Json::parse(output);
}

}  // namespace bench
