// The saved-game record's layout, its packing and its unpacking (see SaveRecord.h).
#include "game/season/SaveRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "runtime/Log.h"

namespace game::season {

namespace {

using G = GameStatics;
using E = SaveEncoding;

// Byte 0 keeps the month above the week field.
constexpr jint kMonthShift = 3;
// Byte 8 holds the year counted from 2009: 2009 + 39 is a multiple of 256.
constexpr jint kYearBias = 39;
constexpr jint kByteMask = 0xFF;
constexpr jint kNibbleMask = 0x0F;
// The low three bits of the calendar byte hold matchDayIndex; the bits above them hold monthIndex.
constexpr jint kDayMask = 7;
// The last day of a season is 11 << 3 | 7 = 95, stored in the record as 96.
constexpr jint kLastMonth = 11;
// Unpacking adds the signed year byte to 2009: byte 1 gives 2010, and the years that round-trip
// run from 1881 to 2136.
constexpr jint kBaseYear = 2009;

// Byte 11: the early national-cup flags, the country pair and the per-kind table flags.
constexpr FlagBits kOptionBits{{{&G::earlyCupFlag0, 0, false},
                                {&G::earlyCupFlag1, 1, false},
                                {&G::earlyCupFlag2, 2, false},
                                {&G::inCountryPair, 3, false},
                                {&G::roundFlagContinental, 4, false},
                                {&G::roundFlagLeague, 5, false},
                                {&G::roundFlagCup, 6, false}},
                               7};
// Byte 5734: two flags stored as 1 and 16 while they are clear.
constexpr FlagBits kPromotionBits{{{&G::promotionVisited, 0, true}, {&G::promotionFlag2, 4, true}}, 2};

// Each row gives its name, byte offset, width in bytes, encoding and field. The offsets tile bytes
// 0 to 5735 with no gap or overlap, so widening a row means moving every later offset. A table row
// holds width / bytes-per-entry entries: fixtureTable's 192 bytes are 96 shorts. Byte 9 is neither
// written nor read.
const SaveRecordRow kLayout[] = {
    {"calendar", 0, 1, E::calendarByte, {}},
    {"userLeague", 1, 1, E::lowByte, &G::userLeague},
    {"userCompetitionSlot", 2, 1, E::lowByte, &G::userCompetitionSlot},
    {"leagueStarted", 3, 1, E::lowByte, &G::leagueStarted},
    {"userTeam", 4, 2, E::shortBE, &G::userTeam},
    {"dayStarted", 6, 1, E::flag, &G::dayStarted},
    {"cupEntryFlag", 7, 1, E::flag, &G::cupEntryFlag},
    {"seasonYear", 8, 1, E::yearByte, &G::seasonYear},
    {"unused", 9, 1, E::unused, {}},
    {"competitionEntryByte", 10, 1, E::lowByte, &G::competitionEntryByte},
    {"optionBits", 11, 1, E::flagBits, kOptionBits},
    {"userInCup", 12, 1, E::flag, &G::userInCup},
    {"currentRound", 13, 1, E::lowByte, &G::currentRound},
    {"fixtureTable", 14, 192, E::shortTableBE, &G::fixtureTable},
    {"leagueTeamOrder", 206, 520, E::shortTableBE, &G::leagueTeamOrder},
    {"layoutRows", 726, 320, E::shortTableBE, &G::layoutRows},
    {"cupResults", 1046, 320, E::shortTableBE, &G::cupResults},
    {"countryPairTeams", 1366, 32, E::shortTableBE, &G::countryPairTeams},
    {"savedByteBlock", 1398, 5, E::byteTable, &G::savedByteBlock},
    {"cupRoundPairsA", 1403, 12, E::shortTableBE, &G::cupRoundPairsA},
    {"cupRoundPairsB", 1415, 4, E::shortTableBE, &G::cupRoundPairsB},
    {"groupTableA", 1419, 20, E::shortTableLow, &G::groupTableA},
    {"groupTableB", 1439, 32, E::shortTableLow, &G::groupTableB},
    {"groupTableC", 1471, 14, E::shortTableLow, &G::groupTableC},
    {"calendarMarks", 1485, 768, E::shortTableBE, &G::calendarMarks},
    {"matchStatistics", 2253, 18, E::shortTableBE, &G::matchStatistics},
    {"trainingLevel", 2271, 1, E::lowByte, &G::trainingLevel},
    {"clubRecordBytes", 2272, 8, E::byteTable, &G::clubRecordBytes},
    {"userRating", 2280, 2, E::shortBE, &G::userRating},
    {"userClubLevel", 2282, 1, E::lowByte, &G::userClubLevel},
    {"userLeagueExpectation", 2283, 1, E::lowByte, &G::userLeagueExpectation},
    {"userCupExpectation", 2284, 1, E::lowByte, &G::userCupExpectation},
    {"userContinentalExpectation", 2285, 1, E::lowByte, &G::userContinentalExpectation},
    {"userFundsIn", 2286, 4, E::intBE, &G::userFundsIn},
    {"userFundsOut", 2290, 4, E::intBE, &G::userFundsOut},
    {"userWageTotal", 2294, 4, E::intBE, &G::userWageTotal},
    {"stateRecordUsed", 2298, 21, E::byteTable, &G::stateRecordUsed},
    {"seasonOpeningFlag", 2319, 1, E::flag, &G::seasonOpeningFlag},
    {"ratioNumeratorIndex", 2320, 1, E::writtenOnly, &G::ratioNumeratorIndex},
    {"contractNoticeIndex", 2321, 1, E::lowByte, &G::contractNoticeIndex},
    {"seasonPositionSeries", 2322, 48, E::byteTable, &G::seasonPositionSeries},
    {"managerProfileValueA", 2370, 4, E::intBE, &G::managerProfileValueA},
    {"managerProfileValueB", 2374, 4, E::intBE, &G::managerProfileValueB},
    {"stateEntryFlag", 2378, 1, E::unsignedByte, &G::stateEntryFlag},
    {"leaguePositionHistory", 2379, 50, E::byteTable, &G::leaguePositionHistory},
    {"seasonYearOffset", 2429, 1, E::lowByte, &G::seasonYearOffset},
    {"nationalCupHistory", 2430, 50, E::byteTable, &G::nationalCupHistory},
    {"continentalCupHistory", 2480, 50, E::byteTable, &G::continentalCupHistory},
    {"otherFinalHistory", 2530, 50, E::byteTable, &G::otherFinalHistory},
    {"competitionLastResult", 2580, 3, E::byteTable, &G::competitionLastResult},
    {"competitionLastRound", 2583, 3, E::byteTable, &G::competitionLastRound},
    {"gameOverPending", 2586, 1, E::invertedFlag, &G::gameOverPending},
    {"pendingTeam", 2587, 2, E::shortBE, &G::pendingTeam},
    {"cupStatus", 2589, 4, E::byteTable, &G::cupStatus},
    {"careerHistory", 2593, 400, E::shortTableBE, &G::careerHistory},
    {"historyCount", 2993, 1, E::lowByte, &G::historyCount},
    {"teamRatings", 2994, 520, E::shortTableBE, &G::teamRatings},
    {"teamRanking", 3514, 1040, E::shortTableBE, &G::teamRanking},
    {"userBalance", 4554, 384, E::intTableBE, &G::userBalance},
    {"userFundsSummary", 4938, 384, E::intTableBE, &G::userFundsSummary},
    {"userProjection", 5322, 384, E::intTableBE, &G::userProjection},
    {"eventSearchOff", 5706, 1, E::flag, &G::eventSearchOff},
    {"progressFlags", 5707, 9, E::byteTable, &G::progressFlags},
    {"entry2Forced", 5716, 1, E::flag, &G::entry2Forced},
    {"reservedFlag", 5717, 1, E::flag, &G::reservedFlag},
    {"userTeamSetting", 5718, 1, E::lowByte, &G::userTeamSetting},
    // The second and third, and the sixth and seventh counters change places.
    {"winStreak", 5719, 1, E::unsignedByte, &G::winStreak},
    {"lossStreak", 5720, 1, E::unsignedByte, &G::lossStreak},
    {"unbeatenStreak", 5721, 1, E::unsignedByte, &G::unbeatenStreak},
    {"winlessStreak", 5722, 1, E::unsignedByte, &G::winlessStreak},
    {"matchCounter5", 5723, 1, E::unsignedByte, &G::matchCounter5},
    {"matchCounter7", 5724, 1, E::unsignedByte, &G::matchCounter7},
    {"matchCounter6", 5725, 1, E::unsignedByte, &G::matchCounter6},
    {"matchCounter8", 5726, 1, E::unsignedByte, &G::matchCounter8},
    {"userFundsBase", 5727, 4, E::intBE, &G::userFundsBase},
    {"competitionActive", 5731, 3, E::byteTable, &G::competitionActive},
    {"promotionFlags", 5734, 1, E::flagBits, kPromotionBits},
    {"guideStep", 5735, 1, E::lowByte, &G::guideStep},
};

// Writes big-endian: 0x1234 over 2 bytes gives 0x12 then 0x34, and bits above the width are
// dropped.
void putBE(runtime::ByteArray& record, const jint offset, const jint value, const jint bytes) {
    for (jint i = 0; i < bytes; ++i) {
        record[offset + i] = static_cast<jbyte>(value >> (8 * (bytes - 1 - i)));
    }
}

// The value of an integer or flag static; 0 for a row without one.
jint scalarOf(const GameStatics* const s, const SaveField& field) {
    // Table and FlagBits fields give 0.
    return std::visit(
        [s](const auto& member) -> jint {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, jint G::*> || std::is_same_v<M, jshort G::*> ||
                          std::is_same_v<M, jbyte G::*> || std::is_same_v<M, jboolean G::*>) {
                return s->*member;
            } else {
                return 0;
            }
        },
        field);
}

jint flagBitsOf(const GameStatics* const s, const FlagBits& bits) {
    jint value = 0;
    for (jint i = 0; i < bits.count; ++i) {
        const FlagBit& b = bits.bits[i];
        // A bit is set when the flag's truth differs from inverted, so with both promotion flags
        // clear, byte 5734 packs as 1 | 16 = 17.
        if ((s->*b.flag != 0) != b.inverted) {
            value |= 1 << b.bit;
        }
    }
    return value;
}

// The table's entries of the row's kind, each written as bytesPerEntry bytes.
template <typename ArrayT>
void putTable(const GameStatics* const s, runtime::ByteArray& record, const SaveRecordRow& row,
              const jint bytesPerEntry) {
    // A field of another kind yields no table and packs nothing.
    const auto* const member = std::get_if<StaticRef<ArrayT> G::*>(&row.field);
    const ArrayT* const table = member != nullptr ? (s->**member).get() : nullptr;
    const jint count = row.width / bytesPerEntry;
    // A short or missing table is logged but packed as far as it goes; the row's remaining bytes
    // keep what the buffer already held.
    if (table == nullptr || table->length < count) {
        runtime::log("packSaveRecord: %s holds %d of its %d entries", row.name,
                     table == nullptr ? 0 : table->length, count);
    }
    const jint available = table == nullptr ? 0 : std::min(count, table->length);
    for (jint i = 0; i < available; ++i) {
        putBE(record, row.offset + i * bytesPerEntry, (*table)[i], bytesPerEntry);
    }
}

void packRow(const GameStatics* const s, runtime::ByteArray& record, const SaveRecordRow& row) {
    switch (row.encoding) {
    case E::calendarByte:
        // Example: month 2, day 5 with dayFixtureReady clear packs 16 + 5 + 1 = 22, and 21 with it
        // set. Day 7 with the carry spills into the month bits: month 2, day 7 gives 24.
        record[row.offset] = static_cast<jbyte>((s->monthIndex << kMonthShift) + s->matchDayIndex +
                                                (s->dayFixtureReady != 0 ? 0 : 1));
        return;
    case E::yearByte:
        // Example: seasonYear 2010 packs as 2049 & 255 = 1.
        record[row.offset] = static_cast<jbyte>((scalarOf(s, row.field) + kYearBias) & kByteMask);
        return;
    case E::unused:
        return;
    case E::lowByte:
    case E::unsignedByte:
    case E::writtenOnly:
        // Only the low byte is kept; lowByte, unsignedByte and writtenOnly differ only when
        // unpacked.
        record[row.offset] = static_cast<jbyte>(scalarOf(s, row.field));
        return;
    case E::flag:
        // Any non-zero value is stored as 1.
        record[row.offset] = scalarOf(s, row.field) != 0 ? 1 : 0;
        return;
    case E::invertedFlag:
        // A set flag is stored as 0 and a clear one as 1.
        record[row.offset] = scalarOf(s, row.field) != 0 ? 0 : 1;
        return;
    case E::flagBits:
        record[row.offset] = static_cast<jbyte>(flagBitsOf(s, std::get<FlagBits>(row.field)));
        return;
    case E::shortBE:
        putBE(record, row.offset, scalarOf(s, row.field), 2);
        return;
    case E::intBE:
        putBE(record, row.offset, scalarOf(s, row.field), 4);
        return;
    case E::byteTable:
        putTable<runtime::ByteArray>(s, record, row, 1);
        return;
    case E::shortTableBE:
        putTable<runtime::ShortArray>(s, record, row, 2);
        return;
    case E::shortTableLow:
        // One byte per entry, so only the low 8 bits of each short are kept.
        putTable<runtime::ShortArray>(s, record, row, 1);
        return;
    case E::intTableBE:
        putTable<runtime::IntArray>(s, record, row, 4);
        return;
    }
}

jint getBE(const runtime::ByteArray& record, const jint offset, const jint bytes) {
    // Built unsigned, so 4 bytes rebuild any int, while 1- and 2-byte reads come out as 0..255 and
    // 0..65535.
    std::uint32_t value = 0;
    for (jint i = 0; i < bytes; ++i) {
        value = (value << 8) | static_cast<std::uint32_t>(record[offset + i] & kByteMask);
    }
    return static_cast<jint>(value);
}

// Stores value into an integer or flag static (narrowed to its width as Java would).
void setScalar(GameStatics* const s, const SaveField& field, const jint value) {
    std::visit(
        [s, value](const auto& member) {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, jint G::*>) {
                s->*member = value;
            } else if constexpr (std::is_same_v<M, jshort G::*>) {
                s->*member = runtime::i2s(value);
            } else if constexpr (std::is_same_v<M, jbyte G::*> || std::is_same_v<M, jboolean G::*>) {
                s->*member = runtime::i2b(value);
            }
        },
        field);
}

void setFlagBits(GameStatics* const s, const FlagBits& bits, const jint value) {
    for (jint i = 0; i < bits.count; ++i) {
        const FlagBit& b = bits.bits[i];
        // A plain bit reads one bit. An inverted one reads the whole nibble from its bit and sets
        // the flag only when that nibble is 0: byte 17 clears both promotion flags, and byte 0
        // sets both.
        s->*b.flag = b.inverted ? ((value >> b.bit) & kNibbleMask) == 0 : ((value >> b.bit) & 1) != 0;
    }
}

// The table's entries read back, each from bytesPerEntry bytes; narrow entries of wider tables
// read unsigned, 16-bit entries signed (0xFFFF is -1).
template <typename ArrayT>
void getTable(GameStatics* const s, const runtime::ByteArray& record, const SaveRecordRow& row,
              const jint bytesPerEntry) {
    const auto* const member = std::get_if<StaticRef<ArrayT> G::*>(&row.field);
    ArrayT* const table = member != nullptr ? (s->**member).get() : nullptr;
    const jint count = row.width / bytesPerEntry;
    if (table == nullptr || table->length < count) {
        runtime::log("unpackSaveRecord: %s holds %d of its %d entries", row.name,
                     table == nullptr ? 0 : table->length, count);
    }
    const jint available = table == nullptr ? 0 : std::min(count, table->length);
    // A ShortArray row of 1 byte per entry loads 0..255; a 2-byte row goes through i2s, so 0xFFFF
    // loads as -1.
    for (jint i = 0; i < available; ++i) {
        const jint value = getBE(record, row.offset + i * bytesPerEntry, bytesPerEntry);
        if constexpr (std::is_same_v<ArrayT, runtime::ByteArray>) {
            (*table)[i] = runtime::i2b(value);
        } else if constexpr (std::is_same_v<ArrayT, runtime::ShortArray>) {
            (*table)[i] = runtime::i2s(value);
        } else {
            (*table)[i] = value;
        }
    }
}

void unpackRow(GameStatics* const s, const runtime::ByteArray& record, const SaveRecordRow& row) {
    // Read before the switch for every row, table rows included.
    const jint unsignedByte = record[row.offset] & kByteMask;
    switch (row.encoding) {
    case E::calendarByte: {
        // The byte holds the day after the one the game was saved in (the packing's carry). The
        // calendar goes back to the day saved in, so that the day advance's calendar step moves
        // it on to the next day with everything that step does (a new month, a new year), as
        // it would have in the game that was never reloaded, and a save at once writes the same
        // byte again. A byte of 0 carries nothing: the season's first day.
        jint calendar = unsignedByte > 0 ? unsignedByte - 1 : 0;
        // Calendar values 96 and above (bytes 97 to 255) are clamped to month 11, day 7.
        if (calendar >> kMonthShift > kLastMonth) {
            runtime::log("unpackSaveRecord: day byte %d lies beyond month %d; loaded as month %d, day %d",
                         unsignedByte, kLastMonth, kLastMonth, kDayMask);
            calendar = kLastMonth << kMonthShift | kDayMask;
        }
        s->monthIndex = calendar >> kMonthShift;
        s->matchDayIndex = calendar & kDayMask;
        s->dayFixtureReady = 0;
        return;
    }
    case E::yearByte:
        // Through i2b, bytes 128 to 255 give years before 2009.
        setScalar(s, row.field, kBaseYear + runtime::i2b(unsignedByte));
        return;
    case E::unused:
    case E::writtenOnly:
        return;
    case E::lowByte:
        // Signed, so 0xFF loads as -1.
        setScalar(s, row.field, runtime::i2b(unsignedByte));
        return;
    case E::unsignedByte:
        // Loads 0 to 255.
        setScalar(s, row.field, unsignedByte);
        return;
    case E::flag:
        // Only a byte of exactly 1 sets the flag; bytes 2 to 255 clear it.
        setScalar(s, row.field, unsignedByte == 1 ? 1 : 0);
        return;
    case E::invertedFlag:
        // Only a byte of 0 sets the flag.
        setScalar(s, row.field, unsignedByte == 0 ? 1 : 0);
        return;
    case E::flagBits:
        setFlagBits(s, std::get<FlagBits>(row.field), unsignedByte);
        return;
    case E::shortBE:
        // Sign-extended from 16 bits.
        setScalar(s, row.field, runtime::i2s(getBE(record, row.offset, 2)));
        return;
    case E::intBE:
        setScalar(s, row.field, getBE(record, row.offset, 4));
        return;
    case E::byteTable:
        getTable<runtime::ByteArray>(s, record, row, 1);
        return;
    case E::shortTableBE:
        getTable<runtime::ShortArray>(s, record, row, 2);
        return;
    case E::shortTableLow:
        getTable<runtime::ShortArray>(s, record, row, 1);
        return;
    case E::intTableBE:
        getTable<runtime::IntArray>(s, record, row, 4);
        return;
    }
}

// A linear search by name; returns nullptr when no row has the name.
const SaveRecordRow* rowNamed(const char* const name) {
    for (const SaveRecordRow& row : kLayout) {
        if (std::strcmp(row.name, name) == 0) {
            return &row;
        }
    }
    return nullptr;
}

// A value the record gives a static, with the range it must lie in (none: -1 allowed besides).
struct RangeCheck {
    // A row name looked up in kLayout.
    const char* row;
    jint low;
    jint high; // kTeamCountBound: below teamCount
    // When true, -1 passes besides the range low..high.
    bool noneAllowed;
    // The message saveRecordFault returns when the check fails.
    const char* fault;
};
// A value no check uses as a real bound; it is replaced by teamCount - 1 at check time.
constexpr jint kTeamCountBound = -2;
constexpr RangeCheck kRangeChecks[] = {
    {"userTeam", 0, kTeamCountBound, true, "the user's team is not a team of the database"},
    {"userLeague", 0, 12, true, "the user's league lies outside 0..12"},
    {"userCompetitionSlot", 0, 31, true, "the user's competition slot lies outside -1..31"},
    {"userClubLevel", 0, 31, true, "the user's table place lies outside -1..31"},
    {"historyCount", 0, 99, false, "the career history count lies outside 0..99"},
    {"seasonYearOffset", 0, 49, false, "the history season count lies outside 0..49"},
    {"guideStep", 0, 9, false, "the guide step lies outside 0..9"},
};

// The value unpackRow gives the row's static.
jint scalarInRecord(const runtime::ByteArray& record, const SaveRecordRow& row) {
    // Mirrors unpackRow's reading for the checked rows, which are all shortBE or lowByte: the
    // former sign-extended, the latter the signed byte.
    switch (row.encoding) {
    case E::shortBE:
        return runtime::i2s(getBE(record, row.offset, 2));
    case E::unsignedByte:
        return record[row.offset] & kByteMask;
    default:
        return record[row.offset];
    }
}

} // namespace

std::span<const SaveRecordRow> saveRecordLayout() {
    // kLayout has static storage, so the span stays valid for the life of the program.
    return kLayout;
}

void packSaveRecord() {
    const GameStatics* const s = statics();
    runtime::ByteArray* const record = s->saveRecordBuffer;
    // Nothing is written unless the buffer holds kSaveRecordSize bytes; rows are packed in layout
    // order.
    if (record == nullptr || record->length < kSaveRecordSize) {
        runtime::log("packSaveRecord: the record buffer holds %d of %d bytes; nothing packed",
                     record == nullptr ? 0 : record->length, kSaveRecordSize);
        return;
    }
    for (const SaveRecordRow& row : kLayout) {
        packRow(s, *record, row);
    }
}

void unpackSaveRecord() {
    GameStatics* const s = statics();
    runtime::ByteArray* const record = s->saveRecordBuffer;
    // Nothing is read unless the buffer holds kSaveRecordSize bytes.
    if (record == nullptr || record->length < kSaveRecordSize) {
        runtime::log("unpackSaveRecord: the record buffer holds %d of %d bytes; nothing unpacked",
                     record == nullptr ? 0 : record->length, kSaveRecordSize);
        return;
    }
    for (const SaveRecordRow& row : kLayout) {
        unpackRow(s, *record, row);
    }
    // ratioNumeratorIndex is writtenOnly and keeps its value, while ratioDenominatorIndex restarts
    // at 0 on every load.
    s->ratioDenominatorIndex = 0;
}

// Checks the record passed in rather than saveRecordBuffer, and returns the first failing message.
// Only the userTeam check reads statics (teamCount), so teamCount must be current before this is
// called.
const char* saveRecordFault(const runtime::ByteArray& record) {
    if (record.length < kSaveRecordSize) {
        return "the record is shorter than the saved game";
    }
    // The packing writes the day after the one saved in, so a save never holds 0 (an all-zero
    // record is no save), and nothing past the last month's last day is a day of a season.
    const jint calendar = record[rowNamed("calendar")->offset] & kByteMask;
    // Calendar bytes 1 to 96 pass.
    if (calendar == 0 || calendar - 1 > (kLastMonth << kMonthShift | kDayMask)) {
        return "the date lies outside a season";
    }
    for (const RangeCheck& check : kRangeChecks) {
        const SaveRecordRow* const row = rowNamed(check.row);
        const jint value = scalarInRecord(record, *row);
        const jint high = check.high == kTeamCountBound ? statics()->teamCount - 1 : check.high;
        // Example: a userLeague byte of 0xFF reads as -1 and passes, while a historyCount of -1
        // fails.
        if (!(check.noneAllowed && value == -1) && (value < check.low || value > high)) {
            return check.fault;
        }
    }
    // nullptr means every check passed.
    return nullptr;
}

} // namespace game::season
