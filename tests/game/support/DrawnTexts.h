// The texts a player reads: while one lives, the screen trace runs and the texts drawn on the
// screen in the frames the host presented since the last forget() are kept, each once, in drawing
// order (a screen that does not repaint what stands draws its texts in its first frames only).
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "profile/ScreenTrace.h"

namespace game::testing {

class DrawnTexts {
public:
    DrawnTexts() {
        profile::screenTrace().start(
            [this](const profile::TraceFrame& frame) {
                for (const profile::TraceItem& item : frame.items) {
                    if (item.kind == profile::TraceItem::Kind::Text && item.onScreen &&
                        std::find(seen.begin(), seen.end(), item.chars) == seen.end()) {
                        seen.push_back(item.chars);
                    }
                }
            },
            false);
    }
    ~DrawnTexts() { profile::screenTrace().stop(); }
    DrawnTexts(const DrawnTexts&) = delete;
    DrawnTexts& operator=(const DrawnTexts&) = delete;

    void forget() { seen.clear(); }
    // Whether a text seen holds `part`, in capitals or not (the sprite font draws
    // capitals).
    bool shows(const std::string& part) const {
        const std::string wanted = upper(part);
        return std::any_of(seen.begin(), seen.end(), [&](const std::string& text) {
            return upper(text).find(wanted) != std::string::npos;
        });
    }
    // The texts seen, one a line, for a failure's message.
    std::string listed() const {
        std::string all;
        for (const std::string& text : seen) {
            all += "  \"" + text + "\"\n";
        }
        return all;
    }

private:
    static std::string upper(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](const unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    }

    std::vector<std::string> seen;
};

} // namespace game::testing
