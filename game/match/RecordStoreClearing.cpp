// clearRecordStore (see RecordStoreClearing.h).
#include "game/match/RecordStoreClearing.h"

#include "profile/RecordStore.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/NumberWrappers.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/Vector.h"

namespace game::match {

void clearRecordStore(runtime::String* const name) {
    profile::RecordStore* const store = profile::RecordStore::openRecordStore(name, 0);
    if (runtime::exceptionPending() || store == nullptr) {
        return;
    }
    // All of the records go, or none.
    profile::RecordStoreTransaction transaction;
    // Walks from the last index down, so a deletion that drops its id from recordIds shifts no
    // index still to be visited; with three ids, i runs 2, 1, 0.
    for (runtime::jint i = store->recordIds->size() - 1; i >= 0; --i) {
        runtime::Object* const element = store->recordIds->elementAt(i);
        // A null or non-Integer entry is logged by its index and skipped, not deleted, and the
        // loop goes on.
        if (element == nullptr || element->classId != runtime::kInteger) {
            runtime::log("clearRecordStore: element %d of the store's ids is no id", i);
            continue;
        }
        store->deleteRecord(static_cast<runtime::java_lang_Integer*>(element)->value);
        // Returning here leaves the transaction uncommitted as it goes out of scope.
        if (runtime::exceptionPending()) {
            return;
        }
    }
    // The store stays, empty; its ids are never handed out again.
    store->writeIndexIfChanged();
    // The commit is skipped when writing the index left an exception pending.
    if (!runtime::exceptionPending()) {
        transaction.commitOrRaise();
    }
}

} // namespace game::match
