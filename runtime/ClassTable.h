// The class table: one record per class (name, id, superclass, reference-field offsets), the
// type tests that exception matching rests on, and the registration of reference fields that
// the collector follows.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "runtime/Application.h"
#include "runtime/JavaTypes.h"
#include "runtime/Object.h"

namespace runtime {

struct ClassRecord {
    Object* headerSpace[2] = {}; // the width of an object header; nothing reads it
    const char* name = nullptr;
    jint classId = 0;
    jint superClassId = 0;      // kNoClass for Object
    jint* refOffsets = nullptr; // byte offsets of reference fields from the object's start
    jint refCount = 0;
    // Bit k set when byte offset 8k is in refOffsets (offsets below 512), so that constructing
    // an object of a class whose fields are known checks a mask instead of searching the list.
    std::uint64_t refWordMask = 0;
};

struct StaticClass;

// Fills the 115 records of the block with names, ids and superclass ids.
void initClassTable(StaticClass* block);
namespace detail {
// registerRefFields on addresses whose types were checked.
void registerRefFieldAddresses(Object* object, void* const* fieldAddresses, jint count);
// Moves on whenever any block's records change their reference fields (filled, extended or
// freed): whoever copies the layouts out copies them again only after it moved.
inline std::uint64_t refLayoutVersion = 0;
// Until a block is known, the address of a byte no Application holds: no block, null included,
// matches it.
inline constexpr char kNoKnownBlock = 0;
// The class records of the static block that registerRefFieldAddresses worked on last: while
// the running Application keeps that block, refFieldsKnown reads them without a call.
struct KnownClassRecords {
    const void* block = &kNoKnownBlock;
    const ClassRecord* records = nullptr;
};
inline KnownClassRecords knownClassRecords;
// Whether the object's class already lists every field of mask (bit k: the field at byte offset
// 8k); false too when the running Application's block is not the one registerRefFieldAddresses
// last worked on (it answers for that block, and makes it the known one).
[[gnu::always_inline]] inline bool refFieldsKnown(const Object* const object, const std::uint64_t mask) {
    const Application* const application = Application::getInstance();
    const StaticClass* const block = application != nullptr ? application->getStaticClass() : nullptr;
    if (static_cast<const void*>(block) != knownClassRecords.block) {
        return false;
    }
    // A negative id reads as too large.
    const auto id = static_cast<std::uint16_t>(object->classId);
    if (id >= kClassCount) {
        return false;
    }
    const ClassRecord& record = knownClassRecords.records[id];
    return record.classId == id && (record.refWordMask & mask) == mask;
}
} // namespace detail

namespace detail {
// registerRefFields beyond the known case, out of line so that the known case builds no list.
template <typename... Held>
[[gnu::noinline]] void registerRefFieldsSlowly(Object* const object, Held** const... fields) {
    void* const addresses[] = {fields...};
    registerRefFieldAddresses(object, addresses, static_cast<jint>(sizeof...(Held)));
}
} // namespace detail

// Adds the offsets of the object's reference fields to its class's list (a union over calls,
// so subclass constructors that register after their base still get all fields scanned), as in
// registerRefFields(this, &next, &name). The collector reads each field as an object's address,
// so a field that could hold an interface view (or a non-reference) does not compile here.
template <ObjectClass... Held>
requires(sizeof...(Held) > 0)
    [[gnu::always_inline]] inline void registerRefFields(Object* const object, Held** const... fields) {
    // Every object of a class after its first registers the same fields. Inlined, the offsets
    // and so the mask are constants, and the known case costs one table look-up.
    const auto base = reinterpret_cast<std::uintptr_t>(object);
    std::uint64_t wanted = 0;
    bool masked = true;
    for (const std::uintptr_t address : {reinterpret_cast<std::uintptr_t>(fields)...}) {
        const std::uintptr_t offset = address - base;
        masked = masked && offset < 512 && offset % 8 == 0;
        wanted |= std::uint64_t{1} << (offset / 8 % 64);
    }
    if (masked && object != nullptr && detail::refFieldsKnown(object, wanted)) {
        return;
    }
    detail::registerRefFieldsSlowly(object, fields...);
}
// Frees every record's offset list (at shutdown).
void freeRefFieldLists();
ClassRecord* getClassRecord(jint classId);
ClassRecord* getClassRecordOf(Object* object);
jint isSubclassOf(const ClassRecord* record, const ClassRecord* target);

} // namespace runtime
