// The squad screen on the menu bench: the user's squad of the bench world (players 60..79 in
// slots 0..19 of team 3) as match side 0, the other club (team 9) as side 1, squadList filled
// from player 0, information records for every player, and a double of the information screens'
// key and touch operations: the page cycle steps by its keys, the table's row touch and the
// soft-key buttons answer what the test scripts.
#pragma once

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/TopStates.h"
#include "game/screens/info/InformationScreenRoutines.h"
#include "game/screens/menus/squad/PlayerInfoPages.h"
#include "game/screens/menus/squad/SquadScreen.h"
#include "runtime/Service.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/TextFixture.h"

namespace game::testing {

class SquadScreenKeys final : public info::InformationScreenRoutines {
public:
    jint cycleValueByKeys(const jint keyDown, const jint keyUp, const jint value, const jint count,
                          runtime::jboolean /*markDirty*/) override {
        if (core::isKeyPressed(keyDown)) {
            return (value + count - 1) % count;
        }
        return core::isKeyPressed(keyUp) ? (value + 1) % count : value;
    }
    jint listRowAtPointerSimple(jint, jint, jint, jint, jint, const jint rows, runtime::jboolean) override {
        return touchedRow < rows ? touchedRow : -1;
    }
    runtime::jboolean isActionButtonTouched(const jint buttonSet, const jint buttonBit) override {
        return touchedButton != 0 && (buttonSet & buttonBit) == touchedButton ? 1 : 0;
    }

    jint touchedRow = -1;
    jint touchedButton = 0;

private:
    runtime::ScopedService<core::InformationScreenServices> scope{&core::installInformationScreenServices,
                                                                  *this};
};

class SquadScreenBench : public MenuBench {
protected:
    static constexpr jint kInfoBytes = 28;
    static constexpr jint kMatchBytes = 22;

    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        s->topState = core::kTopStateMenus;
        s->pendingMenuState = 0;
        s->playerInfoRecords = runtime::newByteArray(kInfoBytes * kPlayers);
        s->viewedTeam = kOtherTeam;
        for (jint slot = 0; slot < 30; ++slot) {
            setSquadSlot(kOtherTeam, slot, slot < kSquadPlayers ? slot : 0xFFFF);
        }
        for (runtime::ObjectArray* table : {s->lineup.get(), s->lineupAtKickOff.get()}) {
            for (jint side = 0; side < 2; ++side) {
                auto* row = static_cast<runtime::ByteArray*>((*table)[side]);
                for (jint k = 0; k < row->length; ++k) {
                    (*row)[k] = static_cast<runtime::jbyte>(k);
                }
            }
        }
        (*s->matchSquadCount)[0] = kSquadPlayers;
        (*s->matchSquadCount)[1] = kSquadPlayers;
        resetScreen();
        neighbours.log.take();
    }
    static void resetScreen() {
        GameStatics* const s = statics();
        s->selectedRow = 0;
        s->rowOffset = 0;
        s->squadMarkedRow = -1;
        s->squadPage = 0;
        s->lastTouchedRow = -1;
        s->popupActive = 0;
    }
    // squadList := players 0 .. n - 1.
    static void list(const jint n) {
        GameStatics* const s = statics();
        for (jint i = 0; i < n; ++i) {
            (*s->squadList)[i] = i;
        }
        s->squadListCount = n;
    }
    // Information record fields: the position mask, height and weight.
    static void info(const jint player, const jint mask, const jint height, const jint weight) {
        runtime::ByteArray* const records = statics()->playerInfoRecords;
        for (jint k = 0; k < 4; ++k) {
            (*records)[player * kInfoBytes + 11 + k] = static_cast<runtime::jbyte>(mask >> (24 - 8 * k));
        }
        (*records)[player * kInfoBytes + 24] = static_cast<runtime::jbyte>(height);
        (*records)[player * kInfoBytes + 25] = static_cast<runtime::jbyte>(weight);
    }
    static runtime::jbyte& matchByte(const jint side, const jint slot, const jint b) {
        return (*statics()->listRowRecords)[(side * 30 + slot) * kMatchBytes + b];
    }
    static jint kickOffRow(const jint side, const jint row) {
        return (*static_cast<runtime::ByteArray*>((*statics()->lineupAtKickOff)[side]))[row];
    }
    bool run(const jint side) {
        lines.take();
        return menus::updateSquadScreen(side);
    }
    // The lines drawn at y, in order.
    std::vector<DrawnLine> linesAt(const std::vector<DrawnLine>& drawn, const jint y) const {
        std::vector<DrawnLine> found;
        for (const DrawnLine& line : drawn) {
            if (line.y == y) {
                found.push_back(line);
            }
        }
        return found;
    }
    // The texts drawn at x (any y), in order.
    static std::vector<std::string> textsAt(const std::vector<DrawnLine>& drawn, const jint x) {
        std::vector<std::string> found;
        for (const DrawnLine& line : drawn) {
            if (line.x == x) {
                found.push_back(line.text);
            }
        }
        return found;
    }

    SquadScreenKeys screenKeys;
    LineRecorder lines;
    runtime::ScopedService<sprites::TextLineDrawer> drawerScope{&sprites::installTextLineDrawer, lines};
};

} // namespace game::testing
