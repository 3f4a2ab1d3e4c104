// A recording double of sprite painting and sprite text for the screens' table tests: while it
// is alive it stands in for the sprite services and records, in call order, each frame, animation
// frame and module painted (by the sprite's name among the shared menu sprites) with its place
// and flags, each sprite instance painted, and each text drawn with its place, anchor and
// palette. Nothing reaches the screen.
#pragma once

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/SpriteServices.h"
#include "runtime/Service.h"
#include "runtime/String.h"
#include "tests/support/RuntimeValues.h"

namespace game::testing {

class ScreenRecorder final : public core::SpriteServices {
public:
    using jint = runtime::jint;

    // "<sprite> <frame> @x,y" (" f<flags>" when not 0).
    void paintFrame(sprites::ASprite* sprite, profile::Graphics* /*g*/, const jint frame, const jint x,
                    const jint y, const jint flags) override {
        calls.push_back(spriteName(sprite) + " " + std::to_string(frame) + at(x, y) + flagsOf(flags));
    }
    // "<sprite> anim <anim>/<frame> @x,y".
    void paintAnimFrame(sprites::ASprite* sprite, profile::Graphics* /*g*/, const jint anim,
                        const jint aframe, const jint x, const jint y, const jint flags) override {
        calls.push_back(spriteName(sprite) + " anim " + std::to_string(anim) + "/" + std::to_string(aframe) +
                        at(x, y) + flagsOf(flags));
    }
    // "<sprite> module <module> @x,y".
    void paintModule(sprites::ASprite* sprite, profile::Graphics* /*g*/, const jint module, const jint x,
                     const jint y, const jint flags) override {
        calls.push_back(spriteName(sprite) + " module " + std::to_string(module) + at(x, y) + flagsOf(flags));
    }
    // "text '<text>' @x,y a<anchor> p<palette>" (" font<n>" when not 0).
    void drawString(profile::Graphics* /*g*/, runtime::String* text, const jint x, const jint y,
                    const jint font, const jint anchor, const jint palette) override {
        calls.push_back("text '" + (text != nullptr ? testing_support::textOf(text) : std::string("null")) +
                        "'" + at(x, y) + " a" + std::to_string(anchor) + " p" + std::to_string(palette) +
                        (font != 0 ? " font" + std::to_string(font) : ""));
    }
    // "instance @x,y".
    void paintOn(sprites::ASpriteInstance* /*instance*/, profile::Graphics* /*g*/, const jint x, const jint y,
                 runtime::jboolean /*flagA*/, runtime::jboolean /*flagB*/, jint /*valueA*/,
                 jint /*valueB*/) override {
        calls.push_back("instance" + at(x, y));
    }
    void setAnim(sprites::ASpriteInstance* /*instance*/, jint /*animation*/, jint /*loops*/) override {}
    void loadResources() override {}

    // The calls so far, then forgets them.
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }
    // The recorded texts only (the "text ..." entries), then forgets every call.
    std::vector<std::string> takeTexts() {
        std::vector<std::string> texts;
        for (const std::string& call : take()) {
            if (call.rfind("text ", 0) == 0) {
                texts.push_back(call);
            }
        }
        return texts;
    }

    std::vector<std::string> calls;

private:
    // The shared menu sprites by name; any other sprite is "sprite".
    static std::string spriteName(const sprites::ASprite* const sprite) {
        const GameStatics* const s = statics();
        if (sprite == nullptr) {
            return "null";
        }
        if (sprite == s->interfaceSprite.get()) {
            return "interface";
        }
        if (sprite == s->arrowSprite.get()) {
            return "arrow";
        }
        if (sprite == s->backgroundSprite.get()) {
            return "background";
        }
        if (sprite == s->matchOverlaySprite.get()) {
            return "overlay";
        }
        return "sprite";
    }
    static std::string at(const jint x, const jint y) {
        return " @" + std::to_string(x) + "," + std::to_string(y);
    }
    static std::string flagsOf(const jint flags) { return flags != 0 ? " f" + std::to_string(flags) : ""; }

    runtime::ScopedService<core::SpriteServices> scope{&core::installSpriteServices, *this};
};

} // namespace game::testing
