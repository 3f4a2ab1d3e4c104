// tarnwick_screen_lint: the screen lint over a trace file (profile/ScreenTrace.h), for a developer.
//
//   tarnwick_screen_lint TRACE [ALLOWANCES]   every finding once (its key, how many frames show it
//                                             and where it first shows), then the count of each
//                                             kind; with an allowance list, only the findings it
//                                             does not hold. Exit 1 when anything is printed.
//   tarnwick_screen_lint --texts TRACE        every text id drawn, with the characters it first
//                                             showed, and each state that draws it with the font
//                                             and the place it first drew it in there.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "profile/ScreenLint.h"
#include "profile/ScreenTrace.h"
#include "tools/CommandLine.h"

namespace {

std::optional<std::vector<profile::TraceFrame>> readTrace(const char* file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tarnwick_screen_lint: %s cannot be read\n", file);
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    std::optional<std::vector<profile::TraceFrame>> frames = profile::parseScreenTrace(text, why);
    if (!frames) {
        std::fprintf(stderr, "tarnwick_screen_lint: %s is no screen trace: %s\n", file, why.c_str());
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
        std::string why;
        allowed = profile::LintAllowances::load(allowancesFile, why);
        if (!allowed) {
            std::fprintf(stderr, "tarnwick_screen_lint: %s\n", why.c_str());
            return 2;
        }
    }
    profile::LintTally tally;
    for (const profile::TraceFrame& frame : *frames) {
        tally.addFrame(frame);
    }
    std::map<std::string, int> shown;
    for (const auto& [key, entry] : tally.byKey()) {
        if (allowed && allowed->allows(key)) {
            continue;
        }
        ++shown[entry.first.kind];
        std::printf("%s\n    # %llu frames, first %s\n", key.c_str(), static_cast<unsigned long long>(entry.frames),
                    entry.first.describe().c_str());
    }
    for (const auto& [kind, count] : shown) {
        std::printf("%s: %d\n", kind.c_str(), count);
    }
    return shown.empty() ? 0 : 1;
}

struct TextUse {
    std::map<std::string, std::string> places; // state -> font and rectangle where it first drew the text
    std::string sample;
};

int reportTexts(const char* file) {
    const std::optional<std::vector<profile::TraceFrame>> frames = readTrace(file);
    if (!frames) {
        return 2;
    }
    std::map<int, TextUse> uses;
    for (const profile::TraceFrame& frame : *frames) {
        for (const profile::TraceItem& item : frame.items) {
            if (item.kind != profile::TraceItem::Kind::Text || item.textId < 0) {
                continue;
            }
            TextUse& use = uses[item.textId];
            use.places.try_emplace(frame.state.toText(), item.font + " (" + std::to_string(item.rect.x) + "," +
                                                             std::to_string(item.rect.y) + " " +
                                                             std::to_string(item.rect.w) + "x" +
                                                             std::to_string(item.rect.h) + ")");
            if (use.sample.empty()) {
                use.sample = item.chars;
            }
        }
    }
    for (const auto& [id, use] : uses) {
        std::printf("%d \"%s\"\n", id, use.sample.c_str());
        for (const auto& [state, place] : use.places) {
            std::printf("    %s %s\n", state.c_str(), place.c_str());
        }
    }
    return 0;
}

constexpr char kUsage[] =
    "usage: tarnwick_screen_lint TRACE [ALLOWANCES]   lint a screen trace; exit 1 on findings not allowed\n"
    "       tarnwick_screen_lint --texts TRACE        every text id the trace draws, with its states and places\n"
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
        return words.empty() ? reportTexts(texts.c_str()) : cl::refuse(kProgram, "--texts takes one trace file alone");
    }
    if (words.size() == 1 || words.size() == 2) {
        return lint(words[0].c_str(), words.size() == 2 ? words[1].c_str() : nullptr);
    }
    return cl::refuse(kProgram, words.empty() ? "a trace file is needed" : "too many arguments");
}
