// Fuzz target "saved_game": a saved career's stores as a damaged disk or an older build could
// leave them, read on the sample database. Byte 0 picks what is read:
//   0     the main record (the rest of the input): saveOrLoadGameRecord, whose unpacking
//         (unpackSaveRecord) runs on a record that passes its checks, then a save of it;
//   1..4  the team records, the player records, the 4,608- and the 6,342-byte table (the rest):
//         their persisting routine loads, saves and loads again;
//   5     every store of the career (the rest: 14 framed pieces, in the save's order):
//         saveOrLoadGame(0).
// Afterwards: the main record a save packs passes the load's checks; a whole load that says the
// career cannot be read has written nothing (the database's rows are as they were) and names the
// store; one that reads it gives a career that saves again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzRuntime.h"
#include "game/core/GameStatics.h"
#include "game/resources/DataSets.h"
#include "game/resources/DatabaseTables.h"
#include "game/resources/SavedGame.h"
#include "game/season/SaveRecord.h"
#include "headless/StoreRows.h"
#include "platform/RecordDatabase.h"
#include "profile/Files.h"
#include "profile/RecordStore.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/String.h"
#include "tests/support/RuntimeValues.h"
#include "tools/SampleDatabase.h"

namespace fuzz_saved_game {
namespace {

using runtime::jint;

constexpr std::size_t kStores = 14;

// The stores of a save in its order (as saveOrLoadGame goes through them).
std::vector<std::string> savedStoreNames() {
    game::GameStatics* const s = game::statics();
    const auto text = [](runtime::String* name) { return testing_support::textOf(name); };
    const auto constant = [&](const jint n) { return text(runtime::getConstantString(n)); };
    return {constant(155), constant(178), text(s->gameRecordStoreName),
            constant(179), constant(130), text(s->table1110StoreName),
            constant(144), constant(180), constant(81),
            constant(156), constant(82),  constant(80),
            "fzinbox",     constant(83)};
}

struct Table {
    bool (*persist)(runtime::jboolean save);
    jint storeName;
};
const Table kTables[] = {
    {&game::resources::persistTeamRecords, 81},
    {&game::resources::persistPlayerRecords, 82},
    {&game::resources::persistTable4608, 130},
    {&game::resources::persistTable6342, 144},
};

void fuzzSavedGame(const std::uint8_t* data, const std::size_t size) {
    std::error_code ignored;
    platform::closeRecordDatabases();
    const std::filesystem::path folder =
        std::filesystem::path(fuzzing::programsFolder()) / "Brenvale" / "Tarnwick";
    std::filesystem::remove_all(folder, ignored);
    if (size < 1) {
        return;
    }
    std::filesystem::create_directories(folder);
    // The sample database: the load's checks look the teams and players up in it.
    const std::string pack = testing_support::textOf(runtime::getConstantString(85));
    for (const tools::ArchiveEntry& part : tools::sampleDatabasePackEntries()) {
        fuzzing::serveResource(part.name, part.bytes.data(), part.bytes.size());
    }
    game::resources::loadDatabaseTables();
    runtime::catchException(runtime::kException);
    game::GameStatics* const s = game::statics();
    s->inboxStoreName = runtime::newStringFromCString("fzinbox");
    s->inboxRing = fuzzing::freshMessageArray(s->inboxRing);
    s->inboxPool = fuzzing::freshMessageArray(s->inboxPool);
    const testing_support::StoreRows rows(folder);
    const std::vector<std::uint8_t> rest(data + 1, data + size);
    const jint mode = data[0] % 6;

    if (mode == 0) {
        rows.setRecord(testing_support::textOf(s->gameRecordStoreName), 1, rest);
        game::resources::saveOrLoadGameRecord(0);
        runtime::catchException(runtime::kException);
        game::resources::saveOrLoadGameRecord(1);
        runtime::catchException(runtime::kException);
        const std::vector<std::uint8_t> packed = rows.bytes(testing_support::textOf(s->gameRecordStoreName));
        runtime::ByteArray* const record = fuzzing::byteArrayOf(packed.data(), packed.size());
        if (packed.size() == static_cast<std::size_t>(game::season::kSaveRecordSize) &&
            rest.size() == packed.size() &&
            game::season::saveRecordFault(*fuzzing::byteArrayOf(rest.data(), rest.size())) == nullptr &&
            game::season::saveRecordFault(*record) != nullptr) {
            fuzzing::fail("a main record that loaded saves as one that cannot: %s",
                          game::season::saveRecordFault(*record));
        }
        return;
    }
    if (mode <= 4) {
        const Table& table = kTables[mode - 1];
        rows.setRecord(testing_support::textOf(runtime::getConstantString(table.storeName)), 1, rest);
        for (const runtime::jboolean save : {0, 1, 0}) {
            table.persist(save);
            runtime::catchException(runtime::kException);
        }
        return;
    }
    std::size_t at = 1;
    const std::vector<std::vector<std::uint8_t>> pieces = fuzzing::framedPieces(data, size, at, kStores);
    const std::vector<std::string> names = savedStoreNames();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        rows.setRecord(names[i], 1, pieces[i]);
    }
    const std::uint64_t before = rows.hash();
    if (!game::resources::saveOrLoadGame(0)) {
        runtime::catchException(runtime::kException);
        if (rows.hash() != before) {
            fuzzing::fail("a load that could not read the career changed its stores");
        }
        if (game::resources::lastSaveProblem().empty()) {
            fuzzing::fail("a load that could not read the career names no store");
        }
        return;
    }
    runtime::catchException(runtime::kException);
    if (!game::resources::saveOrLoadGame(1)) {
        fuzzing::fail("a career that loaded does not save again");
    }
    runtime::catchException(runtime::kException);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    return fuzzing::runGameInput(data, size, &fuzzSavedGame);
}

} // namespace fuzz_saved_game
