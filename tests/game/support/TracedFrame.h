// The last frame the host presented, as the screen trace saw it: while one lives, the trace runs
// and keeps that frame's items, so that a test can read where each text and sprite frame stands
// and ask the screen lint what a player would see wrong on it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "profile/ScreenLint.h"
#include "profile/ScreenTrace.h"

namespace game::testing {

class TracedFrame {
public:
    TracedFrame() {
        profile::screenTrace().start([this](const profile::TraceFrame& frame) { shown = frame; }, false);
    }
    ~TracedFrame() { profile::screenTrace().stop(); }
    TracedFrame(const TracedFrame&) = delete;
    TracedFrame& operator=(const TracedFrame&) = delete;

    // The texts on the screen, in drawing order.
    std::vector<profile::TraceItem> texts() const {
        std::vector<profile::TraceItem> out;
        for (const profile::TraceItem& item : shown.items) {
            if (item.kind == profile::TraceItem::Kind::Text && item.onScreen && !item.chars.empty()) {
                out.push_back(item);
            }
        }
        return out;
    }
    // The texts drawn after the last panel (a sprite frame of at least 200 x 100): those of the
    // page on top, not the ones it hides.
    std::vector<profile::TraceItem> textsOnTop() const {
        std::vector<profile::TraceItem> out;
        for (const profile::TraceItem& item : shown.items) {
            if (item.kind == profile::TraceItem::Kind::Sprite && item.onScreen && isPanel(item)) {
                out.clear();
            } else if (item.kind == profile::TraceItem::Kind::Text && item.onScreen && !item.chars.empty()) {
                out.push_back(item);
            }
        }
        return out;
    }
    // The heading: the topmost text centred on the screen in the header (above y 140); empty when
    // the header has none.
    std::string heading() const {
        const profile::TraceItem* top = nullptr;
        for (const profile::TraceItem& item : shown.items) {
            const int centre = item.rect.x + item.rect.w / 2;
            const bool centred = centre >= 234 && centre <= 246 && item.rect.y < 140;
            if (item.kind == profile::TraceItem::Kind::Text && item.onScreen && !item.chars.empty() &&
                centred && (top == nullptr || item.rect.y < top->rect.y)) {
                top = &item;
            }
        }
        return top == nullptr ? std::string() : top->chars;
    }
    // The first text on the screen that reads `chars` (blanks after it aside); false when none does.
    bool find(const std::string& chars, profile::TraceItem& found) const {
        for (const profile::TraceItem& item : texts()) {
            if (item.chars.substr(0, item.chars.find_last_not_of(' ') + 1) == chars) {
                found = item;
                return true;
            }
        }
        return false;
    }
    // What lets texts run into each other or into sprite frames, one description a line; empty
    // when nothing does: the lint's overlap and sprite-over-text, and a text drawn over part of a
    // small frame drawn before it (an arrow under a value's last digits; a button or bar that holds
    // its label wholly is its background).
    std::string overlaps() const {
        std::string out;
        for (const profile::LintFinding& found : profile::lintFrame(shown, {.spritesOverTexts = true})) {
            if (found.kind == "overlap" || found.kind == "sprite-over-text") {
                out += found.describe() + "\n";
            }
        }
        const std::vector<profile::TraceItem>& items = shown.items;
        for (std::size_t j = 0; j < items.size(); ++j) {
            const profile::TraceItem& text = items[j];
            if (text.kind != profile::TraceItem::Kind::Text || !text.onScreen || text.chars.empty()) {
                continue;
            }
            for (std::size_t i = 0; i < j; ++i) {
                const profile::TraceItem& art = items[i];
                const profile::TraceRect both = art.rect.intersection(text.rect);
                if (art.kind == profile::TraceItem::Kind::Sprite && art.onScreen && !isPanel(art) && both.w > 1 &&
                    both.h > 1 && !art.rect.contains(text.rect)) {
                    out += "\"" + text.chars + "\" at (" + std::to_string(text.rect.x) + "," +
                           std::to_string(text.rect.y) + ") over part of frame " + std::to_string(art.frame) + "\n";
                }
            }
        }
        return out;
    }

    // The texts that a panel painted after them (a sprite frame of at least 200 x 100, a
    // question's box) covers in part, so that the player reads a row cut by it; one a line.
    std::string cutByPanels() const {
        std::string out;
        const std::vector<profile::TraceItem>& items = shown.items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const profile::TraceItem& text = items[i];
            if (text.kind != profile::TraceItem::Kind::Text || !text.onScreen || text.chars.empty()) {
                continue;
            }
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const profile::TraceItem& panel = items[j];
                const profile::TraceRect both = panel.rect.intersection(text.rect);
                if (panel.kind == profile::TraceItem::Kind::Sprite && panel.onScreen && isPanel(panel) && both.w > 1 &&
                    both.h > 1 && !panel.rect.contains(text.rect)) {
                    out += "\"" + text.chars + "\" at (" + std::to_string(text.rect.x) + "," +
                           std::to_string(text.rect.y) + ") under frame " + std::to_string(panel.frame) + "\n";
                }
            }
        }
        return out;
    }

    profile::TraceFrame shown;

private:
    static bool isPanel(const profile::TraceItem& item) { return item.rect.w >= 200 && item.rect.h >= 100; }
};

} // namespace game::testing
