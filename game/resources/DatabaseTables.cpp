// The database tables from the database pack.
#include "game/resources/DatabaseTables.h"

#include <algorithm>

#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/core/WriteBuffer.h"
#include "game/core/services/FrameworkServices.h"
#include "game/core/services/InfoScreenServices.h"
#include "game/sprites/ResourcePack.h"
#include "game/sprites/SharedRoutines.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/Random.h"
#include "runtime/String.h"

namespace game::resources {

using namespace game::sprites;
using namespace game::club;
using namespace game::core;

using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

namespace {

// Returned in place of a team name whenever the name table cannot be loaded, the index is out of
// range or the name cannot be decoded.
constexpr jint kEmptyTextConstant = 1;
constexpr jint kFirstLeagueNameText = 178;
constexpr jint kNoTeamText = 689;
// Both forms mean no team: -1, and the same value read back as an unsigned 16-bit number.
constexpr jint kNoTeam = -1;
constexpr jint kNoTeamUnsigned = 0xFFFF;
// Menu states that show custom team labels.
constexpr jint kInboxMenuState = 133;
constexpr jint kMessageMenuState = 1030;
constexpr jint kByteMask = 0xFF;

// The first-run player record: the contract end of a team's player is day 30 of month 6 of his
// contract-end year; fitness 100; no birth-year code yet; 14 season bytes of 0; a form nibble
// under a random status draw of 0..4.
constexpr jint kContractEndDayMonth = (6 << kBirthMonthShift) | 30;
// Marks a missing value: a free player's contract end and team, and the empty birth-year code
// byte.
constexpr jint kNoValue = -1;
constexpr jint kInitialFitness = 100;
constexpr jint kSeasonBytes = 14;
constexpr jint kStatusDraws = 5;
constexpr jint kStatusShift = 4;
constexpr jint kFormMask = 0x0F;

String* constantString(const jint n) {
    return runtime::getConstantString(n);
}

// Pack and array calls report failure only by leaving an exception pending, so each step below
// checks this before going on.
bool pending() {
    return runtime::getPendingException() != nullptr;
}

// Entry entry of the open pack as a new array of exactly its length; null when the read raised
// (left pending).
ByteArray* readEntry(const jint entry) {
    // The array is allocated only after openPackEntry succeeds, with exactly the size it reports,
    // and then read whole.
    const jint size = openPackEntry(entry);
    if (pending()) {
        return nullptr;
    }
    ByteArray* bytes = runtime::newByteArray(size);
    readPack(bytes, 0, size);
    return pending() ? nullptr : bytes;
}

// Reads entry into field; false when the read raised: the pack is then closed and the exception
// left pending.
bool loadEntry(runtime::StaticRef<ByteArray>& field, const jint entry) {
    // On failure the field keeps its old contents and the pack is already closed, so callers only
    // need to return.
    ByteArray* bytes = readEntry(entry);
    if (bytes == nullptr) {
        closePack();
        return false;
    }
    field = bytes;
    return true;
}

bool openDatabasePack() {
    openPack(constantString(kDatabasePackConstant));
    return !pending();
}

// Logs when playerInfoRecords cannot give every player his first-run record; the number of
// players it holds whole.
jint playersWithInformation() {
    // Integer division counts only whole records, so a truncated tail record is ignored; for
    // example, 10.5 records' worth of bytes gives 10.
    GameStatics* s = statics();
    const ByteArray* info = s->playerInfoRecords;
    const jint available = info != nullptr ? info->length / kPlayerInfoBytes : 0;
    if (available < s->playerCount) {
        runtime::log("database: player information holds %d of %d players; the others keep empty records",
                     available, s->playerCount);
    }
    return available;
}

// Every league without teams: what a team information table that cannot be trusted gives.
void clearLeagueCounts() {
    // Only called after setupLeagueTables has allocated the three arrays, so they are never null
    // here.
    GameStatics* s = statics();
    for (jint i = 0; i < kLeagueCount; ++i) {
        (*s->badgeFirstIds)[i] = 0;
        (*s->leagueSizes)[i] = 0;
        (*s->leagueStarts)[i] = 0;
    }
}

} // namespace

// The team information and name bytes are loaded first because setupLeagueTables reads
// teamInfoRecords to set teamCount. buildTeamCodes and the player-information check both depend on
// that count. Any failed load returns at once, with the pack closed by loadEntry.
void loadDatabaseTables() {
    GameStatics* s = statics();
    if (!openDatabasePack() || !loadEntry(s->teamInfoRecords, kTeamInfoEntry) ||
        !loadEntry(s->nameBytes, kNameBytesEntry)) {
        return;
    }
    if (s->teamNameTable == nullptr) {
        // This runs only when no earlier call has filled the table; an exception raised while
        // loading it ends the whole load.
        loadTeamNameTable();
        if (pending()) {
            return;
        }
    }
    setupLeagueTables();
    if (!loadEntry(s->playerInfoRecords, kPlayerInfoEntry)) {
        return;
    }
    playersWithInformation();
    // databaseEntry11 and nameTableStrided are kept once loaded, so a repeated call loads only the
    // other entries again.
    if (s->databaseEntry11 == nullptr && !loadEntry(s->databaseEntry11, kReservedEntry)) {
        return;
    }
    buildTeamCodes();
    if (s->nameTableStrided == nullptr && !loadEntry(s->nameTableStrided, kNewsTemplateEntry)) {
        return;
    }
    if (!loadEntry(s->extraNameTable, kScoutEntry) || !loadEntry(s->setUpRecords, kCoachEntry)) {
        return;
    }
    // The pack is closed here only on full success; the failure paths close it inside loadEntry.
    closePack();
}

void loadExtraTables() {
    GameStatics* s = statics();
    if (!openDatabasePack() || !loadEntry(s->formationTable, kFormationEntry)) {
        return;
    }
    // Each length is stored right after its entry loads, so a later failure still leaves a
    // matching table and length.
    s->formationTableLength = s->formationTable->length;
    if (!loadEntry(s->formationSlots, kFormationSlotsEntry)) {
        return;
    }
    s->formationSlotsLength = s->formationSlots->length;
    closePack();
}

void loadTeamNameTable() {
    GameStatics* s = statics();
    // Returns at once when the table is already loaded, so repeated lookups never reopen the pack.
    if (s->teamNameTable != nullptr) {
        return;
    }
    if (!openDatabasePack() || !loadEntry(s->teamNameTable, kTeamNameTableEntry)) {
        return;
    }
    closePack();
}

String* getTeamNameFromTable(const jint i) {
    GameStatics* s = statics();
    if (s->teamNameTable == nullptr) {
        loadTeamNameTable();
        // An exception raised by the lazy load is caught here and yields the empty text instead of
        // a name.
        if (runtime::catchException(runtime::kException) != 0 || pending()) {
            return constantString(kEmptyTextConstant);
        }
    }
    ByteArray* table = s->teamNameTable;
    const jint entry = kTeamNameEntryBytes * i;
    // This rejects a bad index as well as a table too short to hold that directory entry.
    if (table == nullptr || i < 0 || i >= kMaxTeams || entry + kTeamNameEntryBytes > table->length) {
        return constantString(kEmptyTextConstant);
    }
    // Each directory entry is a big-endian 16-bit offset into the name data that follows the
    // directory, then a length byte. For example, bytes 0x01 0x2C 0x08 decode name bytes 300 to
    // 307 after kTeamNameDirectoryBytes.
    const jint offset = (((*table)[entry] & kByteMask) << 8) | ((*table)[entry + 1] & kByteMask);
    const jint length = (*table)[entry + 2] & kByteMask;
    String* name = club::decodeName(table, kTeamNameDirectoryBytes + offset, length);
    if (runtime::catchException(runtime::kException) != 0 || name == nullptr) {
        return constantString(kEmptyTextConstant);
    }
    return name;
}

String* getTeamDisplayName(const jint id) {
    if (id == kNoTeam || id == kNoTeamUnsigned) {
        return core::getText(kNoTeamText);
    }
    GameStatics* s = statics();
    // In the message and inbox menus, with links not blocked, the label comes from the info-screen
    // service instead of the database name.
    if ((s->menuState == kMessageMenuState || s->menuState == kInboxMenuState) &&
        s->messageLinksBlocked == 0) {
        return infoScreenServices().getTeamLabel(id);
    }
    return club::nameOf(id, club::kTeamName);
}

void setupLeagueTables() {
    GameStatics* s = statics();
    s->teamCount = 0;
    s->playerCount = 0;
    // Each array is allocated once and reused; the counts are reset to zero first so that a failed
    // table leaves no teams.
    if (s->leagueNames == nullptr) {
        s->leagueNames = runtime::newObjectArray(kLeagueCount);
    }
    if (s->leagueSizes == nullptr) {
        s->leagueSizes = runtime::newIntArray(kLeagueCount);
    }
    if (s->badgeFirstIds == nullptr) {
        s->badgeFirstIds = runtime::newIntArray(kLeagueCount);
    }
    if (s->leagueStarts == nullptr) {
        s->leagueStarts = runtime::newIntArray(kLeagueCount);
    }
    ByteArray* table = s->teamInfoRecords;
    const bool leaguesPresent = table != nullptr && table->length >= kLeagueEntryBytes * kLeagueCount;
    if (!leaguesPresent) {
        runtime::log("database: the team information table holds %d bytes, too few for %d leagues",
                     table != nullptr ? table->length : -1, kLeagueCount);
    }
    jint teams = 0;
    for (jint i = 0; i < kLeagueCount; ++i) {
        String* name = core::getText(kFirstLeagueNameText + i);
        (*s->leagueNames)[i] = name;
        const jint entry = kLeagueEntryBytes * i;
        // A league's first badge id and its team count are single unsigned bytes in its entry. A
        // short table gives every league 0.
        const jint first = leaguesPresent ? (*table)[entry + kLeagueBadgeFirstId] & kByteMask : 0;
        const jint count = leaguesPresent ? (*table)[entry + kLeagueTeamCount] & kByteMask : 0;
        (*s->badgeFirstIds)[i] = first;
        (*s->leagueSizes)[i] = count;
        // The leagues' clubs follow one another in the league order.
        (*s->leagueStarts)[i] = teams;
        // The running total gives each league its start. For example, sizes 20, 24 and 24 give
        // starts 0, 20 and 44, and 68 teams.
        teams += count;
    }
    // Too many teams, or a table too short to hold information for all of them, clears every
    // league and leaves only the free players.
    if (teams > kMaxTeams) {
        runtime::log("database: the leagues hold %d teams, more than the %d the game has room for", teams,
                     kMaxTeams);
        clearLeagueCounts();
        teams = 0;
    } else if (leaguesPresent && table->length < teamInfoBytes(teams)) {
        runtime::log("database: the team information table holds %d bytes, %d teams need %d", table->length,
                     teams, teamInfoBytes(teams));
        clearLeagueCounts();
        teams = 0;
    }
    s->teamCount = teams;
    s->basePlayerCount = kPlayersPerTeam * teams;
    // Team players come first, kPlayersPerTeam per team, then the kFreePlayers free players.
    s->playerCount = s->basePlayerCount + kFreePlayers;
    // These are allocated only when null, so a later call with other counts keeps the older
    // arrays. This is why buildDefaultPlayerRecords checks the length before writing.
    if (s->teamRecords == nullptr) {
        s->teamRecords = runtime::newByteArray(kTeamRecordBytes * s->teamCount);
    }
    if (s->playerRecords == nullptr) {
        s->playerRecords = runtime::newByteArray(kPlayerRecordBytes * s->playerCount);
    }
}

void buildDefaultPlayerRecords() {
    GameStatics* s = statics();
    ByteArray* records = s->playerRecords;
    ByteArray* info = s->playerInfoRecords;
    if (records == nullptr) {
        runtime::log("database: no player records to fill");
        return;
    }
    jint count = s->playerCount;
    // The count is clamped to the whole records the array can hold, so writing never passes its
    // end.
    if (records->length < kPlayerRecordBytes * count) {
        runtime::log("database: player records hold %d bytes, %d players need %d", records->length, count,
                     kPlayerRecordBytes * count);
        count = records->length / kPlayerRecordBytes;
    }
    const jint available = playersWithInformation();
    const jint teamPlayers = s->playerCount - kFreePlayers;
    FrameworkServices& framework = frameworkServices();
    // Records are written through the shared writeBuffer cursor, which is set to each record's
    // start before it is written.
    s->writeBuffer = records;
    s->writePos = 0;
    for (jint i = 0; i < count; ++i) {
        const jint start = kPlayerRecordBytes * i;
        s->writePos = start;
        // Players beyond the available information get an all-zero record.
        if (i >= available) {
            std::fill_n(records->data() + start, kPlayerRecordBytes, jbyte{0});
            continue;
        }
        const jint e = kPlayerInfoBytes * i;
        const bool ofTeam = i < teamPlayers;
        // Team players get their contract year in the birth-year bits, combined with day 30 of
        // month 6. Free players get -1.
        core::writeShortBE(ofTeam ? runtime::ishl((*info)[e + kPlayerContractYear], kBirthYearShift) |
                                        kContractEndDayMonth
                                  : kNoValue);
        // This is a placeholder for the wage, which is written over it once the record is
        // complete.
        core::writeShortBE(0);
        // The bound is inclusive, so kPlayerSkillCount + 1 bytes are copied.
        for (jint k = 0; k <= kPlayerSkillCount; ++k) {
            core::queueByte((*info)[e + kPlayerSkills + k]);
        }
        core::queueByte(0);
        const jint draw = s->gameRandom != nullptr ? s->gameRandom->nextInt() : 0;
        // The absolute value of the draw modulo 5 gives a status of 0 to 4; with no random
        // generator the status is 0.
        const jint status = runtime::irem(draw < 0 ? -draw : draw, kStatusDraws);
        // The form goes in the low nibble and the status in the high nibble; for example, form 7
        // with status 3 gives 0x37.
        core::queueByte(((*info)[e + kPlayerForm] & kFormMask) + runtime::ishl(status, kStatusShift));
        core::queueByte(kInitialFitness);
        core::queueByte(kNoValue);
        // A team player's team is his index divided by the squad size; for example, player 45 with
        // 21 per team is in team 2.
        core::writeShortBE(ofTeam ? i / kPlayersPerTeam : kNoValue);
        for (jint k = 0; k < kSeasonBytes; ++k) {
            core::queueByte(0);
        }
        writeIntBigEndian(framework.getPlayerValue(i, 0));
        // The wage is computed from the finished record, then written over bytes 2-3.
        const jint end = s->writePos;
        // The cursor is saved and restored around this write so that the loop's position stays at
        // the record's end.
        s->writePos = start + 2;
        core::writeShortBE(framework.getPlayerValue(i, 1));
        s->writePos = end;
    }
    // This leaves the cursor just past the last record, even when the last records were
    // zero-filled.
    s->writePos = kPlayerRecordBytes * count;
}

void buildTeamCodes() {
    GameStatics* s = statics();
    // A new array sized to the current teamCount is made on each call, so setupLeagueTables must
    // run first.
    s->teamCodes = runtime::newObjectArray(s->teamCount);
    for (jint t = 0; t < s->teamCount; ++t) {
        String* code = runtime::newObject<String>();
        // Each code is kTeamCodeLength bytes taken from team t's stride in teamInfoRecords.
        code->initBytes(s->teamInfoRecords, kTeamCodeBase + kTeamStride * t, kTeamCodeLength);
        (*s->teamCodes)[t] = code;
    }
}

} // namespace game::resources
