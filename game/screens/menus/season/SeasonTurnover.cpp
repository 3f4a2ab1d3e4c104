// The season turnover and the new season's start (see SeasonTurnover.h).
#include "game/screens/menus/season/SeasonTurnover.h"

#include <algorithm>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/club/SeasonSettlement.h"
#include "game/club/SelectionTable.h"
#include "game/club/ValueLabel.h"
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ClubServices.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/match/CPlayer.h"
#include "game/match/team/MatchSide.h"
#include "game/resources/SavedGame.h"
#include "game/resources/SavedTactics.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/SquadSettings.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/Log.h"

namespace game::menus {

using runtime::jboolean;
using runtime::jint;

namespace {

// The turnover's settlement steps and startNewSeason run only for a seasonYear of 2010 or later.
// SeasonStartMenu.cpp uses the same threshold.
constexpr jint kSettledFrom = 2010;
// processSeasonStep runs this final step when screenCounter is 11, and paintProgress switches from
// the animation to the message text at the same count.
constexpr jint kLastStep = 11;
// Step 9 settles the finances of teams 0 to 259.
constexpr jint kTeams = 260;

// The players' season bytes: 19..30 cleared, the fitness at byte 15 full.
constexpr jint kSeasonBytesFirst = 19;
constexpr jint kSeasonBytesLast = 30;
constexpr jint kFitnessByte = 15;
constexpr jint kFullFitness = 99;

// The three competitions: 1 the league, 2 the national cup (16 teams), 3 the continental cup
// (32 teams, row 8 of layoutRows).
constexpr jint kCompetitions = 3;
// A competition block keeps 32 team slots whatever the competition's size; the national cup fills
// 16 of them.
constexpr jint kSlots = 32;
constexpr jint kCupTeams = 16;
constexpr jint kContinentalRow = 8;
constexpr jint kTwoDivisionLeagues = 10;
// Cup row choice in loadCompetitionTeams: a league below 10 takes row league / 2, and any other
// league takes row league - 5. League 7 gives row 3 and league 11 gives row 6. Row r starts at
// short r * 16 of layoutRows.
constexpr jint kSingleDivisionCupOffset = 5;
// Byte offsets inside one competition block: 1 the user's slot, 2 the size, and from 4 the 32
// standings rows. From 260 come the 32 bracket bytes, and from 292 the 32 teams at two bytes each.
// From 359 come five shorts set to 0xFF, and 369 is a last byte that is cleared.
constexpr jint kBlockUserSlot = 1;
constexpr jint kBlockSize = 2;
constexpr jint kBlockRows = 4;
constexpr jint kBlockBracket = 260;
constexpr jint kBlockTeams = 292;
constexpr jint kBlockShorts = 359;
constexpr jint kBlockShortCount = 5;
constexpr jint kBlockTail = 369;

// The club plan's hired staff and the coach records whose flags open the training kinds.
constexpr jint kHiredStaff = 4;
// A hired-staff byte of 0xFF marks an empty place, which is skipped.
constexpr jint kNoStaff = 0xFF;
constexpr jint kTrainingKinds = 12;

// The tactics pages written anew for a new club.
constexpr jint kTacticsPages[] = {514, 518, 515, 516};

// When the budget field is not above the wage total, it becomes the wages plus randomRange(100,
// 500), capped at 0xFFFF. Wages 64000 with a draw of 300 give 64300; wages 65400 with a draw of
// 400 give 65535.
constexpr jint kFloorMarginLow = 100;
constexpr jint kFloorMarginHigh = 500;
constexpr jint kBudgetFieldMax = 0xFFFF;
// After a team change, the five ticket price entries go back to level 1, each labelled with
// ticketPriceTexts at index 1.
constexpr jint kClubSettings = 5;
constexpr jint kStartingPriceLevel = 1;

// The progress painting: the animation's row, the waiting text and its blink.
constexpr jint kAnimationY = 576;
constexpr jint kWaitText = 48;
constexpr jint kWaitTextX = 240;
constexpr jint kWaitTextY = 746;
constexpr jint kWaitTextAnchor = 2;
constexpr jint kBlinkPeriod = 10;
constexpr jint kBlinkOn = 5;
// Steps 3 to 7 rate countries 0 to 4, one a step; step 7 then also rates countries 5, 6 and 7.
constexpr jint kCountries = 8;
constexpr jint kTwoDivisionCountries = 5;

GameStatics* s() {
    return game::statics();
}

// Fills the whole array with one value; a null array is left alone.
template <typename A, typename V> void fillTable(A* const table, const V value) {
    if (table != nullptr) {
        std::fill_n(table->data(), table->length, value);
    }
}

// The season's own tables back to empty; the draws made earlier in the turnover and the career
// tables are kept.
void clearSeasonTables() {
    GameStatics* const b = s();
    // Each table is reset to its own empty mark: shorts to -1 or 0xFF, bytes to 0xFF or 0, ints to
    // -1.
    for (runtime::ShortArray* const t :
         {b->calendarMarks.get(), b->fixtureTable.get(), b->cupRoundPairsA.get(), b->cupRoundPairsB.get()}) {
        fillTable(t, static_cast<runtime::jshort>(-1));
    }
    for (runtime::ShortArray* const t : {b->groupTableA.get(), b->groupTableB.get(), b->groupTableC.get()}) {
        fillTable(t, static_cast<runtime::jshort>(0xFF));
    }
    for (runtime::ByteArray* const t : {b->seasonPositionSeries.get(), b->stateRecordUsed.get()}) {
        fillTable(t, runtime::i2b(0xFF));
    }
    for (runtime::IntArray* const t :
         {b->userBalance.get(), b->userFundsSummary.get(), b->userProjection.get()}) {
        fillTable(t, -1);
    }
    // competitionLastResult is kept: the new season's competition blocks start from it.
    for (runtime::ByteArray* const t :
         {b->competitionLastRound.get(), b->competitionActive.get(), b->cupStatus.get()}) {
        fillTable(t, runtime::jbyte{0});
    }
    // The triplet table is created only when absent, sized for tripletCount records, and a
    // negative count gives an empty array. A table that exists keeps its size and is only refilled
    // with 0xFF.
    const jint tripletBytes = std::max(0, club::triplet::kBytes * b->tripletCount);
    if (b->tripletTable == nullptr) {
        b->tripletTable = runtime::newByteArray(tripletBytes);
    }
    fillTable(b->tripletTable.get(), runtime::i2b(0xFF));
}

// The place of userTeam among the 32 competition teams; -1 when absent.
jint userSlot() {
    const runtime::ShortArray* const teams = s()->competitionTeams;
    // Only the first 32 entries are scanned, or fewer when the array is shorter; the first match
    // is returned.
    for (jint i = 0; teams != nullptr && i < std::min(kSlots, teams->length); ++i) {
        if ((*teams)[i] == s()->userTeam) {
            return i;
        }
    }
    return -1;
}

// competitionTeams := the teams of competition k (the rest -1).
void loadCompetitionTeams(const jint k) {
    GameStatics* const b = s();
    runtime::ShortArray* const teams = b->competitionTeams;
    // The table is cleared first, so a missing layout row leaves every slot at -1 after the log.
    fillTable(teams, static_cast<runtime::jshort>(-1));
    if (k == 1) {
        season::copyLeagueTeams(teams, b->userLeague, false);
        return;
    }
    const jint league = b->userLeague;
    const jint row = k == kCompetitions             ? kContinentalRow
                     : league < kTwoDivisionLeagues ? league / 2
                                                    : league - kSingleDivisionCupOffset;
    const jint count = k == kCompetitions ? kSlots : kCupTeams;
    const runtime::ShortArray* const rows = b->layoutRows;
    // The continental cup reads 32 shorts from row 8, spanning two 16-short rows.
    if (!core::holds(rows, row * kCupTeams, count) || !core::holds(teams, 0, count)) {
        runtime::log("startNewSeason: the teams of competition %d are missing", k);
        return;
    }
    for (jint i = 0; i < count; ++i) {
        (*teams)[i] = (*rows)[row * kCupTeams + i];
    }
}

// Block k of competitionRecords from the set-up of competition k.
void writeCompetitionBlock(const jint k) {
    GameStatics* const b = s();
    runtime::ByteArray* const blocks = b->competitionRecords;
    // Block k starts k - 1 blocks in: the league at 0, the national cup one block on, the
    // continental cup two blocks on.
    const jint base = club::competitionBlock::kBytes * (k - 1);
    if (!core::holds(blocks, base, club::competitionBlock::kBytes) ||
        !core::holds(b->competitionTeams.get(), 0, kSlots)) {
        runtime::log("startNewSeason: competition block %d cannot be written", k);
        return;
    }
    const runtime::ByteArray* const last = b->competitionLastResult;
    (*blocks)[base + club::competitionBlock::kRound] =
        last != nullptr && last->inBounds(k - 1) ? (*last)[k - 1] : runtime::jbyte{0};
    // The teams are loaded before userSlot runs, because userSlot reads competitionTeams. The slot
    // is also kept in userCompetitionSlot.
    loadCompetitionTeams(k);
    b->userCompetitionSlot = userSlot();
    (*blocks)[base + kBlockUserSlot] = runtime::i2b(b->userCompetitionSlot);
    // The size is the user league's entry in leagueSizes for the league (0 when absent), 16 for
    // the national cup and 32 for the continental cup.
    const jint size = k == 1   ? (b->leagueSizes != nullptr && b->leagueSizes->inBounds(b->userLeague)
                                      ? (*b->leagueSizes)[b->userLeague]
                                      : 0)
                      : k == 2 ? kCupTeams
                               : kSlots;
    (*blocks)[base + kBlockSize] = runtime::i2b(size);
    (*blocks)[base + club::competitionBlock::kSecondLeg] = 0;
    const runtime::ObjectArray* const rows = b->competitionTable;
    for (jint slot = 0; slot < kSlots; ++slot) {
        const auto* const row = rows != nullptr && rows->inBounds(slot)
                                    ? static_cast<runtime::ByteArray*>((*rows)[slot])
                                    : nullptr;
        // Each slot's standings row is copied whole, or zeros when the row is missing or too
        // short.
        for (jint i = 0; i < season::standings::kRowBytes; ++i) {
            (*blocks)[base + kBlockRows + slot * season::standings::kRowBytes + i] =
                core::holds(row, 0, season::standings::kRowBytes) ? (*row)[i] : runtime::jbyte{0};
        }
    }
    // buildRoundPairings runs before cupBracket is copied into the block.
    season::buildRoundPairings(0, false);
    const runtime::ByteArray* const bracket = b->cupBracket;
    for (jint i = 0; i < kSlots; ++i) {
        (*blocks)[base + kBlockBracket + i] =
            bracket != nullptr && bracket->inBounds(i) ? (*bracket)[i] : runtime::jbyte{0};
        // Team ids are stored high byte first. Team 300 gives bytes 1 and 44, and an empty slot of
        // -1 gives 0xFF and 0xFF.
        const jint team = (*b->competitionTeams)[i];
        (*blocks)[base + kBlockTeams + 2 * i] = runtime::i2b(team >> 8);
        (*blocks)[base + kBlockTeams + 2 * i + 1] = runtime::i2b(team);
    }
    (*blocks)[base + club::competitionBlock::kValueA] = 0;
    for (jint i = 0; i < 2 * kBlockShortCount; ++i) {
        (*blocks)[base + kBlockShorts + i] = runtime::i2b(0xFF);
    }
    (*blocks)[base + kBlockTail] = 0;
}

// Opens every training kind that a hired coach's record offers (a kind once open stays open).
void openCoachedTraining() {
    GameStatics* const b = s();
    runtime::ByteArray* const plan = b->selectionTable;
    const runtime::ByteArray* const coaches = b->setUpRecords;
    if (!core::holds(plan, 0, club::clubPlan::kHiredStaff + kHiredStaff)) {
        runtime::log("startNewSeason: the club plan is missing");
        return;
    }
    for (jint h = 0; h < kHiredStaff; ++h) {
        const jint coach = (*plan)[club::clubPlan::kHiredStaff + h] & 0xFF;
        if (coach == kNoStaff) {
            continue;
        }
        // A coach's flags start kCoachFlagsOffset bytes into its record. An id at or past
        // kCoachCount, or a record outside setUpRecords, is logged and skipped.
        const jint at = coach * club::kCoachRecordBytes + club::kCoachFlagsOffset;
        if (coach >= club::kCoachCount || !core::holds(coaches, at, club::kCoachFlagCount)) {
            runtime::log("startNewSeason: hired coach %d has no record", coach);
            continue;
        }
        // The last training kind has no coach flag: no coach opens it.
        for (jint kind = 0; kind < std::min(kTrainingKinds, club::kCoachFlagCount); ++kind) {
            // Only a flag of exactly 1 opens a kind, and nothing here closes one.
            if ((*plan)[club::clubPlan::kTrainingFlags + kind] != 1 && (*coaches)[at + kind] == 1) {
                (*plan)[club::clubPlan::kTrainingFlags + kind] = 1;
            }
        }
    }
}


// Rates every team with getTeamStrength(team, 0), cut to a byte. It then ranks the teams, ranks
// them within groups, and computes the cup expectations, club stars and continental expectations,
// in that order.
void rankAndExpect() {
    // The ranking is of the clubs as they stand now, each rated as the career's start rates them:
    // the turnover's first step has cleared the ratings, and a career continued from its save
    // would otherwise rank clubs it never rated.
    runtime::ByteArray* const values = s()->teamRankValues;
    for (jint team = 0; values != nullptr && team < values->length; ++team) {
        (*values)[team] = runtime::i2b(core::clubServices().getTeamStrength(team, 0));
    }
    season::rankTeams();
    season::rankTeamsInGroups();
    club::computeCupExpectations();
    core::informationScreenServices().computeAllClubStars();
    club::computeContinentalExpectations();
}

// Called before each step runs. For counts below 11 it advances the loading animation. From 11 on
// it paints the message text, with the waiting text blinking five frames in ten.
void paintProgress() {
    GameStatics* const b = s();
    if (b->screenCounter < kLastStep) {
        // Without the animation's sprite set up there is nothing to show; the steps still run.
        if (sprites::ASpriteInstance* const animation = b->loadingAnimation) {
            animation->y = kAnimationY;
            animation->paintAt(b->currentGraphics);
            animation->update();
        }
        return;
    }
    core::managementServices().paintMessageText(0);
    if (b->framesInState % kBlinkPeriod < kBlinkOn) {
        runtime::String* const text = core::getText(kWaitText);
        if (text != nullptr) {
            sprites::drawFontLine(text, 0, text->length(), kWaitTextX, kWaitTextY, kWaitTextAnchor, 0, 0);
        }
    }
}

} // namespace

// Resets the season state and builds the three competition blocks. It then sets up the user's
// formation, coach candidates, selection table, training and squad settings. After a team change
// it also rewrites the tactics, budget floor and ticket prices. It ends with an autosave and the
// choice of pre-season opponents.
void startNewSeason() {
    GameStatics* const b = s();
    b->seasonOpeningFlag = 1;
    b->winStreak = b->unbeatenStreak = b->lossStreak = b->winlessStreak = 0;
    b->matchCounter5 = b->matchCounter6 = b->matchCounter7 = b->matchCounter8 = 0;

    // Each player's bytes 19 to 30 go to 0 and the fitness byte 15 goes to 99.
    for (jint p = 0; p < b->playerCount; ++p) {
        for (jint at = kSeasonBytesFirst; at <= kSeasonBytesLast; ++at) {
            season::setPlayerRecordByte(p, 0, at, false);
        }
        season::setPlayerRecordByte(p, kFullFitness, kFitnessByte, false);
    }

    clearSeasonTables();

    b->leagueStarted = 0;
    b->monthIndex = 0;
    b->matchDayIndex = 0;
    b->dayStarted = 0;
    b->roundFlagLeague = b->roundFlagContinental = b->roundFlagCup = 0;
    b->earlyCupFlag0 = b->earlyCupFlag1 = b->earlyCupFlag2 = 0;
    b->userInCup = 0;

    season::resetCounters();
    season::clearStandingsRows();
    b->pendingTeam = -1;
    b->eventSearchOff = 0;
    b->gameOverPending = 0;
    b->autoAdvance = 0;
    b->currentRound = core::randomRange(0, 16);
    b->advanceUntilEvent = 0;
    b->monthIndex = 0;
    b->matchDayIndex = 0;

    // Each block leaves competitionTeams holding that competition's teams, so after the loop they
    // are the continental cup's.
    for (jint k = 1; k <= kCompetitions; ++k) {
        writeCompetitionBlock(k);
    }

    core::seasonScreenServices().loadLeagueData(b->userLeague, 1, 0);
    // The slot is read again after loadLeagueData, from competitionTeams as that call leaves them;
    // userClubLevel takes the same slot.
    b->userCompetitionSlot = userSlot();
    b->userClubLevel = b->userCompetitionSlot;

    const runtime::ByteArray* const info = b->teamInfoRecords;
    const jint formationAt = club::teamInfo::formation(b->userTeam);
    // The formation comes from the user team's info record, or 0 when there is no record or no
    // team. The first match team is then set to it.
    b->formationIndex =
        info != nullptr && b->userTeam >= 0 && info->inBounds(formationAt) ? (*info)[formationAt] : 0;
    runtime::ObjectArray* const teams = b->matchTeams;
    if (auto* const team =
            teams != nullptr && teams->length > 0 ? static_cast<match::CTeam*>((*teams)[0]) : nullptr) {
        team->setFormation(b->formationIndex);
    }
    club::drawCoachCandidates();
    club::buildSelectionTable(b->teamChanged != 0);

    // openCoachedTraining reads the club plan in selectionTable after buildSelectionTable has run.
    openCoachedTraining();
    loadSquadSettings();

    if (b->teamChanged != 0) {
        b->entry2Forced = 0;
        match::updateTeamRoles(0, true, -1);
        for (const jint page : kTacticsPages) {
            resources::writeTacticsToRecord(page);
        }
    }

    // The wage total is taken before the budget check below, which compares the budget field with
    // it.
    b->userWageTotal = squadWageTotal(b->userTeam);

    if (b->teamChanged != 0) {
        if (club::getTeamField60(b->userTeam) <= b->userWageTotal) {
            // The field holds 16 bits: a squad dearer than that gets the field's top, not a
            // wrapped budget near 0.
            club::setTeamField60(
                b->userTeam,
                std::min(kBudgetFieldMax,
                         b->userWageTotal + core::randomRange(kFloorMarginLow, kFloorMarginHigh)));
        }
        const runtime::IntArray* const texts = b->ticketPriceTexts;
        const jint label =
            texts != nullptr && texts->inBounds(kStartingPriceLevel) ? (*texts)[kStartingPriceLevel] : 0;
        for (jint i = 0; i < kClubSettings; ++i) {
            if (b->ticketPrices != nullptr && b->ticketPrices->inBounds(i)) {
                (*b->ticketPrices)[i] = kStartingPriceLevel;
            }
            if (b->ticketPriceLabels != nullptr && b->ticketPriceLabels->inBounds(i)) {
                (*b->ticketPriceLabels)[i] = label;
            }
        }
    }

    resources::autoSave();
    if (b->selectionTable != nullptr && b->selectionTable->inBounds(club::clubPlan::kSetUpMarker)) {
        (*b->selectionTable)[club::clubPlan::kSetUpMarker] = 0;
    }
    core::informationScreenServices().pickPreseasonOpponents();
}

// Runs the step numbered by screenCounter, then raises the counter by one. Steps 1 and 8 and any
// count above 11 only count. Steps 2, 9 and 10, and the settlement parts of 0 and 11, act only
// from 2010 on. The team change, the country ratings and the step 11 tail run in every season.
void processSeasonStep() {
    paintProgress();
    GameStatics* const b = s();
    const jint step = b->screenCounter;
    const bool settled = b->seasonYear >= kSettledFrom;
    switch (step) {
    case 0:
        // A pending team means the user moves club: teamChanged is set, and startNewSeason, when
        // it runs, rewrites tactics, budget and prices. Without one, the current league is kept as
        // the previous division.
        if (b->pendingTeam != -1) {
            b->teamChanged = 1;
            club::applyTeamChange();
        } else {
            b->previousUserDivision = b->userLeague;
            b->teamChanged = 0;
        }
        season::prepareTeamRanks();
        if (settled) {
            core::informationScreenServices().settleSeasonResults();
            rankAndExpect();
            const runtime::ShortArray* const order = b->leagueTeamOrder;
            // After the ranking, the wage budget of each team in leagueTeamOrder is updated.
            for (jint i = 0; order != nullptr && i < order->length; ++i) {
                club::updateWageBudget((*b->leagueTeamOrder)[i]);
            }
        }
        break;
    case 2:
        if (settled) {
            core::informationScreenServices().setupContinentalDraw();
        }
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        club::rateCountryTeams(step - 3);
        if (step == 3 + kTwoDivisionCountries - 1) {
            for (jint country = kTwoDivisionCountries; country < kCountries; ++country) {
                club::rateCountryTeams(country);
            }
        }
        break;
    case 9:
        if (settled) {
            for (jint t = 0; t < kTeams; ++t) {
                club::settleSeasonFinances(t);
            }
        }
        break;
    case 10:
        // The cup draw tables are not rebuilt again: that would write the old league orders back
        // over the promotion swap.
        if (settled) {
            club::applyPromotionRelegation(true);
            rankAndExpect();
        }
        break;
    case kLastStep:
        if (settled) {
            startNewSeason();
            // The draw of step 2 and the promotion swap made the season's entrants and the
            // user's league: his competitions follow them.
            season::updateCompetitionFlags();
        }
        initTeamAttributeTable();
        rankTeamsByRating();
        club::declineVeteranAttributes();
        club::updateSkillFlags();
        season::resetCounters();
        b->menuRepaint = 1;
        break;
    default:
        break;
    }
    b->screenCounter = step + 1;
}

// Sums getPlayerField2 over the team's squad slots; a negative player id marks an empty slot and
// adds nothing.
jint squadWageTotal(const jint team) {
    jint total = 0;
    for (jint slot = 0; slot < club::kSquadSlots; ++slot) {
        const jint player = club::getTeamPlayerId(team, slot);
        if (player >= 0) {
            total += club::getPlayerField2(player);
        }
    }
    return total;
}

} // namespace game::menus
