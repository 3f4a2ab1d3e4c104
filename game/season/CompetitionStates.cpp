// The saved states of the competitions and the store of the rounds' fixtures (see
// CompetitionStates.h).
#include "game/season/CompetitionStates.h"

#include "game/core/GameStatics.h"
#include "game/core/LittleEndian.h"
#include "game/core/RecordBytes.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/CompetitionStateLayout.h"
#include "game/season/LeagueTables.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

// competitionType values: kinds 1 to 3 each own a 370-byte record and a started flag.
// enterCompetition never saves kinds 4 and 5, and storeRoundFixtures gives kind 4 its own fixture
// slots.
constexpr jint kLeague = 1;
constexpr jint kNationalCup = 2;
constexpr jint kContinental = 3;
constexpr jint kCountryPair = 4;
constexpr jint kFriendly = 5;
// A first national-cup save from this round on only marks the record as started.
constexpr jint kCupKnockoutRound = 3;
constexpr jint kCupTeams = 16;
constexpr jint kContinentalTeams = 32;
constexpr jint kContinentalRow = 8;
constexpr jint kTwoDivisionLeagues = 10;
constexpr jint kSingleDivisionOffset = 5;
constexpr jint kToArray = 0;
constexpr jint kUsed = 1;
// The first fixture slot of each kind's rounds (kinds 1 to 4).
constexpr jint kFixtureSlotBase[] = {13, 61, 0, 24};

// Returns the saved started flag of kinds 1 to 3, or null for any other kind. openCompetition does
// nothing at all when it gets null.
jboolean* startedFlag(GameStatics* const s, const jint kind) {
    switch (kind) {
    case kLeague:
        return &s->roundFlagLeague;
    case kNationalCup:
        return &s->roundFlagCup;
    case kContinental:
        return &s->roundFlagContinental;
    default:
        return nullptr;
    }
}

// The layout row of a league's country: its national-cup list.
jint cupRowOf(const jint league) {
    // Leagues 0-9 come in pairs, one pair per country, so the row is league / 2 (league 7 gives
    // row 3). From league 10 on, each league is its own country and the row is league - 5 (league
    // 12 gives row 7).
    return league < kTwoDivisionLeagues ? league / 2 : league - kSingleDivisionOffset;
}

// The working set of a competition seen for the first time this season.
void startCompetition(GameStatics* const s, const jint kind) {
    // Clearing first means a new competition starts with none of the rows of the competition that
    // was open before.
    clearStandingsRows();
    switch (kind) {
    case kLeague:
        copyLeagueTeams(s->competitionTeams, s->userLeague, 0);
        s->competitionSize = s->scheduleTeamCount;
        break;
    case kNationalCup:
        copyLayoutRow(s->competitionTeams, cupRowOf(s->userLeague), kToArray);
        s->competitionSize = kCupTeams;
        break;
    default:
        copyLayoutRow(s->competitionTeams, kContinentalRow, kToArray);
        s->competitionSize = kContinentalTeams;
        break;
    }
    // The fresh state is packed into record kind, but the kind's flag is left unset. A load before
    // the next save therefore starts the competition again from nothing.
    saveCompetitionState370(kind);
}

} // namespace

void saveCompetitionState370(const jint k) {
    GameStatics* const s = statics();
    // Records count from 1, so k of 0 or below would give a negative base. The upper end is left
    // to packStateRecord, which writes nothing when the record would overrun competitionRecords.
    if (k < 1) {
        runtime::log("saveCompetitionState370: no record %d", k);
        return;
    }
    packStateRecord(competitionRecordLayout(), s->competitionRecords, (k - 1) * kCompetitionRecordBytes,
                    "saveCompetitionState370");
}

// There is no range check here. An out-of-range slot makes packStateRecord log and write nothing;
// selectLeagueState checks the slot before calling.
void saveLeagueState(const jint slot) {
    packStateRecord(leagueStateLayout(), statics()->stateRecords302, slot * kLeagueStateBytes,
                    "saveLeagueState");
}

void loadLeagueState(const jint slot) {
    unpackStateRecord(leagueStateLayout(), statics()->stateRecords302, slot * kLeagueStateBytes,
                      "loadLeagueState");
}

void selectLeagueState(const jboolean isCup, const jint index, const jboolean save) {
    GameStatics* const s = statics();
    // Cups follow the 13 league slots. Cup index 3 gives slot 16; league index 3 gives slot 3.
    const jint slot = index + (isCup ? kCupStateSlots : 0);
    runtime::ByteArray* const used = s->stateRecordUsed;
    if (slot < 0 || slot >= kStateSlots || !holds(used, slot, 1) ||
        !holds(s->stateRecords302.get(), slot * kLeagueStateBytes, kLeagueStateBytes)) {
        runtime::log("selectLeagueState: no state slot %d", slot);
        return;
    }
    // The slot is marked before packing, so the next load unpacks it instead of building a fresh
    // start.
    if (save) {
        (*used)[slot] = kUsed;
        saveLeagueState(slot);
        return;
    }
    // The season turnover resets the flags to 255: only 1 means the slot holds this season's state.
    if ((*used)[slot] != kUsed) {
        clearStandingsRows();
        s->competitionIntA = 0;
        s->backgroundPosition = -1;
        s->competitionSize = kCupTeams;
        buildCupDraw(kCupTeams);
        (*used)[slot] = kUsed;
        saveLeagueState(slot);
    }
    loadLeagueState(slot);
    const runtime::IntArray* const sizes = s->leagueSizes;
    // This is set after the unpack so it takes precedence over the unpacked state. A league with
    // no entry in leagueSizes keeps its unpacked value, and only a log line is written.
    if (isCup) {
        s->competitionSize = kCupTeams;
    } else if (sizes != nullptr && sizes->inBounds(index)) {
        s->competitionSize = (*sizes)[index];
    } else {
        runtime::log("selectLeagueState: no size of league %d", index);
    }
}

void openCompetition(const jboolean save, const jint kind) {
    GameStatics* const s = statics();
    jboolean* const started = startedFlag(s, kind);
    if (started == nullptr) {
        return;
    }
    if (save) {
        // The first national-cup save from round 3 on only sets the flag; record 2 keeps the bytes
        // it already held. Before round 3 the save packs the record but leaves the flag unset, so
        // loads still start the cup afresh.
        if (!*started && kind == kNationalCup && s->competitionRound >= kCupKnockoutRound) {
            *started = 1;
            return;
        }
        if (!*started && kind != kNationalCup) {
            *started = 1;
        }
        saveCompetitionState370(kind);
        return;
    }
    // With the flag set, the record saved this season is read back. Without it, a fresh start is
    // built and packed.
    if (*started) {
        loadCompetitionRecord(kind);
        return;
    }
    startCompetition(s, kind);
}

void enterCompetition() {
    GameStatics* const s = statics();
    const jint kind = s->competitionType;
    // Country pairs (4) and friendlies (5) skip saving and marking, but still update the
    // previous-table fields below.
    if (kind != kCountryPair && kind != kFriendly) {
        openCompetition(1, kind);
        runtime::ByteArray* const played = s->eventDoneByType;
        // eventDoneByType is indexed by kind - 1, so kind 3 marks entry 2.
        if (kind >= kLeague && kind <= kContinental && holds(played, kind - 1, 1)) {
            (*played)[kind - 1] = 1;
        }
        if (kind == kLeague && s->leagueStarted == 0) {
            s->leagueStarted = 1;
        }
    }
    s->previousTableCompetition = kind;
    // A country pair always records stage 0; every other kind records playedStep.
    s->previousTableStage = kind == kCountryPair ? 0 : s->playedStep;
    if (kind >= kLeague && kind <= kContinental) {
        storeRoundFixtures(kind, 1, s->playedStep);
    }
}

jint storeRoundFixtures(const jint kind, const jboolean save, const jint round) {
    GameStatics* const s = statics();
    // Example: kind 2, round 5 gives slot 66, at byte 4224. Kind 2, round 11 gives slot 72, which
    // is past the store, so it is logged. Kinds outside 1-4 use slot 0, the same slot as kind 3's
    // round 0.
    const jint slot = kind >= kLeague && kind <= kCountryPair ? round + kFixtureSlotBase[kind - 1] : 0;
    // The store is created on first use: 72 x 64 = 4608 bytes.
    if (s->fixtureStore == nullptr) {
        s->fixtureStore = runtime::newByteArray(kFixtureSlots * kFixtureSlotBytes);
    }
    runtime::ByteArray* const store = s->fixtureStore;
    runtime::ByteArray* const fixtures = s->roundFixtures;
    const jint at = slot * kFixtureSlotBytes;
    if (slot < 0 || slot >= kFixtureSlots || !holds(store, at, kFixtureSlotBytes) ||
        !holds(fixtures, 0, kFixtureSlotBytes)) {
        runtime::log("storeRoundFixtures: no fixture slot %d (kind %d, round %d)", slot, kind, round);
        // Both paths return 64, so a caller cannot tell from the result whether anything was
        // copied.
        return kFixtureSlotBytes;
    }
    for (jint i = 0; i < kFixtureSlotBytes; ++i) {
        if (save) {
            (*store)[at + i] = (*fixtures)[i];
        } else {
            (*fixtures)[i] = (*store)[at + i];
        }
    }
    return kFixtureSlotBytes;
}

} // namespace game::season
