// Shared support of the record-store tests: a runtime with the sample constant pool, a temporary
// programs folder with the game folder in it, and the rows of its record database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "profile/RecordStore.h"
#include "runtime/NumberWrappers.h"
#include "runtime/Vector.h"
#include "tests/runtime/SamplePoolFixture.h"
#include "tests/support/RuntimeValues.h"

namespace profile {

using Bytes = std::vector<std::uint8_t>;

// Big-endian 32-bit values, as writeIndexTo writes them.
inline Bytes bigEndian(const std::vector<std::int32_t>& values) {
    Bytes bytes;
    bytes.reserve(values.size() * 4);
    for (const std::int32_t value : values) {
        // The shifts run 24, 16, 8, 0, so each value comes out most significant byte first: 258
        // gives 00 00 01 02. The cast to uint32 first makes the shifts unsigned, so -1 gives FF FF
        // FF FF.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        }
    }
    return bytes;
}

// Adds a game folder under a temporary root, plus helpers that open stores by name and read and
// write their records and files as plain byte vectors.
class RecordStoreFixture : public runtime::SamplePoolFixture {
protected:
    using SamplePoolFixture::SamplePoolFixture;

    void SetUp() override {
        SamplePoolFixture::SetUp();
        // create_directories also makes the intermediate "Brenvale" folder, so the nested game
        // folder exists before any test runs.
        std::filesystem::create_directories(gameFolder());
    }

    std::filesystem::path gameFolder() const { return root.path() / "Brenvale" / "Tarnwick"; }
    // The rows of the game folder's record database.
    testing_support::StoreRows rows() const { return testing_support::StoreRows(gameFolder()); }

    static Bytes readBytes(const std::filesystem::path& file) {
        // Binary mode, so the bytes come back exactly as stored, read to the end of the file.
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeBytes(const std::filesystem::path& file, const Bytes& bytes) {
        // With trunc, writing fewer bytes than the file held leaves no old tail behind.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static RecordStore* open(const std::string& name, const bool create = true) {
        // openRecordStore takes its create flag as a jint, so the bool is passed as 1 or 0.
        return RecordStore::openRecordStore(runtime::newStringFromCString(name.c_str()), create ? 1 : 0);
    }
    static std::vector<jint> idsOf(RecordStore* store) {
        std::vector<jint> ids;
        // Walks recordIds in its stored order and unboxes each element. The cast assumes every
        // element is a java_lang_Integer.
        for (jint i = 0; i < store->recordIds->size(); ++i) {
            ids.push_back(static_cast<runtime::java_lang_Integer*>(store->recordIds->elementAt(i))->value);
        }
        return ids;
    }
    // The record's bytes through getRecord.
    static Bytes recordOf(RecordStore* store, const jint id, const jint bufferSize = 8192) {
        // The buffer must hold the whole record. getRecord copies into it from offset 0 and
        // returns the count n, and bytesOf keeps only those first n bytes.
        runtime::ByteArray* buffer = runtime::newByteArray(bufferSize);
        const jint n = store->getRecord(id, buffer, 0);
        return testing_support::bytesOf(buffer, n);
    }
    static jint add(RecordStore* store, const Bytes& bytes) {
        // Adds the whole vector from offset 0 and returns the id that addRecord gives the new
        // record.
        return store->addRecord(testing_support::byteArrayOf(bytes), 0, static_cast<jint>(bytes.size()));
    }
    static void set(RecordStore* store, const jint id, const Bytes& bytes) {
        store->setRecord(id, testing_support::byteArrayOf(bytes), 0, static_cast<jint>(bytes.size()));
    }

    // Owns the folder that gameFolder lies under, so every store and file a test makes goes with
    // it.
    testing_support::TemporaryRoot root;
};

} // namespace profile
