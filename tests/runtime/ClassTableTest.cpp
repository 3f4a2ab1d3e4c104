// The class table: names, ids and superclasses, the subclass test, reference-field registration.
#include "runtime/ClassTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "runtime/StaticClass.h"
#include "tests/runtime/BareApplication.h"
#include "tests/runtime/LogCapture.h"

namespace runtime {
namespace {

// Each test gets a fresh fixture, so the damage done to the block by the superclass cases and the
// lists registered by the field cases never reach another test. Members initialise in declaration
// order: bare is built first, then block binds to the block it made, so swapping the two would
// dereference bare.block before it exists.
class ClassTableTest : public ::testing::Test {
protected:
    BareApplication bare;
    StaticClass& block = *bare.block;
};

// A fresh block has every record named, indexed by its own id and with no reference fields
// registered yet. The set collapses duplicates, so its size equals kClassCount only if all names
// differ.
TEST_F(ClassTableTest, EveryRecordCarriesItsIndexAndADistinctName) {
    std::set<std::string> names;
    for (jint id = 0; id < kClassCount; ++id) {
        const ClassRecord& record = block.classes[id];
        ASSERT_NE(record.name, nullptr) << id;
        EXPECT_EQ(record.classId, id);
        EXPECT_GT(std::strlen(record.name), 0u) << id;
        names.insert(record.name);
        EXPECT_EQ(record.refOffsets, nullptr);
        EXPECT_EQ(record.refCount, 0);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kClassCount));
}

TEST_F(ClassTableTest, NamesFollowTheIdOrder) {
    const struct {
        jint id;
        const char* name;
    } cases[] = {
        {kObject, "Object"},
        {kString, "String"},
        {kObjectArray, "ObjectArray"},
        {kDoubleArray, "DoubleArray"},
        {kAudioClip, "com_samsung_util_AudioClip"},
        {kEOFException, "java_io_EOFException"},
        {kRunnable, "java_lang_Runnable"},
        {kThrowable, "java_lang_Throwable"},
        {kHashtableEntryInner, "java_util_Hashtable_Entry"},
        {kHashtableEnumerator, "java_util_Hashtable_HashtableEnumerator"},
        {kVector, "java_util_Vector"},
        {kCanvas, "javax_microedition_lcdui_Canvas"},
        {kMIDlet, "javax_microedition_midlet_MIDlet"},
        {kRecordStoreNotOpenException, "javax_microedition_rms_RecordStoreNotOpenException"},
        {kActor, "Actor"},
        {kASprite, "ASprite"},
        {kASpriteInstance, "ASpriteInstance"},
        {kCPlayer, "CPlayer"},
        {kCState, "CState"},
        {kCTeam, "CTeam"},
        {kDBG_CLASS, "DBG_CLASS"},
        {kDevice, "Device"},
        {kQuorlin, "Quorlin"},
        {kIGP, "IGP"},
    };
    // EXPECT_STREQ compares the characters, not the pointers, so a record may point at any copy of
    // its name.
    for (const auto& c : cases) {
        EXPECT_STREQ(block.classes[c.id].name, c.name) << c.id;
    }
}

// Each family gives the superclass of the classes listed with it; any class listed nowhere is
// expected to extend Object directly.
TEST_F(ClassTableTest, SuperclassesFormTheLibraryHierarchy) {
    const struct {
        jint superClass;
        std::vector<jint> classes;
    } families[] = {
        {kThrowable, {kError, kException}},
        {kException,
         {kIOException, kClassNotFoundException, kInterruptedException, kRuntimeException, kMediaException,
          kRecordStoreException}},
        {kRuntimeException,
         {kArithmeticException, kArrayStoreException, kIllegalArgumentException, kIllegalStateException,
          kIndexOutOfBoundsException, kNullPointerException, kEmptyStackException, kNoSuchElementException}},
        {kIndexOutOfBoundsException, {kArrayIndexOutOfBoundsException}},
        {kIOException, {kEOFException, kUTFDataFormatException, kConnectionNotFoundException}},
        {kRecordStoreException,
         {kInvalidRecordIDException, kRecordStoreFullException, kRecordStoreNotFoundException,
          kRecordStoreNotOpenException}},
        {kInputStream, {kByteArrayInputStream, kDataInputStream, kResourceInputStream}},
        {kOutputStream, {kByteArrayOutputStream, kConsoleOutputStream, kDataOutputStream, kPrintStream}},
        {kCalendar, {kCalendarImpl}},
        {kTimeZone, {kTimeZoneImpl}},
        {kVector, {kStack}},
        {kDisplayable, {kCanvas}},
        {kCanvas, {kGameCanvas, kDevice}},
        {kDevice, {kCState}},
        {kActor, {kCPlayer}},
        {kMIDlet, {kQuorlin}},
    };
    // Every entry starts at kObject and only listed classes are overwritten: kStack becomes
    // kVector, while kString keeps kObject.
    std::vector<jint> expected(kClassCount, kObject);
    // Object is the root of the chain, so its superclass is kNoClass rather than an id.
    expected[kObject] = kNoClass;
    for (const auto& family : families) {
        for (const jint id : family.classes) {
            expected[id] = family.superClass;
        }
    }
    for (jint id = 0; id < kClassCount; ++id) {
        EXPECT_EQ(block.classes[id].superClassId, expected[id]) << block.classes[id].name;
    }
}

TEST_F(ClassTableTest, RecordsAreFoundByIdOnly) {
    EXPECT_EQ(getClassRecord(kIGP), &block.classes[kIGP]);
    // Rejected ids: one below the table, one past its end, kNoClass, and kNoClass as it reads back
    // after passing through a jshort, so the id is refused in either width.
    for (const jint id : {-1, kClassCount, kNoClass, static_cast<jint>(static_cast<jshort>(kNoClass))}) {
        EXPECT_EQ(getClassRecord(id), nullptr) << id;
    }
    EXPECT_EQ(getClassRecordOf(nullptr), nullptr);
}

// No fixture, so no block of its own. getClassRecord reaches the table through the running
// Application; with none it answers null. The previous instance is put back so later tests still
// find theirs.
TEST(ClassTableWithoutApplication, HasNoRecords) {
    Application* previous = Application::getInstance();
    Application::setInstance(nullptr);
    EXPECT_EQ(getClassRecord(kObject), nullptr);
    Application::setInstance(previous);
}

// The answer is 1 when target is the class itself or any class on its superclass chain, for
// example EOFException, IOException, Exception, Throwable, Object. Only superclasses are followed,
// so Device to Runnable answers 0, and a parent never counts as its child's subclass.
TEST_F(ClassTableTest, SubclassTestFollowsTheChain) {
    const struct {
        jint classId, target, expected;
    } cases[] = {
        {kEOFException, kEOFException, 1},
        {kEOFException, kIOException, 1},
        {kEOFException, kException, 1},
        {kEOFException, kThrowable, 1},
        {kEOFException, kObject, 1},
        {kEOFException, kRuntimeException, 0},
        {kIOException, kEOFException, 0},
        {kArrayIndexOutOfBoundsException, kRuntimeException, 1},
        {kCState, kDisplayable, 1},
        {kCState, kGameCanvas, 0},
        {kDevice, kRunnable, 0},
        {kObject, kThrowable, 0},
        {kStack, kVector, 1},
        {kCPlayer, kActor, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSubclassOf(getClassRecord(c.classId), getClassRecord(c.target)), c.expected)
            << c.classId << " -> " << c.target;
    }
    // A null record on either side answers 0 instead of walking.
    EXPECT_EQ(isSubclassOf(nullptr, getClassRecord(kObject)), 0);
    EXPECT_EQ(isSubclassOf(getClassRecord(kObject), nullptr), 0);
}

// Giving IOException a superclass id with no record breaks the walk from EOFException one step up.
// The walk logs one message with a stack trace and answers 0. A target met before the broken link
// is still found.
TEST_F(ClassTableTest, AMissingSuperclassAnswersNoAndStops) {
    LogCapture capture;
    block.classes[kIOException].superClassId = 200;
    EXPECT_EQ(isSubclassOf(getClassRecord(kEOFException), getClassRecord(kObject)), 0);
    EXPECT_EQ(capture.count("superClass not found"), 1);
    EXPECT_TRUE(capture.contains("stacktrace:\n"));
    // The part of the chain below the damage still answers.
    EXPECT_EQ(isSubclassOf(getClassRecord(kEOFException), getClassRecord(kIOException)), 1);
}

TEST_F(ClassTableTest, ACyclicChainIsCutOff) {
    LogCapture capture;
    // Exception now points back to IOException, so the chain loops. The walk to Object must still
    // end, answering 0 with the same single message.
    block.classes[kException].superClassId = kIOException;
    EXPECT_EQ(isSubclassOf(getClassRecord(kEOFException), getClassRecord(kObject)), 0);
    EXPECT_EQ(capture.count("superClass not found"), 1);
}

// A base class with one reference field and a subclass adding seven, each constructor
// registering its own fields, as the game's actors do.
struct TestActor : Object {
    static constexpr jint kClassId = kActor;
    Object* sprite = nullptr;
    jint x = 0;

    // The base constructor registers sprite under the id it is given, so a TestPlayer's sprite is
    // listed in the CPlayer record ahead of the subclass fields.
    explicit TestActor(const jint id = kClassId) : Object(id) { registerRefFields(this, &sprite); }
};

struct TestPlayer : TestActor {
    static constexpr jint kClassId = kCPlayer;
    Object* team = nullptr;
    Object* name = nullptr;
    jint number = 0;
    Object* marked = nullptr;
    Object* animation = nullptr;
    Object* target = nullptr;
    Object* path = nullptr;
    Object* stats = nullptr;
    Object* spare = nullptr; // a reference field the constructor leaves out

    TestPlayer() : TestActor(kClassId) {
        // Seven more offsets join sprite's, eight in all for CPlayer. The list follows constructor
        // order: the base class first, then the arguments in order.
        registerRefFields(this, &team, &name, &marked, &animation, &target, &path, &stats);
    }
};

// Byte distance from the start of the object to the field, the form in which registered offsets
// are stored and compared.
jint offsetIn(const Object& object, const void* field) {
    return static_cast<jint>(static_cast<const char*>(field) - reinterpret_cast<const char*>(&object));
}

// Copies refCount entries; a record with nothing registered gives an empty vector.
std::vector<jint> offsetsOf(const ClassRecord& record) {
    return {record.refOffsets, record.refOffsets + record.refCount};
}

TEST_F(ClassTableTest, ConstructorChainsRegisterTheFieldsOfEveryLevel) {
    TestPlayer player;
    const std::vector<jint> expected = {
        offsetIn(player, &player.sprite),    offsetIn(player, &player.team),
        offsetIn(player, &player.name),      offsetIn(player, &player.marked),
        offsetIn(player, &player.animation), offsetIn(player, &player.target),
        offsetIn(player, &player.path),      offsetIn(player, &player.stats),
    };
    EXPECT_EQ(offsetsOf(block.classes[kCPlayer]), expected);

    // Further objects of the class register nothing new.
    const jint* list = block.classes[kCPlayer].refOffsets;
    TestPlayer another;
    // The list pointer is unchanged, so the second object neither reallocated nor appended to the
    // list.
    EXPECT_EQ(block.classes[kCPlayer].refOffsets, list);
    EXPECT_EQ(offsetsOf(block.classes[kCPlayer]), expected);

    // The base class keeps its own list.
    TestActor actor;
    // A plain TestActor registers under kActor, whose list holds sprite alone.
    EXPECT_EQ(offsetsOf(block.classes[kActor]), std::vector<jint>{offsetIn(actor, &actor.sprite)});
}

TEST_F(ClassTableTest, LaterCallsOnlyAddMissingOffsets) {
    TestPlayer player;
    const jint registered = block.classes[kCPlayer].refCount;
    // A shorter list, an old field named twice and a new one named twice.
    registerRefFields(&player, &player.team, &player.spare, &player.team, &player.spare);
    EXPECT_EQ(block.classes[kCPlayer].refCount, registered + 1);
    EXPECT_EQ(block.classes[kCPlayer].refOffsets[registered], offsetIn(player, &player.spare));
}

TEST_F(ClassTableTest, AddressesOutsideTheObjectAreRejected) {
    LogCapture capture;
    TestActor actor;
    static Object* elsewhere = nullptr; // far from any stack object
    // Eight bytes before the object's start give a negative offset, and elsewhere lies far past
    // the object. Both are refused, leaving only sprite's offset, and each refusal is logged.
    auto** const before = reinterpret_cast<Object**>(reinterpret_cast<std::uintptr_t>(&actor) - 8);
    registerRefFields(&actor, before, &elsewhere);
    EXPECT_EQ(block.classes[kActor].refCount, 1);
    EXPECT_GE(capture.count("registerRefFields offset"), 1);
}

TEST_F(ClassTableTest, FreeingTheListsEmptiesEveryRecord) {
    TestPlayer player;
    const std::vector<jint> expected = offsetsOf(block.classes[kCPlayer]);
    // Every record of the running block loses its list and count, not only the classes constructed
    // here.
    freeRefFieldLists();
    for (const ClassRecord& record : block.classes) {
        EXPECT_EQ(record.refOffsets, nullptr);
        EXPECT_EQ(record.refCount, 0);
    }
    // The next object of the class lists its fields again: nothing remembers the freed lists.
    TestPlayer again;
    EXPECT_EQ(offsetsOf(block.classes[kCPlayer]), expected);
}

// Fields known in one block are not known in another: each Application's block learns them, and
// the block before answers for itself again once its Application runs again.
TEST_F(ClassTableTest, EachBlockLearnsTheFieldsOfItsOwn) {
    TestActor actor;
    const std::vector<jint> actorFields{offsetIn(actor, &actor.sprite)};
    {
        // Building another BareApplication makes its block the one registrations go to. Its kActor
        // record starts empty although the fixture's block already lists sprite.
        BareApplication other;
        EXPECT_EQ(other.block->classes[kActor].refCount, 0);
        TestActor second;
        EXPECT_EQ(offsetsOf(other.block->classes[kActor]), actorFields);
        freeRefFieldLists();
        // Emptied, the block lists them again rather than taking its old answer.
        TestActor third;
        EXPECT_EQ(offsetsOf(other.block->classes[kActor]), actorFields);
    }
    // Once other is gone, the fixture's block still holds its own list. Its CPlayer record is
    // still empty because no player was made with it, and the player made next fills it to eight.
    EXPECT_EQ(offsetsOf(block.classes[kActor]), actorFields);
    EXPECT_EQ(block.classes[kCPlayer].refCount, 0);
    TestPlayer player;
    EXPECT_EQ(block.classes[kCPlayer].refCount, 8);
    // No running Application: nothing is known, and nothing breaks, before any block was
    // known too.
    Application* const running = Application::getInstance();
    Application::setInstance(nullptr);
    // With no running Application, refFieldsKnown answers false both with its cache of known
    // records set and with the cache emptied. The cache is saved and put back so later checks see
    // it unchanged.
    EXPECT_FALSE(detail::refFieldsKnown(&actor, 1));
    const detail::KnownClassRecords known = detail::knownClassRecords;
    detail::knownClassRecords = detail::KnownClassRecords{};
    EXPECT_FALSE(detail::refFieldsKnown(&actor, 1));
    detail::knownClassRecords = known;
    Application::setInstance(running);
    // The mask carries one bit per 8-byte word of the object, so a field at byte 16 would be bit 1
    // << 2.
    EXPECT_TRUE(detail::refFieldsKnown(&actor, std::uint64_t{1} << (actorFields[0] / 8)));
}

// A class whose last reference field lies beyond the first 512 bytes.
struct WideRecord : Object {
    static constexpr jint kClassId = kCState;
    Object* near = nullptr;
    // Two hundred jints put far more than 512 bytes in, past the 64 words a 64-bit mask of 8-byte
    // words can cover.
    jint filler[200] = {};
    Object* far = nullptr;

    WideRecord() : Object(kClassId) { registerRefFields(this, &near, &far); }
};

// The second WideRecord must not append near or far again, though far lies beyond what the mask
// can describe.
TEST_F(ClassTableTest, FieldsFarIntoAnObjectAreListedOnce) {
    WideRecord first;
    WideRecord second;
    EXPECT_EQ(offsetsOf(block.classes[kCState]),
              (std::vector<jint>{offsetIn(first, &first.near), offsetIn(first, &first.far)}));
}

} // namespace
} // namespace runtime
