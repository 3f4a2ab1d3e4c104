// The command line of the project's programs (Tarnwick, tarnwick_match, tarnwick_season,
// tarnwick_datagen): "--name value" or "--name=value" for an option with a value, "--name" for a
// switch, other words in order; --help and --version on every program; and the one-line messages
// that end a run on a command line that is not one (exit status kBadCommandLine). Each program's
// usage and exit codes: tools/README.md.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#ifndef TARNWICK_VERSION
#error "the build defines TARNWICK_VERSION for every program"
#endif

namespace tools::command_line {

inline constexpr char kVersion[] = TARNWICK_VERSION;
inline constexpr int kBadCommandLine = 2;

struct OptionSpec {
    std::string_view name; // "--days"
    bool takesValue = false;
};

// One word of the command line as read against the options.
struct Argument {
    enum class Kind {
        Option,       // one of the options (value set when it takes one)
        Word,         // a word that is no option
        Help,         // --help
        Version,      // --version
        Unknown,      // "--something" that is not an option
        MissingValue, // an option that takes a value, without one (or with an empty one)
        ValueGiven,   // a switch given a value ("--trace=1")
    };
    Kind kind = Kind::Word;
    std::string name; // the option's name, or the word as written
    std::string value;
};

// The arguments after the program's name, in order.
inline std::vector<Argument> readArguments(const int argc, char** const argv,
                                           const std::vector<OptionSpec>& options) {
    std::vector<Argument> read;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        Argument argument;
        argument.name = std::string(word);
        if (word.size() < 2 || word.substr(0, 2) != "--") {
            // "-" alone, and words such as "-1", are words; "-x" is an option the programs lack.
            const bool shortOption = word.size() >= 2 && word[0] == '-' && (word[1] < '0' || word[1] > '9');
            argument.kind = shortOption ? Argument::Kind::Unknown : Argument::Kind::Word;
            read.push_back(argument);
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        const bool inlineValue = equals != std::string_view::npos;
        argument.name = std::string(name);
        if (name == "--help" || name == "--version") {
            argument.kind = inlineValue ? Argument::Kind::ValueGiven
                                        : (name == "--help" ? Argument::Kind::Help : Argument::Kind::Version);
            read.push_back(argument);
            continue;
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& option : options) {
            if (option.name == name) {
                spec = &option;
            }
        }
        if (spec == nullptr) {
            argument.kind = Argument::Kind::Unknown;
            argument.name = std::string(word);
        } else if (!spec->takesValue) {
            argument.kind = inlineValue ? Argument::Kind::ValueGiven : Argument::Kind::Option;
        } else if (inlineValue) {
            argument.value = std::string(word.substr(equals + 1));
            argument.kind = argument.value.empty() ? Argument::Kind::MissingValue : Argument::Kind::Option;
        } else if (i + 1 < argc && argv[i + 1][0] != '\0') {
            argument.value = argv[++i];
            argument.kind = Argument::Kind::Option;
        } else {
            argument.kind = Argument::Kind::MissingValue;
        }
        read.push_back(argument);
    }
    return read;
}

// The whole of text as a decimal number within lo..hi.
template <typename T> bool parseNumber(const std::string_view text, const T lo, const T hi, T& value) {
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || parsed < lo || parsed > hi) {
        return false;
    }
    value = parsed;
    return true;
}

inline int printVersion(const char* program) {
    std::printf("%s %s\n", program, kVersion);
    return 0;
}

// The one line for a command line that is not one; returns kBadCommandLine.
inline int refuse(const char* program, const std::string& what) {
    std::fprintf(stderr, "%s: %s (%s --help shows the usage)\n", program, what.c_str(), program);
    return kBadCommandLine;
}

// The line for an argument that readArguments could not take (unknown, missing or unwanted value,
// or a word where the program takes none); returns kBadCommandLine.
inline int refuse(const char* program, const Argument& argument) {
    switch (argument.kind) {
    case Argument::Kind::Unknown:
        return refuse(program, "unknown option '" + argument.name + "'");
    case Argument::Kind::MissingValue:
        return refuse(program, "the option " + argument.name + " needs a value");
    case Argument::Kind::ValueGiven:
        return refuse(program, "the option " + argument.name + " takes no value");
    case Argument::Kind::Word:
        return refuse(program, "unexpected argument '" + argument.name + "'");
    case Argument::Kind::Option:
    case Argument::Kind::Help:
    case Argument::Kind::Version:
        break;
    }
    return refuse(program, "unexpected argument '" + argument.name + "'");
}

// The line for an option whose value is not one it takes; returns kBadCommandLine.
inline int refuseValue(const char* program, const Argument& argument, const char* expected) {
    return refuse(program, "bad value '" + argument.value + "' for " + argument.name + " (" + expected + ")");
}

} // namespace tools::command_line
