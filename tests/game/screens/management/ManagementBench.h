// The management screens' bench: the menu bench with the shared menu sprites as distinct empty
// sprites and the sprite painting recorded (ScreenRecorder), so table tests read back what a
// painter drew, where, and with which texts. The bench's world is built outside the collector's
// stress mode, which costs a second a test there; the tests themselves run under it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/TextPackage.h"
#include "game/match/CPlayer.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteFormat.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/Collector.h"
#include "runtime/ObjectManager.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/ScreenRecorder.h"
#include "tests/support/RuntimeValues.h"
#include "tools/SpriteWriter.h"

namespace game::testing {

class ManagementBench : public MenuBench {
protected:
    void SetUp() override {
        // The world is the menu bench's, whose own tests run it under the stress mode; the
        // painters below run under it again.
        const bool stress = runtime::gcStress();
        runtime::setGcStress(false);
        MenuBench::SetUp();
        GameStatics* const s = block();
        s->interfaceSprite = runtime::newObject<sprites::ASprite>();
        s->arrowSprite = runtime::newObject<sprites::ASprite>();
        s->backgroundSprite = runtime::newObject<sprites::ASprite>();
        s->matchOverlaySprite = runtime::newObject<sprites::ASprite>();
        recorder.calls.clear();
        runtime::setGcStress(stress);
    }

    // A fixture's 42 x 56 badge strip: the top cell (the user's club) red, the bottom one (the
    // opponent) blue, which read back as kTopBadgeCell and kBottomBadgeCell.
    static constexpr std::uint16_t kTopBadgeCell = 0xF800;
    static constexpr std::uint16_t kBottomBadgeCell = 0x001F;
    static profile::Image* twoColourBadgeStrip() {
        auto* const strip = runtime::newObject<profile::Image>();
        strip->initBuffer(42, 56, profile::kPixelRgb565 | profile::kImageMutableFlag, 0);
        profile::Graphics* const g = strip->getGraphics();
        g->setColor(0xFF0000);
        g->fillRect(0, 0, 42, 28);
        g->setColor(0x0000FF);
        g->fillRect(0, 28, 42, 28);
        return strip;
    }

    // Font 0 with every glyph glyphWidth x 14, spacing pixels apart, in lines of 18.
    void installFont(const int glyphWidth = 6, const int spacing = 1) {
        tools::SpriteFile file;
        tools::SpriteModule module;
        module.marker = game::sprites::kModuleMarkerFilled;
        module.colour = static_cast<std::int32_t>(0xFFFFFFFF);
        module.width = glyphWidth;
        module.height = 14;
        file.modules.push_back(module);
        for (int glyph = 0; glyph < 128; ++glyph) {
            file.addFrame({{0, 0, 0}}, {0, 0, glyphWidth, 14});
        }
        auto* const font = runtime::newObject<sprites::ASprite>();
        ASSERT_TRUE(font->load(testing_support::byteArrayOf(tools::spriteFileBytes(file)), 0));
        GameStatics* const s = block();
        if (s->sprites == nullptr || s->sprites->length < 12) {
            s->sprites = runtime::newObjectArray(12, runtime::kObjectArray);
        }
        (*s->sprites)[11] = font;
        for (runtime::StaticRef<runtime::ByteArray>* table :
             {&s->fontLineHeights, &s->fontLeading, &s->fontSpacing}) {
            if (table->get() == nullptr) {
                *table = runtime::newByteArray(4);
            }
        }
        (*s->fontLineHeights)[0] = 18;
        (*s->fontLeading)[0] = 4;
        (*s->fontSpacing)[0] = static_cast<runtime::jbyte>(spacing);
    }
    // A competition of 32 positions over the bench's 12 clubs (position i holds club i mod 12),
    // without the user's club, on a frame where it would show.
    static void fillCompetition() {
        GameStatics* const s = statics();
        s->competitionTeams = runtime::newShortArray(32);
        for (jint i = 0; i < 32; ++i) {
            (*s->competitionTeams)[i] = static_cast<runtime::jshort>(i % 12);
        }
        s->userCompetitionSlot = -1;
        s->frameCount = 0;
    }
    // Both match sides in a 4-4-2 with the line-up orders and the squad order the identity.
    static void identityLineups() {
        GameStatics* const s = statics();
        for (jint side = 0; side < 2; ++side) {
            match::CTeam* const team = match::matchTeam(side);
            team->defenders = 4;
            team->midfielders = 4;
            team->attackers = 2;
            for (jint i = 0; i < 30; ++i) {
                sideRow(s->lineup, side)[i] = static_cast<runtime::jbyte>(i);
                sideRow(s->lineupAtKickOff, side)[i] = static_cast<runtime::jbyte>(i);
                sideRow(s->squadSlotOfPlayer, side)[i] = static_cast<runtime::jbyte>(i);
            }
        }
    }
    // Row side of a byte[2][] table, and player i of a match side.
    static runtime::ByteArray& sideRow(runtime::ObjectArray* const table, const jint side) {
        return *static_cast<runtime::ByteArray*>((*table)[side]);
    }
    static match::CPlayer* sidePlayer(const jint side, const jint i) {
        return match::teamPlayer(match::matchTeam(side), i);
    }
    // The text of id, as the recorder shows it.
    static std::string textCall(const jint id, const jint x, const jint y, const jint anchor,
                                const jint palette) {
        return "text '" + testing_support::textOf(core::getText(id)) + "' @" + std::to_string(x) + "," +
               std::to_string(y) + " a" + std::to_string(anchor) + " p" + std::to_string(palette);
    }
    static std::string textOf(const jint id) { return testing_support::textOf(core::getText(id)); }
    // The module 0 draws of sprites the recorder does not name (the marker sprite) since the last take.
    std::vector<std::string> takeMarkerCalls() {
        std::vector<std::string> found;
        for (const std::string& call : recorder.take()) {
            if (call.rfind("sprite module 0", 0) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }
    // The texts drawn since the last take, each as "text y".
    std::vector<std::string> takeTextRows() {
        std::vector<std::string> found;
        for (const std::string& call : recorder.take()) {
            if (call.rfind("text '", 0) != 0) {
                continue;
            }
            const std::size_t close = call.find("' @");
            const std::size_t comma = call.find(',', close);
            const std::size_t end = call.find(' ', comma);
            found.push_back(call.substr(6, close - 6) + " " + call.substr(comma + 1, end - comma - 1));
        }
        return found;
    }

    ScreenRecorder recorder;
};

} // namespace game::testing
