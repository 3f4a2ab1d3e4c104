// The players' development: the step of the development table by class and age, the potential
// kept within 0..99, the grade after a lowered potential, and the table read once.
#include "game/screens/info/career/PlayerDevelopment.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/club/DatabaseFormat.h"
#include "game/core/GameStatics.h"
#include "game/sprites/ResourcePack.h"
#include "tests/game/support/GameResourceFixture.h"
#include "tools/SamplePacks.h"

namespace game::info {
namespace {

using runtime::jint;
using tools::Bytes;
using tools::PackEntry;

// Each player record is 37 bytes and each info record 28 bytes; setPlayer and recordByte index
// both arrays with these sizes.
constexpr jint kPlayers = 4;
constexpr jint kPlayerBytes = 37;
constexpr jint kInfoBytes = 28;
// setPlayer derives each player's birth-year code from this year, so the ages in the cases hold
// only while the two agree.
constexpr jint kSeasonYear = 2010;

class PlayerDevelopmentTest : public GameResourceFixture {
protected:
    // The player count and base player count are both set to 4, and the month index is 0. The
    // development stride is copied from the database constants, so the step table is read with the
    // layout the database uses.
    void SetUp() override {
        GameResourceFixture::SetUp();
        GameStatics* const s = statics();
        s->playerCount = kPlayers;
        s->basePlayerCount = kPlayers;
        s->playerRecords = runtime::newByteArray(kPlayerBytes * kPlayers);
        s->playerInfoRecords = runtime::newByteArray(kInfoBytes * kPlayers);
        s->seasonYear = kSeasonYear;
        s->monthIndex = 0;
        s->developmentStride = club::kDevelopmentStride;
    }

    // The database pack with entries entries, entry 5 (when there) the development table.
    static void installDatabase(const jint entries, const Bytes& table) {
        // Every entry is a one-byte placeholder. Entry kDevelopmentEntry takes the given table
        // only when the pack is long enough, so installDatabase(kDevelopmentEntry, {}) builds a
        // pack that stops just before the table.
        std::vector<PackEntry> pack(static_cast<std::size_t>(entries), PackEntry{true, {1}, 0});
        if (entries > club::kDevelopmentEntry) {
            pack[club::kDevelopmentEntry] = {true, table, 0};
        }
        putResources(tools::packArchiveEntries(sampleText(club::kDatabasePackConstant),
                                               tools::buildPackParts(pack), ""));
    }
    // An all-zero table: a case then writes one cell, and every other cell gives a step of 0.
    static Bytes zeroTable() { return Bytes(club::kDevelopmentClasses * club::kDevelopmentStride, 0); }

    // Player p is age years old on the fixture's date (born on 1 January, taken as it is) with
    // the skill mean skill, potential potential and grade grade.
    static void setPlayer(const jint p, const jint age, const jint skill, const jint potential, const jint grade) {
        GameStatics* const s = statics();
        // Example: age 16 in 2010 gives year code 2010 - 1960 - 16 = 34. The word is then 34 << 9
        // | 32 | 1 = 17441, stored high byte first in info bytes 6 and 7.
        const jint yearCode = kSeasonYear - 1960 - age;
        const jint word = (yearCode << 9) | (1 << 5) | 1;
        (*s->playerInfoRecords)[kInfoBytes * p + 6] = static_cast<runtime::jbyte>(word >> 8);
        (*s->playerInfoRecords)[kInfoBytes * p + 7] = static_cast<runtime::jbyte>(word);
        (*s->playerRecords)[kPlayerBytes * p + 16] = -1;
        // The same skill goes into bytes 4, 5 and 9, and the class test reads the skill mean back
        // as this value. Byte 32 holds the potential. Byte 14 holds the grade in its low bits
        // under 0x30, and the checks expect those high bits to be left as they are.
        for (const jint skillByte : {4, 5, 9}) {
            (*s->playerRecords)[kPlayerBytes * p + skillByte] = static_cast<runtime::jbyte>(skill);
        }
        (*s->playerRecords)[kPlayerBytes * p + 32] = static_cast<runtime::jbyte>(potential);
        (*s->playerRecords)[kPlayerBytes * p + 14] = static_cast<runtime::jbyte>(0x30 | grade);
    }
    // Returns the signed byte; potentials 0..99 and grades under 0x40 read back unchanged.
    static jint recordByte(const jint p, const jint index) {
        return (*statics()->playerRecords)[kPlayerBytes * p + index];
    }
};

// Each case names the one cell its step must come from. A cell is class * 25 plus the age clamped
// to 16..40, less 16. Example: class 2 at age 25 is 50 + 9 = 59. Because every other cell is zero,
// the potential only moves if exactly that cell was read.
TEST_F(PlayerDevelopmentTest, TheStepOfTheClassAndAgeMovesThePotentialWithinItsRange) {
    installDatabase(club::kDatabaseEntryCount, zeroTable());
    struct Case {
        const char* what;
        jint age;
        jint skill;
        jint potential;
        jint grade;
        jint cell; // the table cell the step is read from
        jint step;
        jint after;
        jint gradeAfter;
    };
    const Case cases[] = {
        {"below 16 reads age 16", 14, 10, 50, 0, 0, 3, 53, 0},
        {"16, class 0", 16, 19, 50, 0, 0, -2, 48, 0},
        {"16, class 5 (the largest skill mean)", 16, 127, 40, 0, 5 * 25, 4, 44, 0},
        {"40", 40, 0, 40, 0, 24, -1, 39, 0},
        {"above 40 reads age 40", 45, 100, 40, 0, 5 * 25 + 24, -5, 35, 0},
        {"class 2, age 25", 25, 45, 60, 0, 2 * 25 + 9, 1, 61, 0},
        {"a sum below 0 stops at 0", 30, 60, 2, 0, 3 * 25 + 14, -5, 0, 0},
        {"a sum above 99 stops at 99", 20, 85, 98, 0, 4 * 25 + 4, 5, 99, 0},
        {"lowered: a grade of 2 or more goes down by one", 30, 60, 50, 3, 3 * 25 + 14, -2, 48, 2},
        {"lowered: a grade of 1 stays", 30, 60, 50, 1, 3 * 25 + 14, -2, 48, 1},
        {"raised: the grade stays", 30, 60, 50, 3, 3 * 25 + 14, 2, 52, 3},
        {"unchanged: the grade stays", 30, 60, 50, 3, 3 * 25 + 14, 0, 50, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayer(1, c.age, c.skill, c.potential, c.grade);
        // Player 0 is only there so the first call loads the table, which the next lines then
        // overwrite.
        updatePlayerPotential(0); // loads the table on the first call
        ASSERT_NE(statics()->developmentTable, nullptr);
        // Clears the cached table so the previous case's step cannot leak into this one.
        std::fill_n(statics()->developmentTable->data(), statics()->developmentTable->length, 0);
        (*statics()->developmentTable)[c.cell] = static_cast<runtime::jbyte>(c.step);
        updatePlayerPotential(1);
        EXPECT_EQ(recordByte(1, 32), c.after);
        EXPECT_EQ(recordByte(1, 14), 0x30 | c.gradeAfter);
    }
    // No exception is left pending after all the calls.
    EXPECT_EQ(takePending().first, 0);
    // The pack is opened once across all thirteen calls, because the loaded table is reused.
    EXPECT_EQ(openCount(sampleText(club::kDatabasePackConstant)), 1) << "the table is read once";
}

// The class is the skill mean divided by 20, capped at 5. Example: 99 / 20 = 4, 100 gives 5, and
// 127 (the largest byte) would give 6 but is capped to 5.
TEST_F(PlayerDevelopmentTest, TheClassIsTheSkillMeanInStepsOf20UpTo5) {
    const struct {
        jint skill;
        jint developmentClass;
    } cases[] = {{0, 0}, {19, 0}, {20, 1}, {59, 2}, {99, 4}, {100, 5}, {119, 5}, {127, 5}};
    for (const auto& c : cases) {
        setPlayer(2, 25, c.skill, 0, 0);
        EXPECT_EQ(getPlayerDevelopmentClass(2), c.developmentClass) << c.skill;
    }
}

// The pack ends one entry before the table, so the update raises the missing-entry exception,
// leaves the table null and keeps potential 50.
TEST_F(PlayerDevelopmentTest, APackWithoutTheTableIsRaisedAndChangesNothing) {
    installDatabase(club::kDevelopmentEntry, {});
    setPlayer(1, 20, 50, 50, 3);
    updatePlayerPotential(1);
    const auto [classId, message] = takePending();
    EXPECT_EQ(classId, runtime::kException);
    EXPECT_EQ(message, sampleText(sprites::kPackEntryMissingMessage));
    EXPECT_EQ(statics()->developmentTable, nullptr);
    EXPECT_EQ(recordByte(1, 32), 50);
}

// Every step in the 30-byte table is 1. Age 30 with skill 100 reads cell 5 * 25 + 14 = 139, past
// the end, so nothing changes. Age 20 with skill 0 reads cell 4, which gives 50 + 1 = 51.
TEST_F(PlayerDevelopmentTest, ATableTooShortForTheStepChangesNothing) {
    installDatabase(club::kDatabaseEntryCount, Bytes(30, 1));
    setPlayer(1, 30, 100, 50, 3);
    updatePlayerPotential(1);
    EXPECT_EQ(takePending().first, 0);
    EXPECT_EQ(recordByte(1, 32), 50);
    setPlayer(1, 20, 0, 50, 3);
    updatePlayerPotential(1);
    EXPECT_EQ(recordByte(1, 32), 51);
}

} // namespace
} // namespace game::info
