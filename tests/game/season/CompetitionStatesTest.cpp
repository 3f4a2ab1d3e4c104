// The saved competition states: both records' rows cover them, a packed record gives every
// field back (negative goal differences, club numbers 128-259, negative shorts), record 2 starts at
// byte 370 and meets the framework's loader both ways; the first load of a background slot, the
// per-kind record flags, the fixture store's slots and the record of a competition entered.
#include "game/season/CompetitionStates.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/season/CompetitionRecords.h"
#include "game/season/CompetitionStateLayout.h"
#include "game/season/LeagueTables.h"
#include "game/season/SaveRecord.h"
#include "tests/game/support/SeasonFixture.h"

namespace game::season {

namespace {

using runtime::jbyte;

class CompetitionStatesTest : public game::testing::SeasonTest {
protected:
    // Every field of the working set that a record carries, set to a value that shows a slip: a
    // negative goal difference, clubs 128-259, the second-leg flag, five negative shorts.
    void fillWorkingSet(const jint seed) const {
        GameStatics* const s = game::statics();
        s->competitionRound = 5 + seed;
        s->userCompetitionSlot = 17 + seed;
        s->competitionSize = 32;
        s->cupSecondLeg = 1;
        for (jint slot = 0; slot < 32; ++slot) {
            runtime::ByteArray* const r = row(slot);
            for (jint k = 0; k < 8; ++k) {
                (*r)[k] = static_cast<jbyte>(slot * 8 + k + seed);
            }
            // Goal difference -(slot + 3), big-endian in bytes 5-6.
            const jint difference = -(slot + 3 + seed);
            (*r)[5] = static_cast<jbyte>(difference >> 8);
            (*r)[6] = static_cast<jbyte>(difference);
            (*s->cupBracket)[slot] = static_cast<jbyte>(slot == 31 ? -1 : 31 - slot);
            (*s->competitionTeams)[slot] = static_cast<runtime::jshort>(128 + slot * 4 + seed);
        }
        s->competitionValueA = 3;
        s->competitionValueB = static_cast<jbyte>(-7);
        s->competitionValueC = 100;
        for (jint i = 0; i < 5; ++i) {
            (*s->competitionShorts5)[i] = static_cast<runtime::jshort>(-300 - i * 1000 - seed);
        }
        s->competitionTail = static_cast<jbyte>(-2);
        s->competitionIntA = 9;
        s->backgroundPosition = static_cast<jbyte>(-1);
    }

    // The bytes of every field the records carry, in one list.
    static std::vector<jint> workingSet() {
        GameStatics* const s = game::statics();
        std::vector<jint> v{s->competitionRound,  s->userCompetitionSlot, s->competitionSize,
                            s->cupSecondLeg,      s->competitionValueA,   s->competitionValueB,
                            s->competitionValueC, s->competitionTail,     s->competitionIntA,
                            s->backgroundPosition};
        for (jint slot = 0; slot < 32; ++slot) {
            const auto* const r = static_cast<runtime::ByteArray*>((*s->competitionTable)[slot]);
            v.insert(v.end(), r->data(), r->data() + 8);
            v.push_back((*s->cupBracket)[slot]);
            v.push_back((*s->competitionTeams)[slot]);
        }
        for (jint i = 0; i < 5; ++i) {
            v.push_back((*s->competitionShorts5)[i]);
        }
        return v;
    }

    static std::vector<jbyte> bytes(const runtime::ByteArray* a) {
        return {a->data(), a->data() + a->length};
    }
};

TEST_F(CompetitionStatesTest, BothLayoutsCoverTheirRecordsWithoutGapOrOverlap) {
    struct Layout {
        std::span<const StateRecordRow> rows;
        jint size;
    };
    for (const Layout& l : {Layout{competitionRecordLayout(), kCompetitionRecordBytes},
                            Layout{leagueStateLayout(), kLeagueStateBytes}}) {
        jint next = 0;
        for (const StateRecordRow& r : l.rows) {
            EXPECT_EQ(r.offset, next) << r.name;
            next = r.offset + r.width;
        }
        EXPECT_EQ(next, l.size);
    }
}

TEST_F(CompetitionStatesTest, ARecordPackedAndUnpackedGivesBackEveryField) {
    GameStatics* const s = game::statics();
    fillWorkingSet(0);
    const std::vector<jint> packed = workingSet();
    saveCompetitionState370(2);
    // Record 2 starts at byte 370: record 1 is untouched.
    for (jint i = 0; i < kCompetitionRecordBytes; ++i) {
        ASSERT_EQ((*s->competitionRecords)[i], 0) << i;
    }
    EXPECT_EQ((*s->competitionRecords)[370], 5);
    fillWorkingSet(1);
    // The framework's loader reads the record packed here.
    loadCompetitionRecord(2);
    std::vector<jint> loaded = workingSet();
    // competitionIntA and backgroundPosition travel only in the 302-byte slots.
    loaded[8] = packed[8];
    EXPECT_EQ(loaded, packed);

    fillWorkingSet(2);
    const std::vector<jint> background = workingSet();
    saveLeagueState(20);
    fillWorkingSet(3);
    loadLeagueState(20);
    std::vector<jint> back = workingSet();
    // The slots carry neither the user's slot, the size, the second leg, the teams nor values A-C.
    for (const jint i : {1, 2, 3, 4, 5, 6}) {
        back[static_cast<std::size_t>(i)] = background[static_cast<std::size_t>(i)];
    }
    for (jint slot = 0; slot < 32; ++slot) {
        back[10 + static_cast<std::size_t>(slot) * 10 + 9] =
            background[10 + static_cast<std::size_t>(slot) * 10 + 9];
    }
    EXPECT_EQ(back, background);
}

TEST_F(CompetitionStatesTest, ARecordTheLoaderReadsPacksBackToTheSameBytes) {
    GameStatics* const s = game::statics();
    for (jint i = 0; i < 3 * kCompetitionRecordBytes; ++i) {
        (*s->competitionRecords)[i] = static_cast<jbyte>(i * 7 + 11);
    }
    // The flag byte of record 3 as the packer writes it.
    (*s->competitionRecords)[2 * kCompetitionRecordBytes + 3] = 1;
    const std::vector<jbyte> before = bytes(s->competitionRecords);
    loadCompetitionRecord(3);
    std::fill_n(s->competitionRecords->data() + 2 * kCompetitionRecordBytes, kCompetitionRecordBytes,
                jbyte{0});
    saveCompetitionState370(3);
    EXPECT_EQ(bytes(s->competitionRecords), before);
}

TEST_F(CompetitionStatesTest, AMissingTableLeavesTheRecordAsItWas) {
    GameStatics* const s = game::statics();
    fillWorkingSet(0);
    s->competitionShorts5 = nullptr;
    saveCompetitionState370(1);
    for (jint i = 0; i < kCompetitionRecordBytes; ++i) {
        ASSERT_EQ((*s->competitionRecords)[i], 0) << i;
    }
    saveCompetitionState370(4); // beyond the three records
}

TEST_F(CompetitionStatesTest, AnUnusedSlotStartsClearedWithTheLeaguesSize) {
    GameStatics* const s = game::statics();
    setUpTwentyTeamLeagues();
    struct Case {
        const char* name;
        jboolean isCup;
        jint index;
        jint usedFlag; // what stateRecordUsed held: 0 never used, 255 reset by the turnover
        jint size;
    };
    for (const Case& c :
         {Case{"league, never used", 0, 3, 0, 20}, Case{"league after the turnover", 0, 12, 255, 20},
          Case{"national cup", 1, 4, 0, 16}}) {
        SCOPED_TRACE(c.name);
        const jint slot = c.index + (c.isCup ? 13 : 0);
        fillWorkingSet(0);
        (*s->stateRecordUsed)[slot] = static_cast<jbyte>(c.usedFlag);
        selectLeagueState(c.isCup, c.index, 0);
        EXPECT_EQ((*s->stateRecordUsed)[slot], 1);
        EXPECT_EQ(s->competitionSize, c.size);
        EXPECT_EQ(s->backgroundPosition, -1);
        EXPECT_EQ(s->competitionIntA, 0);
        for (jint i = 0; i < 32; ++i) {
            for (jint k = 1; k < 8; ++k) {
                ASSERT_EQ((*row(i))[k], 0) << "slot " << i << " byte " << k;
            }
        }
        // The 16-team pairing of the knockout draw.
        const std::vector<jbyte> pairing = bytes(s->cupBracket);
        buildCupDraw(16);
        EXPECT_EQ(pairing, bytes(s->cupBracket));
        // Saved and loaded again, the slot keeps what the season played.
        s->backgroundPosition = 21;
        (*row(2))[1] = 9;
        selectLeagueState(c.isCup, c.index, 1);
        fillWorkingSet(1);
        selectLeagueState(c.isCup, c.index, 0);
        EXPECT_EQ(s->backgroundPosition, 21);
        EXPECT_EQ((*row(2))[1], 9);
        EXPECT_EQ(s->competitionSize, c.size);
    }
}

TEST_F(CompetitionStatesTest, SlotsOutsideTheStoreChangeNothing) {
    GameStatics* const s = game::statics();
    fillWorkingSet(0);
    const std::vector<jint> before = workingSet();
    selectLeagueState(1, 8, 0); // slot 21
    selectLeagueState(0, -1, 0);
    EXPECT_EQ(workingSet(), before);
    EXPECT_EQ(s->stateRecordUsed->length, 21);
}

TEST_F(CompetitionStatesTest, TheFixtureStoreHasASlotPerKindAndRound) {
    GameStatics* const s = game::statics();
    s->fixtureStore = nullptr;
    struct Case {
        jint kind;
        jint round;
        jint slot; // -1: outside the store
    };
    for (const Case& c : {Case{1, 0, 13}, Case{1, 47, 60}, Case{2, 10, 71}, Case{2, 11, -1}, Case{3, 0, 0},
                          Case{3, 12, 12}, Case{4, 2, 26}, Case{5, 7, 0}, Case{0, 3, 0}}) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " round " << c.round);
        std::fill_n(s->fixtureStore == nullptr ? nullptr : s->fixtureStore->data(),
                    s->fixtureStore == nullptr ? 0 : s->fixtureStore->length, jbyte{0});
        for (jint i = 0; i < 64; ++i) {
            (*s->roundFixtures)[i] = static_cast<jbyte>(i + c.kind);
        }
        EXPECT_EQ(storeRoundFixtures(c.kind, 1, c.round), 64);
        ASSERT_EQ(s->fixtureStore->length, 72 * 64);
        for (jint slot = 0; slot < 72; ++slot) {
            EXPECT_EQ((*s->fixtureStore)[slot * 64 + 5], slot == c.slot ? 5 + c.kind : 0) << slot;
        }
        std::fill_n(s->roundFixtures->data(), 64, jbyte{-1});
        storeRoundFixtures(c.kind, 0, c.round);
        EXPECT_EQ((*s->roundFixtures)[5], c.slot < 0 ? -1 : 5 + c.kind);
    }
}

TEST_F(CompetitionStatesTest, EachKindsRecordIsStartedOnceAndItsFlagIsSaved) {
    GameStatics* const s = game::statics();
    setUpTwentyTeamLeagues();
    s->userLeague = 2;
    s->userTeam = 45;
    s->scheduleTeamCount = 20;
    for (jint i = 0; i < s->layoutRows->length; ++i) {
        (*s->layoutRows)[i] = static_cast<runtime::jshort>(200 + i % 60);
    }
    s->roundFlagLeague = s->roundFlagCup = s->roundFlagContinental = 0;
    struct Case {
        jint kind;
        jint firstTeam;
        jint size;
    };
    // A record never started begins with the kind's teams and is packed.
    for (const Case& c : {Case{1, 40, 20}, Case{2, 200 + 16, 16}, Case{3, 200 + 128 % 60, 32}}) {
        SCOPED_TRACE(c.kind);
        fillWorkingSet(0);
        openCompetition(0, c.kind);
        EXPECT_EQ((*s->competitionTeams)[0], c.firstTeam);
        EXPECT_EQ(s->competitionSize, c.size);
        EXPECT_EQ((*s->competitionRecords)[(c.kind - 1) * 370 + 2], c.size);
    }
    EXPECT_EQ(s->roundFlagLeague + s->roundFlagCup + s->roundFlagContinental, 0);
    // The first save of the league and the continental cup sets their flags and packs; the
    // national cup's first save from round 3 on only sets its flag.
    fillWorkingSet(0);
    s->competitionSize = 11;
    openCompetition(1, 1);
    openCompetition(1, 3);
    s->competitionSize = 12;
    openCompetition(1, 2);
    EXPECT_EQ(s->roundFlagLeague, 1);
    EXPECT_EQ(s->roundFlagContinental, 1);
    EXPECT_EQ(s->roundFlagCup, 1);
    EXPECT_EQ((*s->competitionRecords)[2], 11);
    EXPECT_EQ((*s->competitionRecords)[370 + 2], 16);
    EXPECT_EQ((*s->competitionRecords)[740 + 2], 11);
    // A started record is unpacked, not started again.
    s->competitionSize = 3;
    openCompetition(0, 3);
    EXPECT_EQ(s->competitionSize, 11);
    // The flags live in the saved game: a continued career knows its cup records.
    s->saveRecordBuffer = runtime::newByteArray(kSaveRecordSize);
    packSaveRecord();
    s->roundFlagLeague = s->roundFlagCup = s->roundFlagContinental = 0;
    unpackSaveRecord();
    EXPECT_EQ(s->roundFlagLeague, 1);
    EXPECT_EQ(s->roundFlagCup, 1);
    EXPECT_EQ(s->roundFlagContinental, 1);
}

TEST_F(CompetitionStatesTest, EnteringACompetitionPacksItAndStoresTheRound) {
    GameStatics* const s = game::statics();
    s->eventDoneByType = runtime::newByteArray(5);
    s->roundFlagLeague = 1;
    s->leagueStarted = 0;
    fillWorkingSet(0);
    s->competitionType = 1;
    s->playedStep = 4;
    for (jint i = 0; i < 64; ++i) {
        (*s->roundFixtures)[i] = static_cast<jbyte>(i);
    }
    enterCompetition();
    EXPECT_EQ((*s->competitionRecords)[0], 5);
    EXPECT_EQ((*s->eventDoneByType)[0], 1);
    EXPECT_EQ(s->leagueStarted, 1);
    EXPECT_EQ(s->previousTableCompetition, 1);
    EXPECT_EQ(s->previousTableStage, 4);
    EXPECT_EQ((*s->fixtureStore)[(13 + 4) * 64 + 9], 9);
    // A one-off match has no record and its stage counts as 0.
    s->competitionType = 4;
    enterCompetition();
    EXPECT_EQ(s->previousTableCompetition, 4);
    EXPECT_EQ(s->previousTableStage, 0);
}

} // namespace

} // namespace game::season
