// The players' development (see PlayerDevelopment.h).
#include "game/screens/info/career/PlayerDevelopment.h"

#include <algorithm>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/season/PlayerComparison.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ResourcePack.h"
#include "game/sprites/SpriteLoading.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"

namespace game::info {

namespace {

// The player's grade sits in the low nibble of the status byte.
constexpr jint kGradeMask = 0x0F;
constexpr jint kLowestLoweredGrade = 2;

// developmentTable, read on first use; null when the pack cannot give it (the reader's
// exception, or the short pack's, is left raised).
runtime::ByteArray* developmentTable() {
    GameStatics* const s = statics();
    // The table is cached after its first load, so the pack is opened only once.
    if (s->developmentTable != nullptr) {
        return s->developmentTable;
    }
    sprites::openPack(runtime::getConstantString(club::kDatabasePackConstant));
    // When opening fails, the null result tells updatePlayerPotential to change nothing, and the
    // exception is left pending for the caller.
    if (runtime::getPendingException() != nullptr) {
        return nullptr;
    }
    if (s->packEntryCount <= club::kDevelopmentEntry) {
        sprites::raisePackError(sprites::kPackEntryMissingMessage, "%d entries hold no development table",
                                s->packEntryCount);
        return nullptr;
    }
    s->developmentTable = sprites::readPackEntryBytes(club::kDevelopmentEntry);
    sprites::closePack();
    return s->developmentTable;
}

} // namespace

jint getPlayerDevelopmentClass(const jint player) {
    // For example, a skill mean of 73 gives class 3, and a mean of 120 would give 6, which is
    // capped to 5.
    return std::min(kLastDevelopmentClass, season::getPlayerSkillMean(player) / kDevelopmentClassSpan);
}

void updatePlayerPotential(const jint player) {
    if (developmentTable() == nullptr) {
        return;
    }
    // Ages outside the table are held to its edges: age 14 reads column 0, and age 45 reads the
    // same column as age 40.
    const jint age = std::clamp(club::getPlayerAge(player), club::kDevelopmentFirstAge, kLastDevelopmentAge);
    // The table is laid out as one row per class and one column per age. For example, class 3, a
    // stride of 25 and age 22 give index 3 × 25 + 6 = 81.
    const jint index =
        getPlayerDevelopmentClass(player) * statics()->developmentStride + (age - club::kDevelopmentFirstAge);
    if (!statics()->developmentTable->inBounds(index)) {
        runtime::log("updatePlayerPotential: the development table has no step %d (%d bytes)", index,
                     statics()->developmentTable->length);
        return;
    }
    const jint step = (*statics()->developmentTable)[index];
    // The byte is read as signed so that it adds correctly to the signed step.
    const jint before = static_cast<runtime::jbyte>(club::playerByte(player, club::player::kMorale));
    // Held within the rating's range: a remainder would turn 98 + 5 into 3.
    const jint after = std::clamp(before + step, 0, kPotentialLimit);
    season::setPlayerRecordByte(player, after, club::player::kMorale, 0);
    const jint status = club::playerByte(player, club::player::kStatus);
    // The grade drops only when potential fell. Since the grade is at least 2, subtracting 1 from
    // the whole byte stays within its low nibble.
    if (after < before && (status & kGradeMask) >= kLowestLoweredGrade) {
        season::setPlayerRecordByte(player, status - 1, club::player::kStatus, 0);
    }
}

} // namespace game::info
