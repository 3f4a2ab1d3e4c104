// The two saved competition states as tables of rows (which static, where, how wide, how
// encoded): the 370-byte records of competitionRecords (league, national cup, continental cup)
// and the 302-byte slots of stateRecords302 (the background leagues and national cups). Packing
// and unpacking walk the same table, so the two directions cannot drift. 16-bit values are
// big-endian and unpack as (signed high byte << 8) | unsigned low byte; single bytes unpack
// signed.
#pragma once

#include <span>
#include <variant>

#include "game/core/GameStatics.h"

namespace game::season {

using runtime::jint;

// Bytes of one record of competitionRecords (record k from 1 at (k - 1) x 370) and of one slot
// of stateRecords302 (slot s at s x 302).
inline constexpr jint kCompetitionRecordBytes = 370;
inline constexpr jint kLeagueStateBytes = 302;

enum class StateEncoding {
    signedByte,    // the low 8 bits, read back sign-extended
    flag,          // 1 when set, else 0; read back as set only for 1
    standingsRows, // the 32 standings rows of competitionTable, 8 bytes each
    byteTable,     // width byte entries as they are
    shortTableBE,  // width / 2 entries, 16 bits each
};

using StateField =
    std::variant<runtime::jint GameStatics::*, runtime::jbyte GameStatics::*,
                 runtime::jboolean GameStatics::*, StaticRef<runtime::ByteArray> GameStatics::*,
                 StaticRef<runtime::ShortArray> GameStatics::*,
                 StaticRef<runtime::ObjectArray> GameStatics::*>;

struct StateRecordRow {
    const char* name; // the static's name, for logs and tests
    jint offset;
    jint width; // bytes in the record
    StateEncoding encoding;
    StateField field;
};

// The rows of a 370-byte record in record order, covering it without gap or overlap.
std::span<const StateRecordRow> competitionRecordLayout();
// The rows of a 302-byte slot in record order, covering it without gap or overlap.
std::span<const StateRecordRow> leagueStateLayout();

// Packs the statics into bytes from base on along the rows. Nothing is written, and false is
// returned (logged as who), when the record does not fit bytes or a table of the statics is
// missing or too short.
bool packStateRecord(std::span<const StateRecordRow> layout, runtime::ByteArray* bytes, jint base,
                     const char* who);
// Unpacks the record at base back into the statics; the same checks as packStateRecord, and
// nothing changes when one fails.
bool unpackStateRecord(std::span<const StateRecordRow> layout, const runtime::ByteArray* bytes, jint base,
                       const char* who);

} // namespace game::season
