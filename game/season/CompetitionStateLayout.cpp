// The two saved competition states' rows, their packing and their unpacking (see
// CompetitionStateLayout.h).
#include "game/season/CompetitionStateLayout.h"

#include <type_traits>

#include "game/core/RecordBytes.h"
#include "game/season/LeagueTables.h"
#include "runtime/Log.h"

namespace game::season {

namespace {

using G = GameStatics;
using E = StateEncoding;

// Each state holds 32 standings rows and 32 bracket bytes, and the competition record also holds
// 32 team shorts.
constexpr jint kSlots = 32;
constexpr jint kRowsBytes = kSlots * standings::kRowBytes;

// Rows run in ascending offset with no gaps; the last row ends at 369 + 1 = 370, which recordBytes
// takes as the record length, so the row ending furthest must stay last.
const StateRecordRow kCompetitionRecord[] = {
    {"competitionRound", 0, 1, E::signedByte, &G::competitionRound},
    {"userCompetitionSlot", 1, 1, E::signedByte, &G::userCompetitionSlot},
    {"competitionSize", 2, 1, E::signedByte, &G::competitionSize},
    {"cupSecondLeg", 3, 1, E::flag, &G::cupSecondLeg},
    {"competitionTable", 4, kRowsBytes, E::standingsRows, &G::competitionTable},
    {"cupBracket", 260, kSlots, E::byteTable, &G::cupBracket},
    {"competitionTeams", 292, 2 * kSlots, E::shortTableBE, &G::competitionTeams},
    {"competitionValueA", 356, 1, E::signedByte, &G::competitionValueA},
    {"competitionValueB", 357, 1, E::signedByte, &G::competitionValueB},
    {"competitionValueC", 358, 1, E::signedByte, &G::competitionValueC},
    {"competitionShorts5", 359, 10, E::shortTableBE, &G::competitionShorts5},
    {"competitionTail", 369, 1, E::signedByte, &G::competitionTail},
};

// The league state has its own order; its last row, cupBracket, ends at 270 + 32 = 302 bytes.
const StateRecordRow kLeagueState[] = {
    {"competitionRound", 0, 1, E::signedByte, &G::competitionRound},
    {"backgroundPosition", 1, 1, E::signedByte, &G::backgroundPosition},
    {"competitionIntA", 2, 1, E::signedByte, &G::competitionIntA},
    {"competitionTail", 3, 1, E::signedByte, &G::competitionTail},
    {"competitionShorts5", 4, 10, E::shortTableBE, &G::competitionShorts5},
    {"competitionTable", 14, kRowsBytes, E::standingsRows, &G::competitionTable},
    {"cupBracket", 270, kSlots, E::byteTable, &G::cupBracket},
};

// The row's table, or null for a scalar row.
runtime::Array* tableOf(GameStatics* const s, const StateField& field) {
    // std::visit picks the member-pointer alternative, so array members yield the held array
    // through get() and scalar members give null.
    return std::visit(
        [s](const auto& member) -> runtime::Array* {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, StaticRef<runtime::ByteArray> G::*> ||
                          std::is_same_v<M, StaticRef<runtime::ShortArray> G::*> ||
                          std::is_same_v<M, StaticRef<runtime::ObjectArray> G::*>) {
                return (s->*member).get();
            } else {
                return nullptr;
            }
        },
        field);
}

// Row slot of competitionTable, when it holds a whole row.
runtime::ByteArray* rowOf(const runtime::ObjectArray* const table, const jint slot) {
    // A slot whose entry is shorter than kRowBytes counts as missing.
    auto* const row = static_cast<runtime::ByteArray*>((*table)[slot]);
    return core::holds(row, 0, standings::kRowBytes) ? row : nullptr;
}

// Every table the rows name exists and is long enough.
bool tablesReady(std::span<const StateRecordRow> layout, GameStatics* const s, const char* const who) {
    // Every row is checked before anything is copied, so a false result leaves both the statics
    // and the bytes unchanged; scalar rows always pass.
    for (const StateRecordRow& row : layout) {
        const runtime::Array* const table = tableOf(s, row.field);
        bool ready = true;
        switch (row.encoding) {
        case E::standingsRows: {
            const auto* const rows = static_cast<const runtime::ObjectArray*>(table);
            // Needs at least 32 rows, each a full row.
            ready = rows != nullptr && rows->length >= kSlots;
            for (jint slot = 0; ready && slot < kSlots; ++slot) {
                ready = rowOf(rows, slot) != nullptr;
            }
            break;
        }
        case E::byteTable:
            ready = core::holds(table, 0, row.width);
            break;
        case E::shortTableBE:
            // width counts bytes, two per short, so a 64-byte row needs 32 shorts.
            ready = core::holds(table, 0, row.width / 2);
            break;
        default:
            break;
        }
        if (!ready) {
            runtime::log("%s: %s is not set up", who, row.name);
            return false;
        }
    }
    return true;
}

// Widens a scalar member to jint; table members read as 0.
jint scalarOf(const GameStatics* const s, const StateField& field) {
    return std::visit(
        [s](const auto& member) -> jint {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, jint G::*> || std::is_same_v<M, jbyte G::*> ||
                          std::is_same_v<M, jboolean G::*>) {
                return s->*member;
            } else {
                return 0;
            }
        },
        field);
}

// jbyte members keep the low byte, jboolean members become 0 or 1, and table members are ignored.
void setScalar(GameStatics* const s, const StateField& field, const jint value) {
    std::visit(
        [s, value](const auto& member) {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, jint G::*>) {
                s->*member = value;
            } else if constexpr (std::is_same_v<M, jbyte G::*>) {
                s->*member = static_cast<jbyte>(value);
            } else if constexpr (std::is_same_v<M, jboolean G::*>) {
                s->*member = value != 0 ? 1 : 0;
            }
        },
        field);
}

void packRow(GameStatics* const s, const StateRecordRow& row, runtime::ByteArray& bytes, const jint at) {
    switch (row.encoding) {
    case E::signedByte:
        // Only the low 8 bits of the value are stored.
        bytes[at] = static_cast<jbyte>(scalarOf(s, row.field));
        break;
    case E::flag:
        // Any nonzero flag packs as 1.
        bytes[at] = scalarOf(s, row.field) != 0 ? 1 : 0;
        break;
    case E::standingsRows: {
        const auto* const rows = static_cast<const runtime::ObjectArray*>(tableOf(s, row.field));
        for (jint slot = 0; slot < kSlots; ++slot) {
            const runtime::ByteArray* const entry = rowOf(rows, slot);
            for (jint k = 0; k < standings::kRowBytes; ++k) {
                // Row slot takes kRowBytes bytes from at + slot x kRowBytes, with rows in slot
                // order.
                bytes[at + slot * standings::kRowBytes + k] = (*entry)[k];
            }
        }
        break;
    }
    case E::byteTable: {
        const auto* const table = static_cast<const runtime::ByteArray*>(tableOf(s, row.field));
        for (jint i = 0; i < row.width; ++i) {
            bytes[at + i] = (*table)[i];
        }
        break;
    }
    case E::shortTableBE: {
        const auto* const table = static_cast<const runtime::ShortArray*>(tableOf(s, row.field));
        for (jint i = 0; i < row.width / 2; ++i) {
            // High byte first: 300 packs as 1, 44.
            bytes[at + 2 * i] = static_cast<jbyte>((*table)[i] >> 8);
            bytes[at + 2 * i + 1] = static_cast<jbyte>((*table)[i]);
        }
        break;
    }
    }
}

void unpackRow(GameStatics* const s, const StateRecordRow& row, const runtime::ByteArray& bytes,
               const jint at) {
    switch (row.encoding) {
    case E::signedByte:
        // The byte is sign-extended, so a stored 0xC8 reads back as -56.
        setScalar(s, row.field, bytes[at]);
        break;
    case E::flag:
        // Only a byte of exactly 1 reads as set; packRow writes 1 or 0, so a packed flag
        // round-trips.
        setScalar(s, row.field, bytes[at] == 1 ? 1 : 0);
        break;
    case E::standingsRows: {
        const auto* const rows = static_cast<const runtime::ObjectArray*>(tableOf(s, row.field));
        for (jint slot = 0; slot < kSlots; ++slot) {
            runtime::ByteArray* const entry = rowOf(rows, slot);
            for (jint k = 0; k < standings::kRowBytes; ++k) {
                (*entry)[k] = bytes[at + slot * standings::kRowBytes + k];
            }
        }
        break;
    }
    case E::byteTable: {
        auto* const table = static_cast<runtime::ByteArray*>(tableOf(s, row.field));
        for (jint i = 0; i < row.width; ++i) {
            (*table)[i] = bytes[at + i];
        }
        break;
    }
    case E::shortTableBE: {
        auto* const table = static_cast<runtime::ShortArray*>(tableOf(s, row.field));
        for (jint i = 0; i < row.width / 2; ++i) {
            (*table)[i] = static_cast<jshort>(core::readShortBE(&bytes, at + 2 * i));
        }
        break;
    }
    }
}

jint recordBytes(std::span<const StateRecordRow> layout) {
    // The length is the end of the last row: 370 for the competition record and 302 for the league
    // state.
    const StateRecordRow& last = layout.back();
    return last.offset + last.width;
}

} // namespace

std::span<const StateRecordRow> competitionRecordLayout() {
    return kCompetitionRecord;
}

std::span<const StateRecordRow> leagueStateLayout() {
    return kLeagueState;
}

// Writes the record at bytes[base ..]; room and tables are both checked before the first byte is
// written, so a false result means nothing changed.
bool packStateRecord(std::span<const StateRecordRow> layout, runtime::ByteArray* const bytes, const jint base,
                     const char* const who) {
    GameStatics* const s = statics();
    if (!core::holds(bytes, base, recordBytes(layout))) {
        runtime::log("%s: no room for the record at byte %d", who, base);
        return false;
    }
    if (!tablesReady(layout, s, who)) {
        return false;
    }
    for (const StateRecordRow& row : layout) {
        packRow(s, row, *bytes, base + row.offset);
    }
    return true;
}

// Reads the record at bytes[base ..] into the statics; the same two checks run first, so a short
// byte array or an unprepared table leaves every static as it was.
bool unpackStateRecord(std::span<const StateRecordRow> layout, const runtime::ByteArray* const bytes,
                       const jint base, const char* const who) {
    GameStatics* const s = statics();
    if (!core::holds(bytes, base, recordBytes(layout))) {
        runtime::log("%s: the record at byte %d is not stored", who, base);
        return false;
    }
    if (!tablesReady(layout, s, who)) {
        return false;
    }
    for (const StateRecordRow& row : layout) {
        unpackRow(s, row, *bytes, base + row.offset);
    }
    return true;
}

} // namespace game::season
