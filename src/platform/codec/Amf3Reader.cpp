/*
 * Reads one AMF3 value by recursion: `readByMarker` picks the kind, and the readers of composites
 * call `readValue` for their parts. Texts, traits and composites enter three tables in the order
 * in which they first appear, because references name them by position. A reference to a composite
 * jumps back, reads the original's bytes again and then resumes. While `rereading` is set the
 * tables stay fixed and each value counts towards `referencedBytes`. Texts and names in the tables
 * are views into the input, which must outlive the reader.
 */
#include "platform/codec/Amf3.h"
#include "platform/codec/Amf3Format.h"

namespace platform::Amf3 {
namespace {

// A Value shares nothing, so a reference is expanded into a copy. This bounds the size of all the
// copies together.
constexpr size_t MAX_REFERENCED_BYTES = 2 << 20;

struct Traits {
    std::vector<std::string_view> sealedNames;
    bool dynamic = false;
};

// Where an array, object, dictionary, date or XML lies in the input.
struct Original {
    size_t start = 0;
    // Set once the whole value has been read. A reference that finds it clear lies inside its own
    // original and would recurse without end.
    bool complete = false;
};

// Follows a reference by reading the original's bytes again, with the tables left as they are.
class Reader {
public:
    explicit Reader(ByteView bytes) : in(bytes) {}

    Value readValue() {
        // The outermost value counts as 1, so 128 levels pass and the next one throws.
        if (++depth > MAX_DEPTH) throw DecodeError("AMF3 is nested too deeply");
        if (rereading) spend(sizeof(Value));
        Value value = readByMarker();
        --depth;
        return value;
    }

private:
    Value readByMarker() {
        // Taken ahead of the marker, because `readAgain` starts over from the marker.
        const size_t start = in.position();
        const auto marker = static_cast<Marker>(in.readU8());
        switch (marker) {
            case Marker::undefined:
            case Marker::null: return {};
            case Marker::booleanFalse: return false;
            case Marker::booleanTrue: return true;
            // Shifting up by 3 brings bit 28 to the sign bit, and shifting back spreads it:
            // 0x1FFFFFFF becomes -8 and then -1.
            case Marker::integer: return static_cast<int32_t>(readU29() << 3) >> 3;
            case Marker::number: return in.readDouble();
            case Marker::string: return readText();
            default: break;
        }
        const uint32_t header = readU29();
        if (!(header & INLINE)) return readAgain(lookUp(originals, header >> 1));
        if (rereading) return readComposite(marker, header);
        const size_t index = originals.size();
        // Entered before the contents are read, since numbers go by where a value starts: an array
        // gets 0 and the first object in it 1.
        originals.push_back({start});
        Value value = readComposite(marker, header);
        // Found by index because nested values may have made the vector reallocate.
        originals[index].complete = true;
        return value;
    }

    Value readComposite(Marker marker, uint32_t header) {
        switch (marker) {
            case Marker::xmlDocument:
            case Marker::xml: return Xml::parse(asText(in.readBytes(header >> 1)));
            case Marker::date: return Date{in.readDouble()};
            case Marker::array: return readArray(header >> 1);
            case Marker::object: return readObject(readTraits(header));
            case Marker::dictionary: return readDictionary(header >> 1);
            default: throw DecodeError(concat("unsupported AMF3 type ", static_cast<int>(marker)));
        }
    }

    Value readAgain(Original original) {
        if (!original.complete) throw DecodeError("AMF3 value contains itself");
        const size_t resume = in.position();
        // The old flag is restored at the end, so a reference met during a rereading does not
        // switch the tables back on too early.
        const bool wasRereading = std::exchange(rereading, true);
        in.setPosition(original.start);
        Value value = readByMarker();
        // Nested references put the position back, so this is the length of the original alone;
        // they pay for themselves.
        spend(in.position() - original.start);
        in.setPosition(resume);
        rereading = wasRereading;
        return value;
    }

    // An array may also carry named members; those named as the next indices continue it.
    Value readArray(uint32_t count) {
        Value::Object named;
        readNamedMembers(named);
        Value::Array array;
        for (uint32_t i = 0; i < count; ++i) array.push_back(readValue());
        // With two elements and members named "2" and "4", "2" becomes the third element. The
        // search for "3" then fails, and "4" is dropped.
        while (auto next = named.extract(concat(array.size()))) {
            array.push_back(std::move(next.mapped()));
        }
        return array;
    }

    Value readObject(const Traits& traits) {
        Value::Object object;
        for (const std::string_view name : traits.sealedNames) {
            object[std::string(name)] = readValue();
        }
        if (traits.dynamic) readNamedMembers(object);
        return object;
    }

    Traits readTraits(uint32_t header) {
        if (!(header & INLINE_TRAITS)) {
            const Traits& known = lookUp(traitsTable, header >> 2);
            // The extra 1 makes empty names cost something too.
            for (const std::string_view name : known.sealedNames) spend(name.size() + 1);
            return known;
        }
        if (header & EXTERNALIZABLE) throw DecodeError("unsupported externalizable AMF3 object");
        // Has to be read even so: it moves the position on and may take a place in the text table.
        readText();  // the class name; every object is read as anonymous
        Traits traits;
        traits.dynamic = header & DYNAMIC;
        // The count lies above four flag bits: a header of 43 is 2 * 16 + 8 + 2 + 1, a dynamic
        // object with two sealed names.
        for (uint32_t i = 0; i < header >> 4; ++i) traits.sealedNames.push_back(readText());
        if (!rereading) traitsTable.push_back(traits);
        return traits;
    }

    void readNamedMembers(Value::Object& object) {
        for (std::string_view name = readText(); !name.empty(); name = readText()) {
            object[std::string(name)] = readValue();
        }
    }

    Value readDictionary(uint32_t count) {
        in.readU8();  // whether the keys are weak
        Value::Dictionary dictionary;
        for (uint32_t i = 0; i < count; ++i) {
            const Value key = readValue();
            if (!key.getIf<std::string>()) throw DecodeError("AMF3 dictionary key is not a text");
            dictionary[key.asText()] = readValue();
        }
        return dictionary;
    }

    std::string_view readText() {
        const uint32_t header = readU29();
        if (!(header & INLINE)) {
            const std::string_view known = lookUp(texts, header >> 1);
            spend(known.size());
            return known;
        }
        const std::string_view text = asText(in.readBytes(header >> 1));
        // The empty text never takes a number; entering it would shift all later references.
        if (!text.empty() && !rereading) texts.push_back(text);
        return text;
    }

    uint32_t readU29() {
        uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const uint8_t byte = in.readU8();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
        // Three bytes give seven bits each and a fourth all eight, 29 together. The bytes 0x81
        // 0x00 end earlier, as 1 * 128 + 0 = 128.
        return value << 8 | in.readU8();
    }

    template <class Entry>
    static const Entry& lookUp(const std::vector<Entry>& table, size_t index) {
        if (index >= table.size()) throw DecodeError("AMF3 reference to nothing");
        return table[index];
    }

    // The total only grows and spans the whole decoding, so many small references add up to the
    // same limit as one large one.
    void spend(size_t bytes) {
        referencedBytes += bytes;
        if (referencedBytes > MAX_REFERENCED_BYTES) throw DecodeError("AMF3 expands too far");
    }

    ByteReader in;
    std::vector<std::string_view> texts;
    std::vector<Traits> traitsTable;
    std::vector<Original> originals;
    size_t referencedBytes = 0;
    int depth = 0;
    bool rereading = false;
};

}  // namespace

Value decode(ByteView bytes) {
    return Reader(bytes).readValue();
}

}  // namespace platform::Amf3
