// Record stores, tables, vectors, strings, buffers, exceptions and fonts used while every
// allocation collects and compacts, with the constant pool read from the sample archive: no
// routine may keep an object or element pointer that a collection frees or moves.
#include <gtest/gtest.h>

#include <string>

#include "game/resources/ArchiveResource.h"
#include "headless/TemporaryRoot.h"
#include "profile/RecordStore.h"
#include "profile/Resources.h"
#include "runtime/Arrays.h"
#include "runtime/Collector.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Font.h"
#include "runtime/Hashtable.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/NumberWrappers.h"
#include "runtime/StreamsByteArray.h"
#include "runtime/StreamsData.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"
#include "runtime/Vector.h"
#include "tests/game/support/GameTestStatics.h"
#include "tests/runtime/CollectorTestSupport.h"
#include "tests/support/RuntimeValues.h"
#include "tools/SampleData.h"

namespace profile {
namespace {

using namespace runtime;

// Checks that the library routines survive stress mode, in which allocations collect and compact.
// SetUp writes the sample archive into a temporary root. It then installs the archive and resource
// openers and loads the constant pool from the application's static class. Each test turns stress
// on and keeps its long-lived objects reachable through the statics fields first and second, so
// they stay alive while later calls allocate. TearDown turns stress off and removes both openers
// before the base fixture tears down.
class LibraryUnderCollectionTest : public gctest::CollectedRuntimeTest {
protected:
    void installHooks() override { game::testing::installGameTestSetUp(); }
    void SetUp() override {
        CollectedRuntimeTest::SetUp();
        // The archive has to be on disk before the openers are installed and the constant pool is
        // loaded from it.
        root.write("Brenvale/Tarnwick/data.bar", tools::buildArchive(tools::sampleEntries()));
        game::resources::installArchiveOpener();
        installResourceOpener();
        loadConstantPool(application.getStaticClass());
    }
    void TearDown() override {
        // Stress is switched off here as well, because a failed ASSERT returns before a test
        // reaches its own setGcStress(false).
        setGcStress(false);
        setArchiveOpener(nullptr);
        setResourceOpener(nullptr);
        CollectedRuntimeTest::TearDown();
    }
    // The fields first and second of this statics object act as roots in the tests below.
    game::testing::GameTestStatics* statics() {
        return static_cast<game::testing::GameTestStatics*>(application.getStaticClass());
    }
    testing_support::TemporaryRoot root;
};

TEST_F(LibraryUnderCollectionTest, RecordStoreKeepsItsRecords) {
    setGcStress(true);
    String* name = newStringFromCString("explore");
    RecordStore* store = RecordStore::openRecordStore(name, 1);
    // Rooting the store in a static field keeps it alive and tracked while each addRecord
    // allocates and collects.
    statics()->first = store;
    for (int i = 0; i < 12; ++i) {
        ByteArray* data = newByteArray(40 + i);
        (*data)[0] = static_cast<jbyte>(i);
        // Record ids start at 1, so the record from step i gets id i + 1. For example, id 5 comes
        // from i = 4: it is 44 bytes long and its first byte is 4.
        EXPECT_EQ(store->addRecord(data, 0, data->length), i + 1);
    }
    // After deleting id 3, 11 of the 12 records remain. Id 4 is replaced by 100 bytes, and id 5
    // stays untouched.
    store->deleteRecord(3);
    store->setRecord(4, newByteArray(100), 0, 100);
    EXPECT_GT(store->getSize(), 0);
    store->closeRecordStore();
    // The reopened store must show the deletion and the replacement made before closing.
    RecordStore* again = RecordStore::openRecordStore(newStringFromCString("explore"), 0);
    statics()->second = again;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->recordIds->size(), 11);
    ByteArray* buffer = newByteArray(200);
    // Record 5 still holds the 40 + 4 bytes written for i = 4.
    EXPECT_EQ(again->getRecord(5, buffer, 0), 44);
    EXPECT_EQ((*buffer)[0], 4);
    setGcStress(false);
}

TEST_F(LibraryUnderCollectionTest, TablesVectorsAndEnumerationsKeepTheirElements) {
    setGcStress(true);
    // A capacity of 1 makes the 40 puts grow the table repeatedly under stress.
    auto* table = newObject<java_util_Hashtable>(1);
    statics()->first = table;
    for (int i = 0; i < 40; ++i) {
        // The buffer starts with a capacity of 4, so appending the long prefix forces it to grow
        // while the key is being built.
        StringBuffer* key = newStringBuffer(4);
        key->append(newStringFromCString("key-long-enough-to-leave-the-object-"));
        key->appendInt(i);
        table->put(key->toString(), newObject<java_lang_Integer>(i));
    }
    String* text = table->toString();
    // Each key alone is more than 36 characters, so 40 entries easily exceed 400.
    EXPECT_GT(text->length(), 40 * 10);
    auto* vector = newObject<java_util_Vector>(0, 0);
    statics()->second = vector;
    for (int i = 0; i < 40; ++i) {
        vector->addElement(String::valueOfInt(i * 1000003)->toUpperCase());
    }
    vector->removeElementAt(3);
    EXPECT_EQ(vector->size(), 39);
    // From here on, the enumerator is reachable only through the interface pointer view.
    java_util_Hashtable_HashtableEnumerator* keys = table->keys();
    java_util_Enumeration* view = keys;
    keys = nullptr;
    int seen = 0;
    while (view->hasMoreElements() != 0) {
        // This unrooted string is garbage. Allocating it triggers a collection between
        // hasMoreElements and nextElement, and the enumeration must still yield all 40 keys.
        newStringFromCString("garbage string that is long enough");
        EXPECT_NE(view->nextElement(), nullptr);
        ++seen;
    }
    EXPECT_EQ(seen, 40);
    setGcStress(false);
}

TEST_F(LibraryUnderCollectionTest, StringsBuffersArraysAndExceptionsComeOutWhole) {
    setGcStress(true);
    String* s = newStringFromCString("  Hello, a rather long string with Some Letters  ");
    statics()->first = s;
    // Trace: trim gives the 45-character core. Upper-casing then gives "HELLO, A RATHER LONG ...",
    // and replacing L gives "HExxO, A RATHER xONG STRING WITH ...". Characters 2 to 29 of that are
    // the expected text.
    String* t = s->trim()->toLowerCase()->toUpperCase()->replace('L', 'x')->substring(2, 30);
    EXPECT_EQ(testing_support::textOf(t), "xxO, A RATHER xONG STRING WI");
    StringBuffer* b = newStringBuffer(1);
    for (int i = 0; i < 10; ++i) {
        b->append(t);
        b->appendObject(newObject<java_lang_Integer>(i));
        // Each round appends t (28 characters) and one digit, and prepends s (49 characters). That
        // makes 10 × 78 = 780 characters in all.
        b->insertString(0, s);
    }
    String* joined = b->toString();
    EXPECT_EQ(joined->length(), 10 * (t->length() + 1 + s->length()));
    ByteArray* bytes = joined->getBytes();
    String* decoded = newObject<String>();
    // The text is all ASCII, so decoding the bytes as UTF-8 has to give back the same string.
    decoded->initBytes(bytes, 0, bytes->length, newStringFromCString("UTF-8"));
    EXPECT_EQ(decoded->equals(joined), 1);
    CharArray* chars = joined->toCharArray();
    String* back = newObject<String>();
    back->initCharArray(chars);
    EXPECT_EQ(back->equals(joined), 1);
    const jint counts[] = {3, 4, 5};
    // The three counts build a 3 × 4 × 5 int array. Element [2][3] is therefore an int array of
    // length 5.
    ObjectArray* multi = newMultiArray("[[[I", counts, 3);
    EXPECT_EQ(static_cast<IntArray*>((*static_cast<ObjectArray*>((*multi)[2]))[3])->length, 5);
    auto* out = newObject<java_io_ByteArrayOutputStream>();
    auto* data = newObject<java_io_DataOutputStream>(out);
    for (int i = 0; i < 100; ++i) {
        // Each writeInt adds four bytes, so 100 ints give 400 bytes.
        data->writeInt(i);
    }
    EXPECT_EQ(out->toString()->length(), 400);
    throwException(
        newObject<java_lang_IllegalArgumentException>(newStringFromCString("a message long enough")));
    // An allocation after throwing checks that the pending exception and its message survive a
    // collection.
    newStringFromCString("another long enough string");
    EXPECT_EQ(testing_support::textOf(getPendingException()->message), "a message long enough");
    application.pendingException = nullptr;
    javax_microedition_lcdui_Font* font = javax_microedition_lcdui_Font::getFont(0, 0, 8);
    // Asking again with the same arguments, after collections, must return the same font object.
    EXPECT_EQ(javax_microedition_lcdui_Font::getFont(0, 0, 8), font);
    setGcStress(false);
}

} // namespace
} // namespace profile
