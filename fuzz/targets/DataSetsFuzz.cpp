// Fuzz target "data_sets": a data set's store as a damaged disk or an older build could leave it.
// Byte 0 picks the data set, byte 1 the state of its store (record 1 holds the rest of the input;
// record 1 was handed out and is gone; no store; or record 2 holds the input and record 1 is
// gone); the rest is the record's bytes.
//
// The data set is loaded as a start loads it, saved, and loaded again. Afterwards the store lists
// record 1, and only besides the record 2 it was given: a store that lost record 1 gets it back
// instead of one more unread record at every start.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <vector>

#include "fuzz/FuzzRuntime.h"
#include "game/core/GameStatics.h"
#include "game/resources/DataSets.h"
#include "platform/RecordDatabase.h"
#include "profile/Files.h"
#include "profile/RecordStore.h"
#include "runtime/Arrays.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/String.h"
#include "runtime/Vector.h"

namespace fuzz_data_sets {
namespace {

using runtime::jint;

struct DataSet {
    bool (*persist)(runtime::jboolean save);
    runtime::String* (*storeName)();
};

runtime::String* constantName(const jint n) {
    return runtime::getConstantString(n);
}

const DataSet kDataSets[] = {
    {&game::resources::persistThreeStatics, [] { return game::statics()->threeStaticsStoreName.get(); }},
    {&game::resources::persistEightByteTable, [] { return constantName(83); }},
    {&game::resources::persistSetupRecord, [] { return constantName(156); }},
    {[](runtime::jboolean save) { return game::resources::persistManagerProfile(save, 0); },
     [] { return constantName(180); }},
    {&game::resources::persistInbox, [] { return game::statics()->inboxStoreName.get(); }},
    {&game::resources::persistTeamByteTable, [] { return constantName(179); }},
    {&game::resources::persistStateRecord, [] { return constantName(178); }},
    {&game::resources::persistCompositeRecord, [] { return constantName(155); }},
    {&game::resources::persistTable1110, [] { return game::statics()->table1110StoreName.get(); }},
    {&game::resources::persistThreeByteTable, [] { return constantName(80); }},
};

enum StoreState { kWhole, kRecordLost, kMissing, kOtherRecord, kStoreStates };

void fuzzDataSets(const std::uint8_t* data, const std::size_t size) {
    std::error_code ignored;
    platform::closeRecordDatabases();
    std::filesystem::remove_all(std::filesystem::path(fuzzing::programsFolder()) / "Brenvale", ignored);
    if (size < 2) {
        return;
    }
    game::GameStatics* s = game::statics();
    if (s->inboxStoreName == nullptr) {
        s->inboxStoreName = runtime::newStringFromCString("fzinbox");
    }
    s->inboxRing = fuzzing::freshMessageArray(s->inboxRing);
    s->inboxPool = fuzzing::freshMessageArray(s->inboxPool);
    const DataSet& set = kDataSets[data[0] % std::size(kDataSets)];
    const jint state = data[1] % kStoreStates;
    runtime::String* name = set.storeName();
    std::filesystem::create_directories(std::filesystem::path(fuzzing::programsFolder()) / "Brenvale" /
                                        "Tarnwick");
    const std::string path = profile::narrowPath(profile::RecordStore::indexPathFor(name, nullptr, nullptr));
    if (state != kMissing) {
        platform::createStore(path);
        platform::setStoreLastId(path, state == kOtherRecord ? 2 : 1);
    }
    if (state == kWhole || state == kOtherRecord) {
        platform::writeRecord(path, state == kWhole ? 1 : 2, data + 2, static_cast<std::int64_t>(size - 2));
    }

    set.persist(0);
    runtime::catchException(runtime::kException);
    set.persist(1);
    runtime::catchException(runtime::kException);
    set.persist(0);
    runtime::catchException(runtime::kException);

    profile::RecordStore* store = profile::RecordStore::openRecordStore(name, 0);
    if (runtime::getPendingException() != nullptr || store == nullptr || store->contains(1) == 0) {
        fuzzing::fail("data set %d (store state %d): its store lists no record 1", data[0], state);
    }
    const jint expected = state == kOtherRecord ? 2 : 1;
    if (store->recordIds->size() != expected) {
        fuzzing::fail("data set %d (store state %d): %d records", data[0], state, store->recordIds->size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    return fuzzing::runGameInput(data, size, &fuzzDataSets);
}

} // namespace fuzz_data_sets
