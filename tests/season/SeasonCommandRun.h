// The headless command `tarnwick_season` run in a process of its own, for the season tests that
// compare a run in their own process with a fresh one. The process starts at once (so it can play
// while the test plays its own run) and is read to its end when its output is asked for. The
// collector's stress mode is left off there, as the tests pause it for their own runs.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace game::headless {

class SeasonCommandRun {
public:
    // arguments: the command line after the program's name, e.g. "--seasons 2 1977 3".
    explicit SeasonCommandRun(const std::string& arguments)
        : pipe(popen(("env -u TARNWICK_GC_STRESS " + std::string(TARNWICK_SEASON_COMMAND) + " " + arguments +
                      " 2>/dev/null")
                         .c_str(),
                     "r"),
               &pclose) {}

    // The trace lines the command printed ("day ..."), in order; waits for its end.
    const std::vector<std::string>& trace() {
        readToEnd();
        return lines;
    }
    // Every other line it printed (the counts, the stop, the wall time), each ending in a newline.
    const std::string& summary() {
        readToEnd();
        return rest;
    }

private:
    void readToEnd() {
        if (!pipe) {
            return;
        }
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
            std::string line(buffer.data());
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
            }
            if (line.rfind("day ", 0) == 0) {
                lines.push_back(line);
            } else {
                rest += line + "\n";
            }
        }
        pipe.reset();
    }

    std::unique_ptr<FILE, int (*)(FILE*)> pipe;
    std::vector<std::string> lines;
    std::string rest;
};

} // namespace game::headless
