// The squad settings load: the squad settings of a never-filled table, of a filled one,
// repaired values and squad entries that share a player.
#include <gtest/gtest.h>

#include <string>

#include "game/screens/menus/squad/SquadSettings.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/MenuBench.h"

namespace game::menus {
namespace {

using testing::MenuBench;

// Each test starts from a new 804-byte selection table; the first test reads it as never filled,
// and the second marks it filled by setting its last byte, 803, to 1.
class SquadSettingsTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        block()->selectionTable = runtime::newByteArray(804);
    }
    // Reads byte k of slot's entry in slotSettings; the table keeps these at byte 18 + 3 * slot +
    // k, so byte 18 is (0, 0), byte 20 is (0, 2) and byte 107 is (29, 2).
    static jint setting(const jint slot, const jint k) {
        return (*static_cast<runtime::ByteArray*>((*statics()->slotSettings)[slot]))[k];
    }
    // Squad entry e of the club plan names player with value in its byte 15.
    static void putEntry(const jint e, const jint player, const jint value) {
        // Entries start at byte 108 and take 16 bytes each, e.g. entry 4 puts the player's high
        // byte at 172, the low byte at 173 and the value at 187.
        selectionByte(108 + 16 * e) = static_cast<jbyte>(player >> 8);
        selectionByte(108 + 16 * e + 1) = static_cast<jbyte>(player);
        selectionByte(108 + 16 * e + 15) = static_cast<jbyte>(value);
    }
};

TEST_F(SquadSettingsTest, ANeverFilledTableGetsTheDefaults) {
    loadSquadSettings();
    EXPECT_EQ(selectionByte(16), 0);
    EXPECT_EQ(selectionByte(17), 1);
    for (jint i = 18; i < 108; ++i) {
        EXPECT_EQ(selectionByte(i), 11) << i;
    }
    EXPECT_EQ(block()->settingsFlagA, 0);
    EXPECT_EQ(block()->settingsFlagB, 1);
    for (jint slot = 0; slot < 30; ++slot) {
        for (jint k = 0; k < 3; ++k) {
            EXPECT_EQ(setting(slot, k), 11);
        }
        EXPECT_EQ((*block()->squadPlayerValues)[slot], 0);
    }
    EXPECT_EQ(block()->slotSettingsCounter, 60);
}

// Bytes 19 and 20 hold 14 and 0xFF, which reads back as -1; both are replaced by 11 in the slot
// and in the table. Each replacement logs one console line made of constant string 157 and the
// rejected value.
TEST_F(SquadSettingsTest, AFilledTableLoadsAsItIsAndRepairsWhatLiesOutside) {
    selectionByte(803) = 1;
    selectionByte(16) = 1;
    selectionByte(18) = 13;
    selectionByte(19) = 14;
    selectionByte(20) = static_cast<jbyte>(0xFF);
    selectionByte(107) = 0;
    loadSquadSettings();
    EXPECT_EQ(block()->settingsFlagA, 1);
    EXPECT_EQ(block()->settingsFlagB, 0);
    EXPECT_EQ(setting(0, 0), 13);
    EXPECT_EQ(setting(0, 1), 11);
    EXPECT_EQ(setting(0, 2), 11);
    EXPECT_EQ(selectionByte(19), 11) << "repaired in the table too";
    EXPECT_EQ(selectionByte(20), 11);
    EXPECT_EQ(setting(29, 2), 0) << "a filled table keeps its zeros";
    const std::string repair = testing_support::textOf(runtime::getConstantString(157));
    EXPECT_EQ(neighbours.log.take({"console"}),
              (testing::Calls{"console " + repair + "14", "console " + repair + "-1"}));
}

// Player kFirstSquadPlayer + n lands in slot n, so slot 2 keeps 7 from entry 0 and ignores 9 from
// entry 4; the stored byte is signed, so -3 survives.
TEST_F(SquadSettingsTest, EachSquadSlotTakesTheFirstEntryOfItsPlayer) {
    putEntry(0, kFirstSquadPlayer + 2, 7);
    putEntry(4, kFirstSquadPlayer + 2, 9);
    putEntry(5, kFirstSquadPlayer, -3);
    putEntry(6, 0xFFFF, 5); // an empty entry matches no empty slot
    loadSquadSettings();
    EXPECT_EQ((*block()->squadPlayerValues)[2], 7);
    EXPECT_EQ((*block()->squadPlayerValues)[0], -3);
    // Slot 25 has no entry, so its value stays 0.
    EXPECT_EQ((*block()->squadPlayerValues)[25], 0) << "an empty slot";
}

} // namespace
} // namespace game::menus
