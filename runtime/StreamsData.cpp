// The data streams.
#include "runtime/StreamsData.h"

#include <vector>

#include "runtime/ClassTable.h"
#include "runtime/Exceptions.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/ModifiedUtf8.h"
#include "runtime/ObjectManager.h"
#include "runtime/StreamsByteArray.h"
#include "runtime/String.h"

namespace runtime {

namespace {

// Texts up to this many bytes are decoded into a buffer on the stack.
constexpr jint kStackUtfBytes = 256;

// The next count bytes of the stream under a data stream, when it is a byte-array stream that
// holds them all and no exception is pending (then reading them byte by byte could not fail and
// would see what this sees): they are taken at once and the position moves past them. Else null,
// and nothing is read. The pointer is good until the next allocation.
const std::uint8_t* takeBytes(java_io_InputStream* const in, const jint count) {
    java_io_ByteArrayInputStream* const bytes = asByteArrayInput(in);
    if (bytes == nullptr || bytes->buf == nullptr || bytes->remaining() < count ||
        getPendingException() != nullptr) {
        return nullptr;
    }
    const auto* const taken = reinterpret_cast<const std::uint8_t*>(bytes->buf->data() + bytes->pos);
    bytes->pos += count;
    return taken;
}

// The next count bytes' place in the buffer of the stream under a data stream, when it is a
// byte-array stream with room for them all and no exception is pending; the count moves past
// them. Else null, and nothing is written.
std::uint8_t* makeRoom(java_io_OutputStream* const out, const jint count) {
    java_io_ByteArrayOutputStream* const bytes = asByteArrayOutput(out);
    if (bytes == nullptr || bytes->room() < count || getPendingException() != nullptr) {
        return nullptr;
    }
    auto* const place = reinterpret_cast<std::uint8_t*>(bytes->buf->data() + bytes->count);
    bytes->count += count;
    return place;
}

} // namespace

java_io_DataInputStream::java_io_DataInputStream(java_io_InputStream* const stream)
    : java_io_InputStream(kClassId), in(stream) {
    registerRefFields(this, &in);
}

jint java_io_DataInputStream::read(ByteArray* const b, const jint off, const jint len) {
    return in != nullptr ? in->read(b, off, len) : -1;
}

jint java_io_DataInputStream::read() {
    return in != nullptr ? in->read() : -1;
}

jlong java_io_DataInputStream::skip(const jlong n) {
    return in != nullptr ? in->skip(n) : 0;
}

jint java_io_DataInputStream::available() {
    return in != nullptr ? in->available() : 0;
}

void java_io_DataInputStream::close() {
    if (in != nullptr) {
        in->close();
    }
}

void java_io_DataInputStream::mark(const jint readlimit) {
    if (in != nullptr) {
        in->mark(readlimit);
    }
}

void java_io_DataInputStream::reset() {
    if (in != nullptr) {
        in->reset();
    }
}

jint java_io_DataInputStream::markSupported() {
    return in != nullptr ? in->markSupported() : 0;
}

void java_io_DataInputStream::readFully(ByteArray* const b, const jint off, const jint len) {
    jint n = 0;
    while (n < len) {
        const jint count = read(b, off + n, len - n);
        if (getPendingException() != nullptr) {
            return;
        }
        // A stream that gives nothing more would keep this loop going for ever.
        if (count <= 0) {
            raiseEOFException();
            return;
        }
        n += count;
    }
}

jint java_io_DataInputStream::skipBytes(const jint n) {
    jint total = 0;
    while (total < n) {
        const jlong current = skip(n - total);
        if (getPendingException() != nullptr) {
            return 0;
        }
        if (current <= 0) {
            break;
        }
        total += static_cast<jint>(current);
    }
    return total;
}

jint java_io_DataInputStream::readUnsignedByte() {
    if (const std::uint8_t* const taken = takeBytes(in, 1)) {
        return taken[0];
    }
    const jint ch = read();
    if (getPendingException() != nullptr) {
        return 0;
    }
    if (ch < 0) {
        raiseEOFException();
        return 0;
    }
    return ch;
}

jint java_io_DataInputStream::readByte() {
    return static_cast<jbyte>(readUnsignedByte());
}

jint java_io_DataInputStream::readUnsignedShort() {
    if (const std::uint8_t* const taken = takeBytes(in, 2)) {
        return (taken[0] << 8) + taken[1];
    }
    const jint ch1 = read();
    if (getPendingException() != nullptr) {
        return 0;
    }
    const jint ch2 = read();
    if (getPendingException() != nullptr) {
        return 0;
    }
    if ((ch1 | ch2) < 0) {
        raiseEOFException();
        return 0;
    }
    return (ch1 << 8) + ch2;
}

jint java_io_DataInputStream::readShort() {
    return static_cast<jshort>(readUnsignedShort());
}

jint java_io_DataInputStream::readInt() {
    if (const std::uint8_t* const taken = takeBytes(in, 4)) {
        return ishl(taken[0], 24) + (taken[1] << 16) + (taken[2] << 8) + taken[3];
    }
    jint bytes[4];
    for (jint& ch : bytes) {
        ch = read();
        if (getPendingException() != nullptr) {
            return 0;
        }
    }
    if ((bytes[0] | bytes[1] | bytes[2] | bytes[3]) < 0) {
        raiseEOFException();
        return 0;
    }
    return ishl(bytes[0], 24) + (bytes[1] << 16) + (bytes[2] << 8) + bytes[3];
}

String* java_io_DataInputStream::readUTF() {
    const jint utflen = readUnsignedShort();
    if (getPendingException() != nullptr) {
        return nullptr;
    }
    // Decoded outside the heaps (a short text on the stack): nothing allocates between reading
    // the bytes and decoding them.
    jchar stackCharacters[kStackUtfBytes];
    std::vector<jchar> heapCharacters;
    jchar* characters = stackCharacters;
    if (utflen > kStackUtfBytes) {
        heapCharacters.resize(static_cast<std::size_t>(utflen));
        characters = heapCharacters.data();
    }
    jint decoded = 0;
    if (const std::uint8_t* const taken = takeBytes(in, utflen)) {
        decoded = decodeModifiedUtf8(taken, utflen, characters);
    } else {
        ByteArray* bytes = newByteArray(utflen);
        readFully(bytes, 0, utflen);
        if (getPendingException() != nullptr) {
            return nullptr;
        }
        decoded =
            decodeModifiedUtf8(reinterpret_cast<const std::uint8_t*>(bytes->data()), utflen, characters);
    }
    if (decoded < 0) {
        throwException(newObject<java_io_UTFDataFormatException>());
        return nullptr;
    }
    String* text = newObject<String>();
    text->initUnits(characters, decoded);
    return text;
}

java_io_DataOutputStream::java_io_DataOutputStream(java_io_OutputStream* const stream)
    : java_io_OutputStream(kClassId), out(stream) {
    registerRefFields(this, &out);
}

void java_io_DataOutputStream::close() {
    if (out != nullptr) {
        out->close();
    }
}

void java_io_DataOutputStream::flush() {
    if (out != nullptr) {
        out->flush();
    }
}

void java_io_DataOutputStream::write(const jint b) {
    if (out != nullptr) {
        out->write(b);
    }
}

void java_io_DataOutputStream::write(ByteArray* const b, const jint off, const jint len) {
    if (out != nullptr) {
        out->write(b, off, len);
    }
}

void java_io_DataOutputStream::write(ByteArray* const b) {
    if (out != nullptr) {
        out->write(b, 0, b != nullptr ? b->length : 0);
    }
}

void java_io_DataOutputStream::writeInt(const jint v) {
    if (std::uint8_t* const place = makeRoom(out, 4)) {
        const auto bits = static_cast<std::uint32_t>(v);
        place[0] = static_cast<std::uint8_t>(bits >> 24);
        place[1] = static_cast<std::uint8_t>(bits >> 16);
        place[2] = static_cast<std::uint8_t>(bits >> 8);
        place[3] = static_cast<std::uint8_t>(bits);
        return;
    }
    const jint bytes[] = {ishr(v, 24) & 0xFF, ishr(v, 16) & 0xFF, ishr(v, 8) & 0xFF, v & 0xFF};
    for (const jint b : bytes) {
        write(b);
        if (getPendingException() != nullptr) {
            return;
        }
    }
}

} // namespace runtime
