// Runs a shell command as a child process and keeps what it said and how it ended, for tests
// that start the built programs.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testing_support {

struct CommandOutcome {
    int exitCode = -1;
    std::string output;
};

// Runs command through the shell; its standard output (add "2>&1" to the command for standard
// error too) and its exit code (-1 when it did not exit on its own).
inline CommandOutcome runCommand(const std::string& command) {
    CommandOutcome outcome;
    FILE* const pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 4096> buffer;
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        outcome.output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

} // namespace testing_support
