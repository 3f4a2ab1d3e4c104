// tarnwick_screen_lint: the screen lint over a trace file (profile/ScreenTrace.h), for a developer.
//
//   tarnwick_screen_lint TRACE [ALLOWANCES]   every finding once (its key, how many frames show it
//                                             and where it first shows), then the count of each
//                                             kind; with an allowance list, only the findings it
//                                             does not hold. Exit 1 when anything is printed.
//   tarnwick_screen_lint --texts TRACE [PROGRAM]
//                                             every text id drawn, with the characters it first
//                                             showed, and each state that draws it with the font
//                                             and the place it first drew it in there; given the
//                                             program that wrote the trace, the painters too.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "profile/ScreenLint.h"
#include "profile/ScreenTrace.h"
#include "tools/CommandLine.h"

namespace {

// What of text a terminal can show: at most a line's worth, a byte outside printable ASCII as \xNN
// (a file of random bytes must not print them).
std::string printable(const std::string& text) {
    constexpr std::size_t kShown = 80;
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    return text.size() > kShown ? shown + "..." : shown;
}

// The whole of a regular file, or a message saying why not (a folder is no file to read).
std::optional<std::string> readWhole(const char* file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        std::fprintf(stderr, "tarnwick_screen_lint: %s cannot be read: it is a folder\n",
                     printable(file).c_str());
        return std::nullopt;
    }
    std::FILE* const in = std::fopen(file, "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "tarnwick_screen_lint: %s cannot be read: %s\n", printable(file).c_str(),
                     std::strerror(errno));
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, in)) {
        text.append(buffer, n);
    }
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        std::fprintf(stderr, "tarnwick_screen_lint: %s cannot be read\n", printable(file).c_str());
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<profile::TraceFrame>> readTrace(const char* file) {
    const std::optional<std::string> text = readWhole(file);
    if (!text) {
        return std::nullopt;
    }
    std::string why;
    std::optional<std::vector<profile::TraceFrame>> frames = profile::parseScreenTrace(*text, why);
    if (!frames) {
        std::fprintf(stderr, "tarnwick_screen_lint: %s is no screen trace: %s\n", printable(file).c_str(),
                     printable(why).c_str());
    }
    return frames;
}

int lint(const char* file, const char* allowancesFile) {
    const std::optional<std::vector<profile::TraceFrame>> frames = readTrace(file);
    if (!frames) {
        return 2;
    }
    std::optional<profile::LintAllowances> allowed;
    if (allowancesFile != nullptr) {
        const std::optional<std::string> text = readWhole(allowancesFile);
        if (!text) {
            return 2;
        }
        std::string why;
        allowed = profile::LintAllowances::parse(*text, why);
        if (!allowed) {
            std::fprintf(stderr, "tarnwick_screen_lint: %s: %s\n", printable(allowancesFile).c_str(),
                         printable(why).c_str());
            return 2;
        }
    }
    profile::LintTally tally;
    for (const profile::TraceFrame& frame : *frames) {
        tally.addFrame(frame, {.spritesOverTexts = true});
    }
    std::map<std::string, int> shown;
    for (const auto& [key, entry] : tally.byKey()) {
        if (allowed && allowed->allows(key)) {
            continue;
        }
        ++shown[entry.first.kind];
        std::printf("%s\n    # %llu frames, first %s\n", key.c_str(),
                    static_cast<unsigned long long>(entry.frames), entry.first.describe().c_str());
    }
    for (const auto& [kind, count] : shown) {
        std::printf("%s: %d\n", kind.c_str(), count);
    }
    return shown.empty() ? 0 : 1;
}

// The program's functions by address (from `nm`), to name the painters of a trace's texts.
class Functions {
public:
    explicit Functions(const char* program) {
        const std::string command = std::string("nm -C --defined-only '") + program + "' 2>/dev/null";
        FILE* const out = popen(command.c_str(), "r");
        if (out == nullptr) {
            return;
        }
        char line[4096];
        while (std::fgets(line, sizeof line, out) != nullptr) {
            char* end = nullptr;
            const unsigned long long address = std::strtoull(line, &end, 16);
            if (end == line || end[0] != ' ' || std::strchr("tTwW", end[1]) == nullptr || end[2] != ' ') {
                continue;
            }
            std::string name(end + 3);
            name = name.substr(0, std::min(name.find('('), name.find('\n')));
            table.emplace_back(address, name);
        }
        pclose(out);
        std::sort(table.begin(), table.end());
    }

    // The first of the calls (hex offsets, innermost first) that is no text routine: the painter.
    std::string painterOf(const std::string& calls) const {
        static const char* const kTextRoutines[] = {
            "ScreenTrace", "traceSpriteText", "drawSubString", "drawString",     "drawSubstring",
            "TextBox",     "Drawer",          "drawTicker",    "drawScreenText", "drawFontLine"};
        std::size_t at = 0;
        while (at < calls.size()) {
            const std::size_t comma = std::min(calls.find(',', at), calls.size());
            const std::string name = nameAt(std::strtoull(calls.substr(at, comma - at).c_str(), nullptr, 16));
            const bool textRoutine =
                std::any_of(std::begin(kTextRoutines), std::end(kTextRoutines),
                            [&](const char* r) { return name.find(r) != std::string::npos; });
            if (!name.empty() && !textRoutine) {
                return name;
            }
            at = comma + 1;
        }
        return {};
    }

private:
    std::string nameAt(const unsigned long long offset) const {
        // A return address lies just after its call.
        const auto after =
            std::upper_bound(table.begin(), table.end(), std::make_pair(offset - 1, std::string("\xff")));
        return after == table.begin() ? std::string() : std::prev(after)->second;
    }

    std::vector<std::pair<unsigned long long, std::string>> table;
};

struct TextUse {
    struct InState {
        std::string place; // font and rectangle where the state first drew the text
        std::set<std::string> painters;
    };
    std::map<std::string, InState> states;
    std::string sample;
};

int reportTexts(const char* file, const char* program) {
    const std::optional<std::vector<profile::TraceFrame>> frames = readTrace(file);
    if (!frames) {
        return 2;
    }
    const std::optional<Functions> functions =
        program != nullptr ? std::optional<Functions>(Functions(program)) : std::nullopt;
    std::map<int, TextUse> uses;
    for (const profile::TraceFrame& frame : *frames) {
        for (const profile::TraceItem& item : frame.items) {
            if (item.kind != profile::TraceItem::Kind::Text || item.textId < 0) {
                continue;
            }
            TextUse& use = uses[item.textId];
            const auto [inState, added] = use.states.try_emplace(frame.state.toText());
            if (added) {
                inState->second.place = item.font + " (" + std::to_string(item.rect.x) + "," +
                                        std::to_string(item.rect.y) + " " + std::to_string(item.rect.w) +
                                        "x" + std::to_string(item.rect.h) + ")";
            }
            if (functions) {
                inState->second.painters.insert(functions->painterOf(item.painter));
            }
            if (use.sample.empty()) {
                use.sample = item.chars;
            }
        }
    }
    for (const auto& [id, use] : uses) {
        std::printf("%d \"%s\"\n", id, use.sample.c_str());
        for (const auto& [state, inState] : use.states) {
            std::string painters;
            for (const std::string& painter : inState.painters) {
                painters += " " + (painter.empty() ? std::string("?") : painter);
            }
            std::printf("    %s %s%s\n", state.c_str(), inState.place.c_str(), painters.c_str());
        }
    }
    return 0;
}

constexpr char kUsage[] =
    "usage: tarnwick_screen_lint TRACE [ALLOWANCES]   lint a screen trace; exit 1 on findings not allowed\n"
    "       tarnwick_screen_lint --texts TRACE [PROGRAM]  every text id the trace draws, with its states "
    "and\n"
    "                                                     places (the painters' names read from PROGRAM)\n"
    "       tarnwick_screen_lint --help | --version\n";

} // namespace

int main(const int argc, char** const argv) {
    namespace cl = tools::command_line;
    constexpr char kProgram[] = "tarnwick_screen_lint";
    const std::vector<cl::Argument> arguments = cl::readArguments(argc, argv, {{"--texts", true}});
    std::vector<std::string> words;
    std::string texts;
    for (const cl::Argument& argument : arguments) {
        switch (argument.kind) {
        case cl::Argument::Kind::Help:
            std::fputs(kUsage, stdout);
            return 0;
        case cl::Argument::Kind::Version:
            return cl::printVersion(kProgram);
        case cl::Argument::Kind::Option:
            texts = argument.value;
            break;
        case cl::Argument::Kind::Word:
            words.push_back(argument.name);
            break;
        default:
            return cl::refuse(kProgram, argument);
        }
    }
    if (!texts.empty()) {
        // The painters' names come from the program that wrote the trace, when it is given.
        return words.size() <= 1 ? reportTexts(texts.c_str(), words.empty() ? nullptr : words[0].c_str())
                                 : cl::refuse(kProgram, "--texts takes a trace file and at most a program");
    }
    if (words.size() == 1 || words.size() == 2) {
        return lint(words[0].c_str(), words.size() == 2 ? words[1].c_str() : nullptr);
    }
    return cl::refuse(kProgram, words.empty() ? "a trace file is needed" : "too many arguments");
}
