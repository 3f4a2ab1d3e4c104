// The class table: names and superclasses of the 115 classes, the type tests, and the lists of
// reference-field offsets the collector follows.
#include "runtime/ClassTable.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "runtime/Application.h"
#include "runtime/Log.h"
#include "runtime/StaticClass.h"

namespace runtime {

namespace {

// The 115 class names in id order, NUL-separated.
constexpr char kClassNames[] = "Object\0"
                               "Class\0"
                               "String\0"
                               "StringBuffer\0"
                               "ObjectArray\0"
                               "BoolArray\0"
                               "ByteArray\0"
                               "CharArray\0"
                               "ShortArray\0"
                               "IntArray\0"
                               "Long64Array\0"
                               "FloatArray\0"
                               "DoubleArray\0"
                               "com_samsung_util_AudioClip\0"
                               "com_sun_cldc_i18n_uclc_DefaultCaseConverter\0"
                               "java_io_ByteArrayInputStream\0"
                               "java_io_ByteArrayOutputStream\0"
                               "java_io_ConsoleOutputStream\0"
                               "java_io_DataInputStream\0"
                               "java_io_DataOutputStream\0"
                               "java_io_EOFException\0"
                               "java_io_InputStream\0"
                               "java_io_IOException\0"
                               "java_io_OutputStream\0"
                               "java_io_PrintStream\0"
                               "java_io_UTFDataFormatException\0"
                               "java_lang_ArithmeticException\0"
                               "java_lang_ArrayIndexOutOfBoundsException\0"
                               "java_lang_ArrayStoreException\0"
                               "java_lang_Boolean\0"
                               "java_lang_Character\0"
                               "java_lang_ClassNotFoundException\0"
                               "java_lang_Error\0"
                               "java_lang_Exception\0"
                               "java_lang_Float\0"
                               "java_lang_IllegalArgumentException\0"
                               "java_lang_IllegalStateException\0"
                               "java_lang_IndexOutOfBoundsException\0"
                               "java_lang_Integer\0"
                               "java_lang_InterruptedException\0"
                               "java_lang_Long\0"
                               "java_lang_Math\0"
                               "java_lang_NullPointerException\0"
                               "java_lang_Runnable\0"
                               "java_lang_Runtime\0"
                               "java_lang_RuntimeException\0"
                               "java_lang_StringDecoder\0"
                               "java_lang_System\0"
                               "java_lang_Thread\0"
                               "java_lang_Throwable\0"
                               "java_util_Calendar\0"
                               "java_util_CalendarImpl\0"
                               "java_util_Date\0"
                               "java_util_EmptyStackException\0"
                               "java_util_Enumeration\0"
                               "java_util_Hashtable_Entry\0"
                               "java_util_Hashtable_HashtableEnumerator\0"
                               "java_util_Hashtable\0"
                               "java_util_HashtableEntry\0"
                               "java_util_NoSuchElementException\0"
                               "java_util_Random\0"
                               "java_util_Stack\0"
                               "java_util_TimeZone\0"
                               "java_util_TimeZoneImpl\0"
                               "java_util_Vector\0"
                               "javax_microedition_io_Connection\0"
                               "javax_microedition_io_ConnectionNotFoundException\0"
                               "javax_microedition_io_Connector\0"
                               "javax_microedition_io_ContentConnection\0"
                               "javax_microedition_io_File\0"
                               "javax_microedition_io_HttpConnection\0"
                               "javax_microedition_io_InputConnection\0"
                               "javax_microedition_io_OutputConnection\0"
                               "javax_microedition_io_ResourceInputStream\0"
                               "javax_microedition_io_StreamConnection\0"
                               "javax_microedition_lcdui_Canvas\0"
                               "javax_microedition_lcdui_Command\0"
                               "javax_microedition_lcdui_CommandListener\0"
                               "javax_microedition_lcdui_Display\0"
                               "javax_microedition_lcdui_Displayable\0"
                               "javax_microedition_lcdui_Font\0"
                               "javax_microedition_lcdui_Graphics\0"
                               "javax_microedition_lcdui_Image\0"
                               "javax_microedition_lcdui_game_GameCanvas\0"
                               "javax_microedition_lcdui_game_Sprite\0"
                               "javax_microedition_media_Control\0"
                               "javax_microedition_media_Controllable\0"
                               "javax_microedition_media_Manager\0"
                               "javax_microedition_media_MediaException\0"
                               "javax_microedition_media_Player\0"
                               "javax_microedition_media_PlayerListener\0"
                               "javax_microedition_media_control_MIDIControl\0"
                               "javax_microedition_media_control_VolumeControl\0"
                               "javax_microedition_midlet_MIDlet\0"
                               "javax_microedition_rms_InvalidRecordIDException\0"
                               "javax_microedition_rms_RecordComparator\0"
                               "javax_microedition_rms_RecordEnumeration\0"
                               "javax_microedition_rms_RecordEnumerationImpl\0"
                               "javax_microedition_rms_RecordFilter\0"
                               "javax_microedition_rms_RecordListener\0"
                               "javax_microedition_rms_RecordStore\0"
                               "javax_microedition_rms_RecordStoreException\0"
                               "javax_microedition_rms_RecordStoreFullException\0"
                               "javax_microedition_rms_RecordStoreNotFoundException\0"
                               "javax_microedition_rms_RecordStoreNotOpenException\0"
                               "Actor\0"
                               "ASprite\0"
                               "ASpriteInstance\0"
                               "CPlayer\0"
                               "CState\0"
                               "CTeam\0"
                               "DBG_CLASS\0"
                               "Device\0"
                               "Quorlin\0"
                               "IGP";

// Pairs a class id with the id of its direct superclass; entries of this type are read only at
// compile time, to build the superclass table.
struct SuperClassEntry {
    jint classId;
    jint superClassId;
};

// Every class not listed here derives directly from Object (interfaces included).
constexpr SuperClassEntry kSuperClassExceptions[] = {
    {kObject, kNoClass},
    {kError, kThrowable},
    {kException, kThrowable},
    {kIOException, kException},
    {kClassNotFoundException, kException},
    {kInterruptedException, kException},
    {kRuntimeException, kException},
    {kMediaException, kException},
    {kRecordStoreException, kException},
    {kArithmeticException, kRuntimeException},
    {kArrayStoreException, kRuntimeException},
    {kIllegalArgumentException, kRuntimeException},
    {kIllegalStateException, kRuntimeException},
    {kIndexOutOfBoundsException, kRuntimeException},
    {kNullPointerException, kRuntimeException},
    {kEmptyStackException, kRuntimeException},
    {kNoSuchElementException, kRuntimeException},
    {kArrayIndexOutOfBoundsException, kIndexOutOfBoundsException},
    {kEOFException, kIOException},
    {kUTFDataFormatException, kIOException},
    {kConnectionNotFoundException, kIOException},
    {kInvalidRecordIDException, kRecordStoreException},
    {kRecordStoreFullException, kRecordStoreException},
    {kRecordStoreNotFoundException, kRecordStoreException},
    {kRecordStoreNotOpenException, kRecordStoreException},
    {kByteArrayInputStream, kInputStream},
    {kDataInputStream, kInputStream},
    {kResourceInputStream, kInputStream},
    {kByteArrayOutputStream, kOutputStream},
    {kConsoleOutputStream, kOutputStream},
    {kDataOutputStream, kOutputStream},
    {kPrintStream, kOutputStream},
    {kCalendarImpl, kCalendar},
    {kTimeZoneImpl, kTimeZone},
    {kStack, kVector},
    {kCanvas, kDisplayable},
    {kGameCanvas, kCanvas},
    {kDevice, kCanvas},
    {kCState, kDevice},
    {kCPlayer, kActor},
    {kQuorlin, kMIDlet},
};

// Builds a table indexed by class id at compile time. The value-initialized array leaves every
// unlisted id at 0, the id that initClassTable gives to "Object", the first name in the list.
// Object's own entry is set to kNoClass, which ends every chain. Where an id appears twice, the
// later entry wins.
constexpr std::array<jint, kClassCount> makeSuperClassTable() {
    std::array<jint, kClassCount> table{};
    for (const SuperClassEntry& entry : kSuperClassExceptions) {
        table[entry.classId] = entry.superClassId;
    }
    return table;
}

// Computed once at compile time; initClassTable copies each entry into the record of the same id.
constexpr std::array<jint, kClassCount> kSuperClasses = makeSuperClassTable();

// Every function below reaches the class records through this block. With no Application instance
// it yields null, and each caller then does nothing or returns null.
StaticClass* currentBlock() {
    Application* application = Application::getInstance();
    return application != nullptr ? application->getStaticClass() : nullptr;
}

// Linear search of a record's offset list, used to keep each offset in it only once.
bool containsOffset(const ClassRecord& record, const jint offset) {
    for (jint i = 0; i < record.refCount; ++i) {
        if (record.refOffsets[i] == offset) {
            return true;
        }
    }
    return false;
}

// Offsets the per-class mask covers: one bit per 8-byte word.
constexpr std::uintptr_t kWordBytes = 8;
// 64 words of 8 bytes cover byte offsets 0 to 511. A word-aligned reference field in that range
// has one bit in refWordMask; for example, offset 24 is bit 3.
constexpr std::uintptr_t kMaskedOffsets = 64 * kWordBytes;

// No object comes near this size; a larger distance means the address is not a field of it.
constexpr std::uintptr_t kMaxFieldOffset = 1 << 20;

// Byte offset of a field from its object's start, or -1 when the address lies outside the object.
jint fieldOffset(const Object* object, const void* field) {
    // Example: an object at 0x1000 and a field at 0x1018 give offset 24.
    const auto objectAddress = reinterpret_cast<std::uintptr_t>(object);
    const auto fieldAddress = reinterpret_cast<std::uintptr_t>(field);
    // The lower-bound test comes first, so the unsigned subtraction cannot wrap. Any distance
    // beyond 1 << 20 bytes counts as outside the object.
    if (fieldAddress < objectAddress || fieldAddress - objectAddress > kMaxFieldOffset) {
        return -1;
    }
    return static_cast<jint>(fieldAddress - objectAddress);
}

} // namespace

// Gives each record its name, which points into the constant name list rather than a copy, along
// with its own id and its superclass id. getClassRecord skips records whose name is null, so no
// lookup succeeds until this has run. A null block is logged and changes nothing.
void initClassTable(StaticClass* block) {
    if (block == nullptr) {
        log("initClassTable block=null");
        return;
    }
    const char* name = kClassNames;
    for (jint id = 0; id < kClassCount; ++id) {
        ClassRecord& record = block->classes[id];
        record.name = name;
        record.classId = id;
        record.superClassId = kSuperClasses[id];
        // Steps past the name and its NUL. The last name ends at the string literal's own
        // terminator, so after 115 names the walk stops at the end of the array.
        name += std::strlen(name) + 1;
    }
    // The names and superclasses have changed, so the layout version moves on.
    ++detail::refLayoutVersion;
}

// Records, as byte offsets in the class record of object, which fields hold references.
// fieldAddresses must point at count fields inside object.
void detail::registerRefFieldAddresses(Object* object, void* const* fieldAddresses, const jint count) {
    // The cached block and its record array are replaced only when the application's block differs
    // from the cached one.
    if (const StaticClass* const block = currentBlock();
        block != nullptr && block != knownClassRecords.block) {
        knownClassRecords = {block, block->classes};
    }
    ClassRecord* record = getClassRecordOf(object);
    // An object without a record, an empty count or a null address list registers nothing.
    if (record == nullptr || count <= 0 || fieldAddresses == nullptr) {
        return;
    }
    // Every object of a class after its first registers the same fields: one mask test each.
    std::uint64_t wanted = 0;
    // Fast path: stays true only while every offset is word-aligned and below 512, so that all of
    // them have a mask bit.
    bool masked = true;
    for (jint i = 0; i < count && masked; ++i) {
        // Computed unsigned. A field before the object wraps to a huge value and fails the test,
        // which sends the call down the slow path. Example: a field at object+16 sets bit 2.
        const std::uintptr_t offset =
            reinterpret_cast<std::uintptr_t>(fieldAddresses[i]) - reinterpret_cast<std::uintptr_t>(object);
        masked = offset < kMaskedOffsets && offset % kWordBytes == 0;
        // The bit is set even for the offset that fails the test, so the % 64 keeps the shift in
        // range for it.
        wanted |= std::uint64_t{1} << (offset / kWordBytes % 64);
    }
    // A mask bit is set only when its offset is added to the list below. If every wanted bit is
    // already set, every field is already listed.
    if (masked && (record->refWordMask & wanted) == wanted) {
        return;
    }
    // Later calls for the same class add what earlier ones lacked: a subclass constructor
    // registers its own fields after its base constructor registered the base's.
    bool anyNew = false;
    // Slow path: checks whether any address gives an offset not yet listed. Addresses outside the
    // object are logged and skipped.
    for (jint i = 0; i < count; ++i) {
        const jint offset = fieldOffset(object, fieldAddresses[i]);
        if (offset < 0) {
            log("registerRefFields offset");
            dumpStackTrace();
            continue;
        }
        anyNew = anyNew || !containsOffset(*record, offset);
    }
    // This covers calls whose fields are all listed but could not use the mask, for example an
    // offset of 600 or an unaligned one.
    if (!anyNew) {
        return;
    }
    // Grows the list by count, room for every offset this call could add. When realloc fails, the
    // old list stays as it was and none of these fields is registered.
    auto* grown =
        static_cast<jint*>(std::realloc(record->refOffsets, sizeof(jint) * (record->refCount + count)));
    if (grown == nullptr) {
        log("registerRefFields malloc failed");
        dumpStackTrace();
        return;
    }
    record->refOffsets = grown;
    // The version moves on before the list changes.
    ++refLayoutVersion;
    for (jint i = 0; i < count; ++i) {
        const jint offset = fieldOffset(object, fieldAddresses[i]);
        // Because refCount rises with each add, this test also drops an offset given twice in the
        // same call.
        if (offset >= 0 && !containsOffset(*record, offset)) {
            record->refOffsets[record->refCount++] = offset;
            // Only aligned offsets below 512 get a mask bit. A class with any other reference
            // offset fails the fast path on every later call and is searched each time.
            if (offset < static_cast<jint>(kMaskedOffsets) && offset % kWordBytes == 0) {
                record->refWordMask |= std::uint64_t{1} << (offset / kWordBytes);
            }
        }
    }
}

// Frees every record's offset list and clears its count and mask, so a later registration starts
// from an empty list. Names, ids and superclasses stay. Without a block, nothing happens.
void freeRefFieldLists() {
    StaticClass* block = currentBlock();
    if (block == nullptr) {
        return;
    }
    for (ClassRecord& record : block->classes) {
        std::free(record.refOffsets);
        record.refOffsets = nullptr;
        record.refCount = 0;
        record.refWordMask = 0;
    }
    ++detail::refLayoutVersion;
}

// Tries direct indexing first and falls back to a linear search. A record with a null name never
// matches, and an id with no matching record gives null.
ClassRecord* getClassRecord(const jint classId) {
    StaticClass* block = currentBlock();
    if (block == nullptr) {
        return nullptr;
    }
    // Records sit at their own index once the table is filled; the search covers a block
    // whose records were placed otherwise.
    if (classId >= 0 && classId < kClassCount) {
        ClassRecord& record = block->classes[classId];
        if (record.name != nullptr && record.classId == classId) {
            return &record;
        }
    }
    for (ClassRecord& record : block->classes) {
        if (record.name != nullptr && record.classId == classId) {
            return &record;
        }
    }
    return nullptr;
}

// A null object gives a null record.
ClassRecord* getClassRecordOf(Object* object) {
    return object != nullptr ? getClassRecord(object->classId) : nullptr;
}

// Gives 1 when target is record's class or one of its ancestors, and 0 otherwise or when either
// record is null. A class counts as its own subclass, and classes are compared by id rather than
// by record address.
jint isSubclassOf(const ClassRecord* record, const ClassRecord* target) {
    if (record == nullptr || target == nullptr) {
        return 0;
    }
    // The chain of a sound table is at most a few classes long; the bound stops a damaged one.
    for (jint steps = 0; steps <= kClassCount; ++steps) {
        if (record->classId == target->classId) {
            return 1;
        }
        // Only Object has kNoClass. Example: testing ArrayIndexOutOfBoundsException against
        // RuntimeException walks to IndexOutOfBoundsException and then to RuntimeException, and
        // matches on the third check.
        if (record->superClassId == kNoClass) {
            return 0;
        }
        record = getClassRecord(record->superClassId);
        if (record == nullptr) {
            log("superClass not found");
            dumpStackTrace();
            return 0;
        }
    }
    // Reached only when a chain is longer than the bound allows.
    log("superClass not found");
    dumpStackTrace();
    return 0;
}

} // namespace runtime
