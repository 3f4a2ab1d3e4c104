// Loading a club into a match side on the sample data: the name, the formation (side 1 always,
// side 0 in menu state 36 and, with the user's own, while a match loads), the squad list, and while a match loads the appearance variants
// (equal looks share a palette row, new ones count up from side x 30 + 6) with their rows composed;
// side 1's role players chosen afresh from the squad it was given.
#include "game/screens/info/career/TeamSide.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchView.h"
#include "game/resources/DatabaseTables.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"

namespace game::info {
namespace {

using runtime::jbyte;

constexpr jint kUserTeam = 3;
constexpr jint kOpponent = 11;

class TeamSideTest : public testing::SampleGameHarness {
protected:
    // Club byte at offset (72 + 27 x team + k) of the club table.
    static runtime::jbyte& clubByte(const jint team, const jint k) {
        return (*statics()->teamInfoRecords)[team * 27 + k];
    }
    static jint recordByte(const jint side, const jint i, const jint k) {
        return (*statics()->listRowRecords)[(side * 30 + i) * core::kMatchRecordBytes + k] & 0xFF;
    }
};

TEST(AppearanceTest, TheFourValuesComeFromTheAppearanceFlagsAndStatusBytes) {
    struct Case {
        jint b, flags, status;
        Appearance look;
    };
    for (const Case& c : {Case{0x00, 0, 0, {15, 12, 1, 0}}, Case{0xC8, 0, 3, {15, 15, 0, 2}},
                          Case{0x48, 0, 3, {13, 13, 0, 2}}, Case{0x34, 0x20, 0, {18, 12, 5, 1}},
                          Case{0x00, 0x14, 9, {15, 12, 4, 0}}, Case{0x00, 0x06, 9, {15, 12, 3, 0}},
                          Case{0x00, 0x04, 9, {15, 12, 2, 0}}}) {
        EXPECT_EQ(appearanceOf(c.b, c.flags, c.status), c.look) << c.b << " " << c.flags << " " << c.status;
    }
}

TEST_F(TeamSideTest, TheFormationReachesSideOneAndSideZeroOnlyInStateThirtySix) {
    startCareer(kUserTeam);
    resources::loadExtraTables();
    GameStatics* const s = statics();
    ASSERT_NE(s->firstTeam.get(), nullptr);
    ASSERT_NE(s->secondTeam.get(), nullptr);
    clubByte(kOpponent, 80) = 2;
    clubByte(kUserTeam, 80) = 1;
    s->menuState = 0;
    prepareTeamSide(1, kOpponent, 0);
    EXPECT_EQ((*s->sideFormations)[1], 2);
    EXPECT_EQ(s->secondTeam->formationIndex, 2);
    s->firstTeam->formationIndex = 0;
    EXPECT_EQ(testing_support::textOf(static_cast<runtime::String*>((*s->sideTeamNames)[1])),
              testing_support::textOf(club::nameOf(kOpponent, club::kTeamName)));
    const jint before = (*s->sideFormations)[0];
    prepareTeamSide(0, kUserTeam, 0);
    EXPECT_EQ((*s->sideFormations)[0], before) << "side 0 keeps its own tactics outside state 36";
    EXPECT_EQ(s->firstTeam->formationIndex, 0);
    s->menuState = 36;
    prepareTeamSide(0, kUserTeam, 0);
    EXPECT_EQ((*s->sideFormations)[0], 1);
    EXPECT_EQ(s->firstTeam->formationIndex, 1);
    EXPECT_GE((*s->matchSquadCount)[0], 16) << "the squad list was rebuilt";
    // While a match loads, side 0 set up afresh plays the user's own formation at once, so that the
    // loading screen's line-up shows its lines (not every row as a substitute).
    s->menuState = 0;
    const jint state = s->topState;
    s->topState = core::kTopStateMatchStart;
    s->formationIndex = 3;
    s->firstTeam->formationIndex = 0;
    s->firstTeam->defenders = s->firstTeam->midfielders = s->firstTeam->attackers = 0;
    prepareTeamSide(0, kUserTeam, 0);
    EXPECT_EQ(s->firstTeam->formationIndex, 3);
    EXPECT_EQ(s->firstTeam->defenders + s->firstTeam->midfielders + s->firstTeam->attackers, 10);
    s->topState = state;
}

TEST_F(TeamSideTest, EqualLooksShareAPaletteRowWhileTheMatchLoads) {
    startCareer(kUserTeam);
    GameStatics* const s = statics();
    const jint state = s->topState;
    s->topState = core::kTopStateMatchStart;
    for (const jint side : {0, 1}) {
        SCOPED_TRACE(side);
        prepareTeamSide(side, side == 0 ? kUserTeam : kOpponent, 0);
        std::map<jint, jint> rows; // palette row -> first record with it
        jint next = side * 30 + 6;
        for (jint i = 0; i < 30; ++i) {
            const jint row = recordByte(side, i, 13);
            if (rows.count(row) == 0) {
                EXPECT_EQ(row, next) << "a new look takes the next row";
                rows[row] = i;
                ++next;
            }
        }
        EXPECT_GE(rows.size(), 1U);
        EXPECT_LE(next, side * 30 + 36);
        // The first variant's row holds a composed kit: not every colour is clear.
        const auto* const kit = static_cast<runtime::IntArray*>((*s->composedPalettes)[side * 30 + 6]);
        jint coloured = 0;
        for (jint k = 0; k < 32; ++k) {
            coloured += (*kit)[k] != 0 ? 1 : 0;
        }
        EXPECT_GT(coloured, 8);
    }
    s->topState = state;
}

TEST_F(TeamSideTest, TheOpponentsRolesAreChosenFromItsNewSquadAndTheUsersAreKept) {
    startCareer(kUserTeam);
    GameStatics* const s = statics();
    match::CTeam* const own = s->firstTeam;
    match::CTeam* const other = s->secondTeam;
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    for (match::CTeam* const team : {own, other}) {
        team->roleSlotA = team->roleSlotB = team->roleSlotC = team->roleSlotD = 77;
    }
    prepareTeamSide(0, kUserTeam, 0);
    EXPECT_EQ(own->roleSlotA, 77) << "the user's roles are his own screens' choice";
    EXPECT_EQ(own->roleSlotD, 77);
    prepareTeamSide(1, kOpponent, 0);
    // Each role is the best placed outfield player of its kind in the squad just set up.
    const jint kinds[] = {match::kBestPlayerKind0, match::kBestPlayerKind1, match::kBestPlayerKind2,
                          match::kBestPlayerKind3};
    const jint roles[] = {other->roleSlotA, other->roleSlotB, other->roleSlotC, other->roleSlotD};
    for (jint r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_GE(roles[r], 1);
        EXPECT_LE(roles[r], 10);
        EXPECT_EQ(roles[r], match::findBestPlayer(other, kinds[r]));
    }
}

} // namespace
} // namespace game::info
