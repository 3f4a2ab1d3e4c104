// Record stores on the record database: opening, the store's row, raw record rows, the record
// operations and the transaction scope.
#include "profile/RecordStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RecordDatabase.h"
#include "runtime/Application.h"
#include "runtime/ClassTable.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/Log.h"
#include "runtime/NumberWrappers.h"
#include "runtime/ObjectManager.h"
#include "runtime/StaticClass.h"
#include "runtime/StreamsData.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"
#include "runtime/System.h"
#include "runtime/Vector.h"

namespace profile {

using runtime::catchException;
using runtime::java_lang_Integer;
using runtime::java_util_Vector;
using runtime::jboolean;
using runtime::newObject;
using runtime::Object;

namespace {

// Constant strings of the store's paths and messages.
constexpr jint kStoreFullText = 71;
// Numbers of constant strings fetched with runtime::getConstantString, used as the path parts and
// exception messages below.
constexpr jint kPathSeparatorText = 72; // "\"
constexpr jint kStorePrefixText = 73;   // "rms_"
constexpr jint kFileEndingText = 74;    // ".rms"
constexpr jint kIndexNotWrittenText = 75;
constexpr jint kRecordIdPrefixText = 76; // between the index path and a record id

// Initial capacity of the buffer that indexPathFor builds a path in.
constexpr jint kPathCapacity = 16;
// Initial capacity and increment of each store's id vector and of the shared vector of changed
// stores.
constexpr jint kIdVectorCapacity = 10;
constexpr jint kIdVectorIncrement = 0;

// Characters a file name cannot hold on the handset.
constexpr char16_t kReplacedCharacters[] = u"/:*?<>|";

// Builds an Exception carrying message and hands it to the runtime to throw; every caller here
// returns straight after, because control comes back to it.
template <typename Exception> void raise(String* message) {
    runtime::throwException(newObject<Exception>(message));
}

// The exception's message is the id in decimal.
void raiseInvalidRecordId(const jint recordId) {
    raise<runtime::javax_microedition_rms_InvalidRecordIDException>(String::valueOfInt(recordId));
}

// Reported whenever a write, a delete or a commit of the store's row fails.
void raiseIndexNotWritten() {
    raise<runtime::javax_microedition_rms_RecordStoreException>(
        runtime::getConstantString(kIndexNotWrittenText));
}

// Every element of recordIds is a java_lang_Integer: adopt, addRecord and restoreRecord are the
// only places that add to it.
jint idAt(java_util_Vector* ids, const jint i) {
    return static_cast<java_lang_Integer*>(ids->elementAt(i))->value;
}

// Puts element back at index of the vector, moving the later elements up by one.
void insertAt(java_util_Vector* vector, Object* element, const jint index) {
    // Growing the vector by one first makes room; the element put at the end is then overwritten
    // by the shift. Example: [5,7,9] with 3 at index 0 becomes [5,7,9,3], moved = 4 - 1 - 0 = 3,
    // the copy gives [5,5,7,9], and the store gives [3,5,7,9].
    vector->addElement(element);
    const jint moved = vector->elementCount - 1 - index;
    if (moved > 0) {
        runtime::System::arraycopy(vector->elementData, index, vector->elementData, index + 1, moved);
    }
    vector->setElementAt(element, index);
}

// The path as the database layer takes it.
std::string pathText(String* const path) {
    // The record database keys stores and records by this narrowed form of the index path.
    return narrowPath(path);
}

} // namespace

javax_microedition_rms_RecordStore::javax_microedition_rms_RecordStore(String* const indexPath,
                                                                       const jboolean exists, const jint id)
    : Object(id) {
    // The reference fields are registered with the runtime before path and recordIds are set.
    runtime::registerRefFields(this, &path, &recordIds);
    path = indexPath;
    recordIds = newObject<java_util_Vector>(kIdVectorCapacity, kIdVectorIncrement);
    open = 1;
    nextRecordId = 0;
    // The rollback count is taken before the listing is read, so refresh rereads after any later
    // rollback.
    listedAt = platform::recordRollbacks();
    // indexCurrent is true only when an existing store's listing was read; a new store has no row
    // until writeRow.
    indexCurrent = exists != 0 && reload();
}

// Takes a listing already read by openRecordStoreFor; a null listing gives an empty store whose
// row is not yet written.
javax_microedition_rms_RecordStore::javax_microedition_rms_RecordStore(
    String* const indexPath, const platform::StoreListing* const listing, const jint id)
    : Object(id) {
    runtime::registerRefFields(this, &path, &recordIds);
    path = indexPath;
    recordIds = newObject<java_util_Vector>(kIdVectorCapacity, kIdVectorIncrement);
    open = 1;
    nextRecordId = 0;
    listedAt = platform::recordRollbacks();
    indexCurrent = adopt(listing);
}

// Rereads the ids and counter from the database; false, leaving the store empty, when no listing
// is found.
bool javax_microedition_rms_RecordStore::reload() {
    listedAt = platform::recordRollbacks();
    const std::optional<platform::StoreListing> listing = platform::readStoreListing(pathText(path));
    return adopt(listing ? &*listing : nullptr);
}

// Replaces the in-memory ids and counter with the listing's. Example: lastId 3 and ids {2, 5} give
// nextRecordId 5; lastId -4 and no ids give 0.
bool javax_microedition_rms_RecordStore::adopt(const platform::StoreListing* const listing) {
    recordIds->removeAllElements();
    nextRecordId = 0;
    if (listing == nullptr) {
        return false;
    }
    nextRecordId = listing->lastId;
    for (const std::int32_t recordId : listing->ids) {
        recordIds->addElement(newObject<java_lang_Integer>(recordId));
        // A damaged counter below a listed id would hand that id out again.
        nextRecordId = std::max(nextRecordId, recordId);
    }
    // Ids handed out must stay positive: a damaged negative counter starts again from 0.
    nextRecordId = std::max(nextRecordId, 0);
    return true;
}

// A rollback since the last listing may have undone rows this object lists, so only then is the
// listing read again.
void javax_microedition_rms_RecordStore::refresh() {
    if (listedAt != platform::recordRollbacks()) {
        indexCurrent = reload();
    }
}

String* javax_microedition_rms_RecordStore::indexPathFor(String* const name, String* const vendor,
                                                         String* const suite) {
    // The vendor and suite folders are used only when both are given and neither is one character
    // long; otherwise the store sits directly in the game folder.
    const bool vendorForm =
        vendor != nullptr && suite != nullptr && vendor->length() != 1 && suite->length() != 1;
    runtime::StringBuffer* const text = runtime::newStringBuffer(kPathCapacity);
    String* const separator = runtime::getConstantString(kPathSeparatorText);
    text->append(vendorForm ? getProgramsFolder() : getGameFolder());
    // The folder is this machine's; only what the store adds is made safe for a file name.
    const jint folderLength = text->length();
    text->append(separator);
    if (vendorForm) {
        text->append(vendor);
        text->append(separator);
        text->append(suite);
        text->append(separator);
    }
    text->append(runtime::getConstantString(kStorePrefixText));
    text->append(name);
    text->append(runtime::getConstantString(kFileEndingText));
    // Replacement starts at the separator after the folder. Backslash is not in the set, so the
    // separators that were added stay. Example: name "a:b" with no vendor gives the game folder,
    // then "\", then "rms_a_b.rms".
    for (jint i = folderLength; i < text->length(); ++i) {
        for (const char16_t replaced : kReplacedCharacters) {
            // The character array includes its terminating 0, which is skipped here.
            if (replaced != 0 && text->chars[i] == replaced) {
                text->setCharAt(i, u'_');
            }
        }
    }
    return text->toString();
}

javax_microedition_rms_RecordStore* javax_microedition_rms_RecordStore::openRecordStoreFor(
    String* const name, String* const vendor, String* const suite, const jboolean createIfNecessary) {
    // The same name, vendor and suite always give the same index path, so reopening finds the same
    // store.
    String* const indexPath = indexPathFor(name, vendor, suite);
    bool failed = false;
    // The listing that tells whether the store is there is the one the store starts from: the
    // database is read (and its checksum checked) once an opening, not twice.
    const std::optional<platform::StoreListing> listing = platform::findStore(pathText(indexPath), failed);
    // A database error raises RecordStoreException with the database's own problem text as the
    // message.
    if (failed) {
        raise<runtime::javax_microedition_rms_RecordStoreException>(
            runtime::newStringFromCString(platform::lastRecordProblemText().c_str()));
        return nullptr;
    }
    if (!listing && createIfNecessary == 0) {
        // The missing store's index path is the exception's message.
        raise<runtime::javax_microedition_rms_RecordStoreNotFoundException>(indexPath);
        return nullptr;
    }
    // Creating writes nothing yet: a store opened without a listing gets its row from its first
    // writeRow.
    return newObject<javax_microedition_rms_RecordStore>(indexPath, listing ? &*listing : nullptr);
}

// authmode and writable are accepted but not used.
javax_microedition_rms_RecordStore*
javax_microedition_rms_RecordStore::openRecordStore(String* const name, const jboolean createIfNecessary,
                                                    jint /*authmode*/, jboolean /*writable*/) {
    // The game's stores always live in its own folder, where the installer looks for "rms_".
    return openRecordStoreFor(name, nullptr, nullptr, createIfNecessary);
}

javax_microedition_rms_RecordStore*
javax_microedition_rms_RecordStore::openRecordStore(String* const name, const jboolean createIfNecessary) {
    // Forwards with default mode values, which the four-argument form ignores.
    return openRecordStore(name, createIfNecessary, 0, 1);
}

bool javax_microedition_rms_RecordStore::setDatabaseAside(String* const name) {
    // False for a null name; otherwise the database layer's answer for the store's index path.
    return name != nullptr &&
           platform::setRecordDatabaseAside(pathText(indexPathFor(name, nullptr, nullptr)));
}

namespace {

// The index path of the store called name, as a list of one (none without a name).
std::vector<std::string> indexPathsOf(String* const name) {
    // A null name gives an empty list, so no store is kept.
    if (name == nullptr) {
        return {};
    }
    return {pathText(javax_microedition_rms_RecordStore::indexPathFor(name, nullptr, nullptr))};
}

} // namespace

bool javax_microedition_rms_RecordStore::removeStoresExcept(String* const name, String* const kept) {
    // False for a null name; otherwise the database layer's result for the store's index path,
    // keeping kept's store when kept is given.
    if (name == nullptr) {
        return false;
    }
    const std::vector<std::string> keptPaths = indexPathsOf(kept);
    return platform::removeStoresExcept(pathText(indexPathFor(name, nullptr, nullptr)), keptPaths);
}

bool javax_microedition_rms_RecordStore::holdsStoresBesides(String* const name, String* const kept,
                                                            bool& failed) {
    // failed is reset first, so it stays false when a null name returns early.
    failed = false;
    if (name == nullptr) {
        return false;
    }
    const std::vector<std::string> keptPaths = indexPathsOf(kept);
    return platform::holdsStoresBesides(pathText(indexPathFor(name, nullptr, nullptr)), keptPaths, failed);
}

FileInputStream* javax_microedition_rms_RecordStore::openFileInputStream(String* const filePath) {
    return FileInputStream::open(newObject<File>(filePath));
}

jint javax_microedition_rms_RecordStore::fileExists(String* const filePath) {
    return File::exists(newObject<File>(filePath));
}

// A fixed figure; addRecord refuses any length above it.
jint javax_microedition_rms_RecordStore::getSizeAvailable() {
    return kSizeAvailable;
}

jint javax_microedition_rms_RecordStore::readRecordFile(const jint recordId, ByteArray* const buffer,
                                                        const jint offset) {
    // No buffer, or an offset outside 0 to length, reads nothing and returns 0. An offset equal to
    // the length is accepted and leaves no room.
    if (buffer == nullptr || offset < 0 || offset > buffer->length) {
        return 0;
    }
    // The database layer allocates nothing of the collector's, so the span stays put.
    const std::int64_t size = platform::readRecord(pathText(path), recordId,
                                                   reinterpret_cast<std::uint8_t*>(buffer->data()) + offset,
                                                   buffer->length - offset);
    // -2 is logged as a record too big for the space left; this and every other result of 0 or
    // below return 0.
    if (size == -2) {
        runtime::log("RecordStore: record %d does not fit the buffer at offset %d",
                     static_cast<int>(recordId), static_cast<int>(offset));
    }
    // The count of bytes read into the buffer.
    return size > 0 ? static_cast<jint>(size) : 0;
}

jint javax_microedition_rms_RecordStore::writeRecordFile(const jint recordId, ByteArray* const data,
                                                         const jint offset, const jint length) {
    // A bad range would otherwise put an empty record in the old one's place.
    if (data != nullptr && !runtime::arrayRangeValid(data, offset, length)) {
        runtime::log("RecordStore: record %d not written: bad range %d+%d", static_cast<int>(recordId),
                     static_cast<int>(offset), static_cast<int>(length));
        return 0;
    }
    const std::string key = pathText(path);
    const auto* const bytes =
        data != nullptr ? reinterpret_cast<const std::uint8_t*>(data->data()) + offset : nullptr;
    // Returns 1 when the database stored the record and 0 when it refused.
    if (!platform::writeRecord(key, recordId, bytes, data != nullptr ? length : 0)) {
        runtime::log("RecordStore: record %d not written, the old one is kept", static_cast<int>(recordId));
        return 0;
    }
    return 1;
}

jint javax_microedition_rms_RecordStore::contains(const jint recordId) {
    // A linear search over the listed ids, after rereading the listing when a rollback may have
    // changed it.
    refresh();
    for (jint i = 0; i < recordIds->size(); ++i) {
        if (idAt(recordIds, i) == recordId) {
            return 1;
        }
    }
    return 0;
}

jint javax_microedition_rms_RecordStore::getRecordSize(const jint recordId) {
    // An unlisted id raises InvalidRecordIDException; a listed id with no row is only logged and
    // gives 0.
    if (contains(recordId) == 0) {
        raiseInvalidRecordId(recordId);
        return 0;
    }
    const std::int64_t size = platform::recordSize(pathText(path), recordId);
    if (size < 0) {
        runtime::log("RecordStore: listed record %d has no row", static_cast<int>(recordId));
        return 0;
    }
    // Sizes above the largest jint are reported as that largest value.
    return static_cast<jint>(std::min<std::int64_t>(size, std::numeric_limits<jint>::max()));
}

jint javax_microedition_rms_RecordStore::getSize() {
    jint total = 0;
    for (jint i = 0; i < recordIds->size(); ++i) {
        const jint size = getRecordSize(idAt(recordIds, i));
        // When getRecordSize raised an exception, the whole size is given as 0 instead of a
        // partial sum.
        if (catchException(runtime::kException)) {
            return 0;
        }
        total += size;
    }
    return total;
}

jint javax_microedition_rms_RecordStore::getRecord(const jint recordId, ByteArray* const buffer,
                                                   const jint offset) {
    if (contains(recordId) == 0) {
        raiseInvalidRecordId(recordId);
        return 0;
    }
    // Only listed ids are read; the byte count or 0 comes from readRecordFile.
    return readRecordFile(recordId, buffer, offset);
}

jint javax_microedition_rms_RecordStore::addRecord(ByteArray* const data, const jint offset,
                                                   const jint length) {
    refresh();
    // A length above the fixed available size raises RecordStoreFullException before any id is
    // used.
    if (getSizeAvailable() < length) {
        raise<runtime::javax_microedition_rms_RecordStoreFullException>(
            runtime::getConstantString(kStoreFullText));
        return 0;
    }
    // The last id was handed out: the next would wrap onto ids the store may still list.
    if (nextRecordId == std::numeric_limits<jint>::max()) {
        runtime::log("RecordStore: %s has no record ids left", narrowPath(path).c_str());
        raise<runtime::javax_microedition_rms_RecordStoreFullException>(
            runtime::getConstantString(kStoreFullText));
        return 0;
    }
    // Example: with nextRecordId 4 the record gets id 5, and writeRow(5) stores max(5, 4) = 5 as
    // the last id, since the counter itself is raised only after the commit.
    const jint recordId = nextRecordId + 1;
    // Record and row are written in one transaction, so a failure of either leaves the database as
    // it was.
    RecordStoreTransaction transaction;
    const bool written = writeRecordFile(recordId, data, offset, length) != 0 && writeRow(recordId);
    if (!written || !transaction.commit()) {
        transaction.rollBack();
        raiseIndexNotWritten();
        return 0;
    }
    // The store changes only once the database took the change.
    nextRecordId = recordId;
    recordIds->addElement(newObject<java_lang_Integer>(recordId));
    noteChange();
    return recordId;
}

void javax_microedition_rms_RecordStore::setRecord(const jint recordId, ByteArray* const data,
                                                   const jint offset, const jint length) {
    if (contains(recordId) == 0) {
        raiseInvalidRecordId(recordId);
        return;
    }
    RecordStoreTransaction transaction;
    // The row is written only when the database's copy is out of date; writeRow(0) stores the
    // current counter.
    const bool written =
        writeRecordFile(recordId, data, offset, length) != 0 && (indexCurrent || writeRow(0));
    if (!written || !transaction.commit()) {
        transaction.rollBack();
        raiseIndexNotWritten();
        return;
    }
    indexCurrent = true;
    noteChange();
}

void javax_microedition_rms_RecordStore::deleteRecord(const jint recordId) {
    refresh();
    // The search runs from the last id; an unlisted id returns without any exception or change.
    jint found = recordIds->size() - 1;
    while (found >= 0 && idAt(recordIds, found) != recordId) {
        --found;
    }
    if (found < 0) {
        return;
    }
    RecordStoreTransaction transaction;
    const bool deleted = platform::deleteRecordRow(pathText(path), recordId) && (indexCurrent || writeRow(0));
    if (!deleted || !transaction.commit()) {
        transaction.rollBack();
        raiseIndexNotWritten();
        return;
    }
    recordIds->removeElementAt(found);
    indexCurrent = true;
    noteChange();
}

// Creates the store's row if it is not there and sets its last id. lastId 0 means the current
// counter, so the stored value never falls below nextRecordId.
bool javax_microedition_rms_RecordStore::writeRow(const jint lastId) {
    const std::string key = pathText(path);
    return platform::createStore(key) && platform::setStoreLastId(key, std::max(lastId, nextRecordId));
}

void javax_microedition_rms_RecordStore::noteChange() {
    // A change is noted only while a transaction is still open, that is, when the operation's own
    // transaction was nested in an outer one.
    if (!platform::recordTransactionOpen()) {
        return;
    }
    runtime::StaticClass* const block = runtime::Application::getInstance()->getStaticClass();
    if (block->changedRecordStores == nullptr) {
        block->changedRecordStores = newObject<java_util_Vector>(kIdVectorCapacity, kIdVectorIncrement);
    }
    // Each store is listed once, so endTransaction refreshes it once.
    if (block->changedRecordStores->indexOf(this, 0) < 0) {
        block->changedRecordStores->addElement(this);
    }
}

// A failed write leaves indexCurrent false, so writeIndexIfChanged tries again later.
void javax_microedition_rms_RecordStore::writeIndex() {
    refresh();
    RecordStoreTransaction transaction;
    if (!writeRow(0) || !transaction.commit()) {
        transaction.rollBack();
        indexCurrent = false;
        raiseIndexNotWritten();
        return;
    }
    indexCurrent = true;
    noteChange();
}

void javax_microedition_rms_RecordStore::writeIndexIfChanged() {
    refresh();
    if (!indexCurrent) {
        writeIndex();
    }
}

void javax_microedition_rms_RecordStore::restoreRecord(const jint recordId, ByteArray* const data,
                                                       const jint offset, const jint length) {
    refresh();
    // Only an id already handed out (1 to nextRecordId) that is no longer listed can be restored;
    // any other id raises InvalidRecordIDException.
    if (recordId < 1 || recordId > nextRecordId || contains(recordId) != 0) {
        raiseInvalidRecordId(recordId);
        return;
    }
    RecordStoreTransaction transaction;
    const bool written =
        writeRecordFile(recordId, data, offset, length) != 0 && (indexCurrent || writeRow(0));
    if (!written || !transaction.commit()) {
        transaction.rollBack();
        raiseIndexNotWritten();
        return;
    }
    // The restored id goes to the front of the list, not back to its old place.
    insertAt(recordIds, newObject<java_lang_Integer>(recordId), 0);
    indexCurrent = true;
    noteChange();
}

// Writes the counter, then the number of ids, then each id as an int. Writing stops at the first
// pending exception, and the stream is closed only when everything was written.
void javax_microedition_rms_RecordStore::writeIndexTo(runtime::java_io_DataOutputStream* const out) {
    out->writeInt(nextRecordId);
    if (runtime::getPendingException() != nullptr) {
        return;
    }
    const jint count = recordIds->size();
    out->writeInt(count);
    for (jint i = 0; i < count && runtime::getPendingException() == nullptr; ++i) {
        out->writeInt(idAt(recordIds, i));
    }
    if (runtime::getPendingException() != nullptr) {
        return;
    }
    out->close();
}

void javax_microedition_rms_RecordStore::closeRecordStore() {
    // Closing writes the row again and leaves the open field as it was.
    writeIndex();
}

std::uint64_t recordStoreProblemCount() {
    return platform::recordProblemCount();
}

RecordStoreProblem lastRecordStoreProblem() {
    // Maps the database's problem kinds one to one; Other and any value not listed give Other.
    switch (platform::lastRecordProblem()) {
    case platform::RecordProblem::None:
        return RecordStoreProblem::None;
    case platform::RecordProblem::DiskFull:
        return RecordStoreProblem::DiskFull;
    case platform::RecordProblem::ReadOnly:
        return RecordStoreProblem::ReadOnly;
    case platform::RecordProblem::Damaged:
        return RecordStoreProblem::Damaged;
    case platform::RecordProblem::Busy:
        return RecordStoreProblem::Busy;
    case platform::RecordProblem::Other:
        break;
    }
    return RecordStoreProblem::Other;
}

std::string lastRecordStoreProblemText() {
    return platform::lastRecordProblemText();
}

std::string lastRecordStoreProblemReason() {
    return platform::lastRecordProblemReason();
}

bool lastRecordStoreCommitMetAnError() {
    return platform::lastCommitMetAnError();
}

bool lastRecordStoreProblemIsOneStore() {
    // True when the last problem names a single store rather than the whole database.
    return !platform::lastRecordProblemStore().empty();
}

// Begins a read transaction that the destructor ends, so a scoped object covers the reads in its
// block.
RecordStoreReadTransaction::RecordStoreReadTransaction() {
    platform::beginRecordReadTransaction();
}

RecordStoreReadTransaction::~RecordStoreReadTransaction() {
    platform::endRecordReadTransaction();
}

namespace {

// Ends one level of the transaction; at the outermost end, the stores changed in it read their
// ids again when it rolled back.
bool endTransaction(const bool commit) {
    // The rollback count before ending shows whether this end rolled anything back.
    const std::uint64_t rollbacksBefore = platform::recordRollbacks();
    const bool committed = platform::endRecordTransaction(commit);
    // Inner levels return here and leave the list of changed stores for the outermost end.
    if (platform::recordTransactionOpen()) {
        return committed;
    }
    runtime::StaticClass* const block = runtime::Application::getInstance()->getStaticClass();
    java_util_Vector* const changed = block->changedRecordStores;
    // The list is taken and cleared before the refreshes run, so the next transaction starts with
    // an empty list.
    block->changedRecordStores = nullptr;
    // The stores are refreshed only when the count rose during this end; refresh then sees a count
    // that differs from its listedAt and rereads.
    if (changed != nullptr && platform::recordRollbacks() != rollbacksBefore) {
        for (jint i = 0; i < changed->size(); ++i) {
            static_cast<javax_microedition_rms_RecordStore*>(changed->elementAt(i))->refresh();
        }
    }
    return committed;
}

} // namespace

RecordStoreTransaction::RecordStoreTransaction() {
    platform::beginRecordTransaction();
}

RecordStoreTransaction::~RecordStoreTransaction() {
    // A scope left without commit or rollBack commits when no exception is pending and rolls back
    // otherwise.
    if (!ended) {
        ended = true;
        endTransaction(runtime::getPendingException() == nullptr);
    }
}

bool RecordStoreTransaction::commit() {
    // A transaction ends once; a second commit returns false without ending another level.
    if (ended) {
        return false;
    }
    ended = true;
    return endTransaction(true);
}

bool RecordStoreTransaction::commitOrRaise() {
    // Like commit, but a failure also raises RecordStoreException.
    if (commit()) {
        return true;
    }
    raiseIndexNotWritten();
    return false;
}

void RecordStoreTransaction::rollBack() {
    // Does nothing after commit or an earlier rollBack, so calling it on every failure path is
    // harmless.
    if (ended) {
        return;
    }
    ended = true;
    endTransaction(false);
}

} // namespace profile
