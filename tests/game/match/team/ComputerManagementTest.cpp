// The computer's match management as a table of match situations: substitution candidates by
// minute, booking and fatigue (a waiting substitution blocking all of them), the one substitution
// left, the formation change once a match (never on a level score, a lead needing two attackers,
// the first team's own formation while skipping), the mentality table with each style shift and
// the two tactics. The draws are pinned by seeding the generator where a case needs a draw.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "game/core/GameMath.h"
#include "game/core/TopStates.h"
#include "game/match/ShapeInputs.h"
#include "game/match/flow/MatchStatistics.h"
#include "game/match/team/LineupSwap.h"
#include "tests/game/match/team/TeamLogicFixture.h"

namespace game::testing {
namespace computer_management {

constexpr jint kStartFormation = 3; // 4-3-3, variant A: group 1 of the change table
constexpr jint kGroup = 1;
constexpr jint kNone = -1;
constexpr jint kUserClub = 2;
constexpr jint kOpponentClub = 5;

class ComputerManagementTest : public TeamLogicFixture {
protected:
    void SetUp() override {
        TeamLogicFixture::SetUp();
        useSampleFormations();
        prepare();
    }

    // The situation every case starts from: both sides in the 4-3-3 of group 1 with all eleven
    // fresh and unbooked, three substitutions each, nothing waiting, minute 30, level.
    static void prepare() {
        GameStatics* s = statics();
        for (jint side = 0; side < 2; ++side) {
            team(side)->setFormation(kStartFormation);
            team(side)->formationChangeAllowed = 1;
            team(side)->formationChanged = 0;
            team(side)->goals = 0;
            for (jint i = 0; i < CTeam::kPlayers; ++i) {
                CPlayer* p = player(side, i);
                p->outOfPlay = i < CTeam::kOnPitch ? 0 : 1;
                p->fatigue = 0;
                p->bookings = 0;
                p->hasPlayed = 0;
                p->unfit = 0;
            }
            (*s->substitutionLimit)[side] = 3;
            s->teamSlotMapChanged[side] = 0;
            // A line-up that no longer matches kick-off: planned pairs are listed, not made.
            for (jint k = 0; k < 30; ++k) {
                (*row(s->lineup, side))[k] = static_cast<jbyte>(k);
                (*row(s->lineupAtKickOff, side))[k] = 29;
            }
        }
        // Both clubs' squads list ids 100 + k, so every bench place holds a player.
        s->userTeam = kUserClub;
        s->opponentTeam = kOpponentClub;
        s->teamRecords = runtime::newByteArray((kOpponentClub + 1) * 64);
        for (const jint club : {kUserClub, kOpponentClub}) {
            for (jint k = 0; k < 32; ++k) {
                (*s->teamRecords)[club * 64 + 2 * k] = static_cast<jbyte>((100 + k) >> 8);
                (*s->teamRecords)[club * 64 + 2 * k + 1] = static_cast<jbyte>(100 + k);
            }
        }
        s->secondTeamFormation = kStartFormation;
        s->pendingSubstitution = -1;
        s->playerToReplace = nullptr;
        s->opponentStyleSetting = 2;
        s->clockMinute = 30;
    }

    // The generator seeded with the first seed from 1 whose draws satisfy `draws` (run on the
    // fresh generator), then seeded again with it: the case meets exactly the draws it asks for.
    static void seedWhere(const std::function<bool()>& draws) {
        GameStatics* s = statics();
        for (jlong seed = 1; seed < 10000; ++seed) {
            s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
            if (draws()) {
                s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
                return;
            }
        }
        FAIL() << "no seed gives the draws";
    }
    static void score(const jint side1, const jint side0) {
        team(1)->goals = side1;
        team(0)->goals = side0;
    }
    static std::vector<jint> list(const jint k) {
        const auto* row = static_cast<runtime::IntArray*>((*statics()->computerSubstitutions)[k]);
        std::vector<jint> out;
        for (jint i = 0; i < row->length; ++i) {
            out.push_back((*row)[i]);
        }
        return out;
    }
    static std::vector<jint> takenOff() { return list(0); }
    // From the kick-off line-up at minute 75, the second team's tired player 9 is the only
    // candidate: the bench place of the player chosen to replace him (-1 when the change is not
    // the one expected).
    static jint changeTiredNine() {
        GameStatics* s = statics();
        s->lineupAtKickOff = table(30);
        s->lineup = table(30);
        s->clockMinute = 75;
        team(1)->formationChangeAllowed = 0;
        player(1, 9)->fatigue = 50;
        team(1)->manageInMatch();
        EXPECT_EQ(takenOff()[0], 9);
        return takenOff()[0] == 9 ? list(1)[0] : kNone;
    }
};

TEST_F(ComputerManagementTest, TheLandedChangeTableKeepsEveryGroupAndStepInRange) {
    const runtime::ObjectArray* table = statics()->formationChangeTable;
    ASSERT_EQ(table->length, 8);
    for (jint g = 0; g < table->length; ++g) {
        const auto* steps = static_cast<runtime::IntArray*>((*table)[g]);
        ASSERT_EQ(steps->length, 4);
        for (jint k = 0; k < 4; ++k) {
            EXPECT_GE(g + (*steps)[k], 0) << "group " << g << " step " << k;
            EXPECT_LE(g + (*steps)[k], 7) << "group " << g << " step " << k;
        }
    }
    EXPECT_EQ(statics()->computerSubstitutions->length, 2);
    EXPECT_EQ(list(0).size(), 5U) << "four pairs and the end marker";
}

TEST_F(ComputerManagementTest, AWaitingSubstitutionBlocksEveryCandidateButTheMentalityIsStillSet) {
    GameStatics* s = statics();
    s->pendingSubstitution = 0;
    s->clockMinute = 80;
    s->playerToReplace = player(1, 4);
    player(1, 5)->fatigue = 60;
    player(1, 6)->bookings = 1;
    score(0, 1);
    const jlong before = s->gameRandom->seed;
    team(1)->manageInMatch();
    EXPECT_EQ(takenOff(), (std::vector<jint>{kNone, kNone, kNone, kNone, kNone}));
    EXPECT_EQ(team(1)->formationIndex, kStartFormation);
    EXPECT_EQ(team(1)->formationChangeAllowed, 1);
    EXPECT_EQ(s->gameRandom->seed, before) << "no candidate and no change draws anything";
    EXPECT_EQ(team(1)->mentalityInUse, 3) << "one behind from minute 70";
    EXPECT_EQ(team(1)->tactic1, 2);
}

struct MinuteCase {
    jint minute;
    std::vector<jint> off; // the slots listed, in list order
};

TEST_F(ComputerManagementTest, TheMinuteDecidesWhichCandidatesAreTaken) {
    // Slot 2 has to be replaced, slot 5 is tired (fatigue 40), slot 8 carries one booking whose
    // draw gives 0: before 61 only the replacement, from 61 the booking, from 71 the tired man.
    const MinuteCase cases[] = {{60, {2}}, {61, {2, 8}}, {70, {2, 8}}, {71, {2, 5, 8}}};
    for (const MinuteCase& c : cases) {
        prepare();
        GameStatics* s = statics();
        s->clockMinute = c.minute;
        s->playerToReplace = player(1, 2);
        player(1, 5)->fatigue = 40;
        player(1, 8)->bookings = 1;
        team(1)->formationChangeAllowed = 0;
        seedWhere([] { return core::randomRange(0, 9) == 0; });
        team(1)->manageInMatch();
        std::vector<jint> want = c.off;
        want.resize(5, kNone);
        EXPECT_EQ(takenOff(), want) << "minute " << c.minute;
        for (jint k = 0; k < static_cast<jint>(c.off.size()); ++k) {
            EXPECT_GE(list(1)[static_cast<std::size_t>(k)], 11) << "a bench player comes on";
        }
    }
}

TEST_F(ComputerManagementTest, TheMostTiredPlayerIsTakenAndOnlyFromFatigue30) {
    GameStatics* s = statics();
    s->clockMinute = 75;
    team(1)->formationChangeAllowed = 0;
    player(1, 3)->fatigue = 29;
    player(1, 4)->fatigue = 35;
    player(1, 9)->fatigue = 50;
    player(1, 10)->fatigue = 45;
    team(1)->manageInMatch();
    EXPECT_EQ(takenOff()[0], 9);
    EXPECT_EQ(takenOff()[1], kNone);
}

TEST_F(ComputerManagementTest, WithOneSubstitutionLeftOnlyTheFirstCandidateFoundIsTaken) {
    GameStatics* s = statics();
    s->clockMinute = 75;
    (*s->substitutionLimit)[1] = 2;
    s->teamSlotMapChanged[1] = 1; // one of the two is spent on a change already made
    team(1)->formationChangeAllowed = 1;
    player(1, 3)->fatigue = 40;
    s->playerToReplace = player(1, 7);
    score(0, 1);
    const jlong before = s->gameRandom->seed;
    team(1)->manageInMatch();
    EXPECT_EQ(takenOff(), (std::vector<jint>{3, kNone, kNone, kNone, kNone}));
    EXPECT_EQ(team(1)->formationIndex, kStartFormation) << "no substitution left for a change";
    EXPECT_EQ(s->gameRandom->seed, before);
}

struct MentalityCase {
    jint d;
    jint minute;
    jint style;
    jint mentality;
    jint tactic1;
    jint tactic8Clear;
};

TEST_F(ComputerManagementTest, TheMentalityTableWithEachStyleShift) {
    const MentalityCase cases[] = {
        {-1, 69, 2, 1, 2, 0}, {-1, 70, 2, 3, 2, 0}, {-2, 10, 2, 3, 2, 0}, {0, 50, 2, 2, 1, 0},
        {1, 50, 2, 3, 2, 1},  {2, 70, 2, 3, 1, 1},  {2, 71, 2, 1, 1, 1},  {3, 80, 2, 1, 0, 1},
        {0, 50, 0, 0, 1, 0},  {0, 50, 1, 1, 1, 0},  {0, 50, 3, 3, 1, 0},  {0, 50, 4, 4, 1, 0},
        {-2, 10, 4, 4, 2, 0}, {2, 80, 0, 0, 1, 1},  {1, 50, 3, 4, 2, 1},
    };
    for (const MentalityCase& c : cases) {
        prepare();
        GameStatics* s = statics();
        s->clockMinute = c.minute;
        s->opponentStyleSetting = c.style;
        team(1)->formationChangeAllowed = 0;
        score(c.d > 0 ? c.d : 0, c.d < 0 ? -c.d : 0);
        team(1)->manageInMatch();
        EXPECT_EQ(team(1)->mentalityInUse, c.mentality) << "d " << c.d << " minute " << c.minute << " style " << c.style;
        EXPECT_EQ(team(1)->tactic1, c.tactic1) << "d " << c.d;
        EXPECT_EQ(team(1)->tactic8Clear, c.tactic8Clear) << "d " << c.d;
    }
}

TEST_F(ComputerManagementTest, ALevelScoreNeverChangesTheFormation) {
    for (jlong seed = 1; seed <= 20; ++seed) {
        prepare();
        GameStatics* s = statics();
        s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
        s->clockMinute = 85;
        score(2, 2);
        team(1)->manageInMatch();
        EXPECT_EQ(team(1)->formationChanged, 0) << "seed " << seed;
        EXPECT_EQ(team(1)->formationIndex, kStartFormation);
        EXPECT_EQ(team(1)->formationChangeAllowed, 1);
        EXPECT_EQ(s->secondTeamFormation, kStartFormation);
    }
}

TEST_F(ComputerManagementTest, ALeadChangesTheFormationOnlyWithTwoAttackers) {
    GameStatics* s = statics();
    // One attacker left: the others of role 3 play as midfielders now.
    for (jint i = 1; i < CTeam::kOnPitch; ++i) {
        if (player(1, i)->role == 3 && i != 10) {
            player(1, i)->role = 2;
        }
    }
    s->clockMinute = 80;
    score(1, 0);
    seedWhere([] { return core::randomRange(0, 1) == 0; });
    team(1)->manageInMatch();
    EXPECT_EQ(team(1)->formationChanged, 0);
    EXPECT_EQ(team(1)->formationIndex, kStartFormation);
    EXPECT_EQ(team(1)->formationChangeAllowed, 1);
}

TEST_F(ComputerManagementTest, BehindOrAheadLateOnTheFormationChangesOnceWithinTheTable) {
    const runtime::IntArray* steps = static_cast<runtime::IntArray*>((*statics()->formationChangeTable)[kGroup]);
    for (const jint d : {-1, 1}) {
        prepare();
        GameStatics* s = statics();
        s->clockMinute = 80;
        score(d > 0 ? d : 0, d < 0 ? -d : 0);
        jint roles[CTeam::kOnPitch] = {};
        for (jint i = 0; i < CTeam::kOnPitch; ++i) {
            roles[i] = player(1, i)->role;
        }
        seedWhere([] { return core::randomRange(0, 1) == 0; });
        team(1)->manageInMatch();
        ASSERT_EQ(team(1)->formationChanged, 1) << "d " << d;
        const jint f = team(1)->formationIndex;
        EXPECT_EQ(s->secondTeamFormation, f);
        EXPECT_EQ(team(1)->formationChangeAllowed, 0);
        const jint victim = takenOff()[0];
        ASSERT_GE(victim, 1);
        ASSERT_LE(victim, 10);
        EXPECT_EQ(list(1)[0], kNone) << "the change's entry names nobody to come on";
        // The victim's role names the step taken: behind, a defender for entry 0, a midfielder
        // for entry 1; ahead, an attacker for entry 2 or 3.
        if (d < 0) {
            ASSERT_TRUE(roles[victim] == 1 || roles[victim] == 2);
            EXPECT_EQ(f / 3, kGroup + (*steps)[roles[victim] - 1]);
        } else {
            EXPECT_EQ(roles[victim], 3);
            EXPECT_TRUE(f / 3 == kGroup + (*steps)[2] || f / 3 == kGroup + (*steps)[3]);
        }
        // Once a match: a later call changes nothing more.
        seedWhere([] { return true; });
        team(1)->manageInMatch();
        EXPECT_EQ(team(1)->formationIndex, f);
        EXPECT_EQ(team(1)->formationChanged, 0);
    }
}

TEST_F(ComputerManagementTest, TheFirstTeamWhileSkippingChangesItsOwnFormationButNoMentality) {
    GameStatics* s = statics();
    s->clockMinute = 80;
    s->secondTeamFormation = 12;
    team(0)->goals = 0;
    team(1)->goals = 1;
    team(0)->mentalityInUse = 2;
    team(0)->tactic1 = 1;
    team(0)->tactic8Clear = 0;
    player(0, 6)->fatigue = 70;
    seedWhere([] { return core::randomRange(0, 1) == 0; });
    team(0)->manageInMatch();
    ASSERT_EQ(team(0)->formationChanged, 1);
    EXPECT_NE(team(0)->formationIndex / 3, kGroup) << "the first team's own group moved";
    EXPECT_EQ(team(1)->formationIndex, kStartFormation) << "the opponent keeps his formation";
    EXPECT_EQ(s->secondTeamFormation, 12);
    EXPECT_EQ(takenOff()[0], 6) << "the tired man first, then the change's victim";
    EXPECT_GE(takenOff()[1], 1);
    EXPECT_EQ(team(0)->mentalityInUse, 2);
    EXPECT_EQ(team(0)->tactic1, 1);
    EXPECT_EQ(team(0)->tactic8Clear, 0);
}

TEST_F(ComputerManagementTest, APairWhoseSlotsAreUnchangedIsMadeAtOnce) {
    GameStatics* s = statics();
    const jint in = changeTiredNine();
    ASSERT_GE(in, 11);
    EXPECT_EQ((*row(s->lineup, 1))[9], in) << "the bench player now stands in slot 9";
    EXPECT_EQ((*row(s->lineup, 1))[in], 9);
}

// A player left on unfit in a watched match (hurt in a foul whose restart found no room for his
// change) goes off as one who has to be replaced, at any minute, even in a place a substitute
// already took (he may be that substitute); without a change left he stays on. Played through,
// only playerToReplace names the hurt.
TEST_F(ComputerManagementTest, APlayerLeftOnUnfitIsReplacedWhileAChangeIsLeft) {
    GameStatics* s = statics();
    struct Case {
        jint left;
        jint mode; // matchDayMode: 0 watched
        bool replaced;
    };
    for (const Case& c : {Case{2, 0, true}, Case{0, 0, false}, Case{2, 1, false}}) {
        const jint left = c.left;
        prepare();
        s->matchDayMode = c.mode;
        s->lineupAtKickOff = table(30);
        s->lineup = table(30);
        // Bench place 16 came on in place 6 and was hurt.
        std::swap((*row(s->lineup, 1))[6], (*row(s->lineup, 1))[16]);
        (*s->substitutionLimit)[1] = static_cast<jbyte>(left);
        team(1)->formationChangeAllowed = 0;
        player(1, 6)->unfit = 1;
        team(1)->manageInMatch();
        if (!c.replaced) {
            EXPECT_EQ(takenOff()[0], kNone) << left << " changes left, mode " << c.mode;
            continue;
        }
        ASSERT_EQ(takenOff()[0], 6);
        const jint in = list(1)[0];
        ASSERT_GE(in, 11);
        EXPECT_NE(in, 16) << "the hurt substitute does not come back on";
        EXPECT_EQ((*row(s->lineup, 1))[6], in) << "the change is made";
    }
}

// A tick on which nobody was to be taken off says nothing of the next when something the look
// reads changed between them: a booking (it comes with a foul counted), a player who has to be
// replaced, a player marked unfit at a restart (the ticks between), a substitute coming on booked.
TEST_F(ComputerManagementTest, WhatChangesAfterAQuietTickIsSeenOnTheNext) {
    GameStatics* s = statics();
    struct Case {
        const char* change;
        jlong ticks; // from the quiet tick to the next look
        std::function<void()> make;
        jint off;
    };
    const Case cases[] = {
        {"a booking", 1,
         [] {
             player(1, 8)->bookings = 1;
             team(1)->foulCount += 1;
         },
         8},
        {"a player to replace", 1, [] { statics()->playerToReplace = player(1, 4); }, 4},
        {"unfit after a restart", 40, [] { player(1, 6)->unfit = 1; }, 6},
        {"a booked player put in a slot", 1,
         [] {
             player(1, 3)->bookings = 1;
             match::noteShapeInputChange();
         },
         3},
    };
    for (const Case& c : cases) {
        prepare();
        s->matchDayMode = 0;
        s->clockMinute = 65;
        team(1)->formationChangeAllowed = 0;
        s->matchTicks = 1000;
        const jlong seed = s->gameRandom->seed;
        team(1)->manageInMatch();
        ASSERT_EQ(takenOff()[0], kNone) << c.change;
        ASSERT_EQ(s->gameRandom->seed, seed) << c.change << ": a quiet look draws nothing";
        c.make();
        s->matchTicks += c.ticks;
        seedWhere([] { return core::randomRange(0, 9) == 0; });
        team(1)->manageInMatch();
        EXPECT_EQ(takenOff()[0], c.off) << c.change;
    }
}

// The computer's change waits for a stoppage, where the substitution scene carries it onto the
// pitch as it does the user's: the substitute has then played and is listed for the result's
// line-up page by his squad slot, and the player he replaced may not come back.
TEST_F(ComputerManagementTest, AChangeCarriedOntoThePitchListsItsSubstituteForTheResult) {
    GameStatics* s = statics();
    s->benchSlots = table(7);
    s->topState = core::kTopStateMatch;
    s->matchLiveFlag = 1;
    const jint in = changeTiredNine();
    ASSERT_GE(in, 11);
    EXPECT_EQ(s->pendingSubstitution, 1) << "the computer's side waits for the stoppage";
    CPlayer* const tired = player(1, 9);
    CPlayer* const comer = player(1, in);
    match::listUsedBenchSlots();
    EXPECT_EQ((*row(s->benchSlots, 1))[0], -1) << "nobody has come on yet";

    match::makeWaitingSubstitutions(1);
    EXPECT_EQ(player(1, 9), comer) << "the substitute stands in the tired man's place";
    EXPECT_EQ(player(1, in), tired);
    EXPECT_EQ(comer->hasPlayed, 1);
    EXPECT_EQ(comer->outOfPlay, 0);
    EXPECT_EQ(tired->takenOff, 1);
    EXPECT_EQ((*s->substitutionLimit)[1], 2);
    match::listUsedBenchSlots();
    EXPECT_EQ(rowValues(s->benchSlots, 1, 7), std::vector<jint>({in, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(rowValues(s->benchSlots, 0, 7), std::vector<jint>(7, -1));
}

// The final whistle before a stoppage: the change still waiting is withdrawn, so the line-up names
// the players in the match team's places again and its substitute is not listed as having played;
// a change already carried onto the pitch stays.
TEST_F(ComputerManagementTest, AChangeTheFinalWhistleLeftWaitingIsWithdrawnAndAMadeOneStays) {
    GameStatics* s = statics();
    s->benchSlots = table(7);
    s->topState = core::kTopStateMatch;
    s->matchLiveFlag = 1;
    for (jint i = 0; i < CTeam::kOnPitch; ++i) {
        player(1, i)->hasPlayed = 1; // the starters, whom the substitute choice passes over
    }
    const jint made = changeTiredNine();
    ASSERT_GE(made, 11);
    match::makeWaitingSubstitutions(1);
    s->pendingSubstitution = -1;
    player(1, 4)->fatigue = 60;
    team(1)->manageInMatch();
    ASSERT_EQ(takenOff()[0], 4);
    const jint waiting = list(1)[0];
    ASSERT_GE(waiting, 11);
    ASSERT_NE(waiting, made);
    EXPECT_EQ((*row(s->lineup, 1))[4], waiting) << "the line-up already names the waiting substitute";

    match::withdrawWaitingSubstitutions(1);
    std::vector<jint> expected(30);
    for (jint k = 0; k < 30; ++k) {
        expected[k] = k == 9 ? made : k == made ? 9 : k;
    }
    EXPECT_EQ(rowValues(s->lineup, 1, 30), expected);
    jint off = -1;
    jint on = -1;
    EXPECT_FALSE(match::waitingSubstitution(1, off, on));
    match::listUsedBenchSlots();
    EXPECT_EQ(rowValues(s->benchSlots, 1, 7), std::vector<jint>({made, -1, -1, -1, -1, -1, -1}));
    match::withdrawWaitingSubstitutions(1);
    EXPECT_EQ(rowValues(s->lineup, 1, 30), expected) << "nothing more to withdraw";
}

} // namespace computer_management
} // namespace game::testing
