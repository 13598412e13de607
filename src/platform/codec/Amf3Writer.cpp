/*
 * Writes a value as AMF3 by recursion: `visit` picks the `write` overload for the content, which
 * puts out a marker and then the data, and containers come back through `writeValue` so that depth
 * is counted. With no references written, the writer keeps no tables, and a value that occurs
 * twice is written twice.
 */
#include "platform/codec/Amf3.h"
#include "platform/codec/Amf3Format.h"

namespace platform::Amf3 {
namespace {

// Signed 29-bit integers run from -268435456 to 268435455.
constexpr int32_t INTEGER_LIMIT = U29_RANGE / 2;

// Writes everything in full: the format's references are optional.
class Writer {
public:
    explicit Writer(Bytes& target) : out(target) {}

    void writeValue(const Value& value) {
        if (++depth > MAX_DEPTH) throw std::length_error("value is nested too deeply for AMF3");
        value.visit([this](const auto& content) { write(content); });
        --depth;
    }

private:
    void write(std::nullptr_t) { write(Marker::null); }
    void write(bool value) { write(value ? Marker::booleanTrue : Marker::booleanFalse); }
    void write(Marker marker) { out.writeU8(static_cast<uint8_t>(marker)); }

    void write(int32_t value) {
        // An integer outside the range goes out as a double, which holds every 32-bit integer
        // exactly.
        if (value < -INTEGER_LIMIT || value >= INTEGER_LIMIT) return write(double(value));
        write(Marker::integer);
        // The remainder keeps the low 29 bits of the two's complement: -1 becomes 536870911.
        writeU29(static_cast<uint32_t>(value) % U29_RANGE);
    }

    void write(double value) {
        write(Marker::number);
        out.writeDouble(value);
    }

    void write(const std::string& text) {
        write(Marker::string);
        writeText(text);
    }

    void write(const Xml& xml) {
        write(Marker::xml);
        writeText(xml.toString());
    }

    void write(Date date) {
        write(Marker::date);
        writeU29(INLINE);
        out.writeDouble(date.millis);
    }

    void write(const Value::Array& array) {
        write(Marker::array);
        writeCount(array.size());
        // The named part comes between the count and the elements, and its end mark is needed even
        // when it is empty.
        writeText("");  // no named members
        for (const Value& element : array) writeValue(element);
    }

    // The empty name ends an object's dynamic members, so a member of that name goes in as sealed.
    void write(const Value::Object& object) {
        const auto unnamed = object.find("");
        const uint32_t sealedCount = unnamed != object.end();
        write(Marker::object);
        // The header is 11 without a sealed member and 27 with one, since 1 << 4 adds 16.
        writeU29(sealedCount << 4 | DYNAMIC | INLINE_TRAITS | INLINE);
        writeText("");  // no class name
        if (sealedCount) {
            writeText(unnamed->first);
            writeValue(unnamed->second);
        }
        for (const auto& [name, member] : object) {
            if (name.empty()) continue;
            writeText(name);
            writeValue(member);
        }
        writeText("");
    }

    void write(const Value::Dictionary& dictionary) {
        write(Marker::dictionary);
        writeCount(dictionary.size());
        out.writeU8(0);  // keys are not weak
        for (const auto& [key, entry] : dictionary) {
            // A key is a full value with its own marker, unlike a member name of an object.
            write(key);
            writeValue(entry);
        }
    }

    void writeText(std::string_view text) {
        writeCount(text.size());
        out.writeBytes(asBytes(text));
    }

    void writeCount(size_t count) {
        // The low bit is taken by the flag, which leaves 28 of the 29 bits for the count.
        if (count >= U29_RANGE / 2) throw std::length_error("value is too large for AMF3");
        writeU29(static_cast<uint32_t>(count) << 1 | INLINE);
    }

    // Seven bits a byte, the top bit saying that more follow; a fourth byte has all eight.
    void writeU29(uint32_t value) {
        const bool fourBytes = value >= 1 << 21;
        const int lastBits = fourBytes ? 8 : 7;
        // 128 skips two empty groups and gives 0x81 0x00. In the four-byte form leading groups are
        // written even when zero, because the reader knows the last byte only by its position. The
        // cast drops the higher bits, which earlier bytes already hold.
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (fourBytes || value >> shift)
                out.writeU8(static_cast<uint8_t>(value >> shift | 0x80));
        }
        out.writeU8(static_cast<uint8_t>(value % (1 << lastBits)));
    }

    ByteWriter out;
    int depth = 0;
};

}  // namespace

Bytes encode(const Value& value) {
    Bytes bytes;
    Writer(bytes).writeValue(value);
    return bytes;
}

}  // namespace platform::Amf3
