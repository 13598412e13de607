/*
 * Writes a value as an AMF3 body behind an optional hash, and reads it back by undoing those steps
 * in reverse. The hash covers the plain body, so saving hashes before it enciphers, and loading
 * deciphers before it compares.
 */
#include "zel/io/Salo.h"

#include "platform/codec/Amf3.h"
#include "platform/host/Files.h"

namespace zel::Salo {

void save(const std::string& path, const platform::Value& value, const CipherFunction& encrypt,
          const HashFunction& hash) {
    platform::Bytes body = platform::Amf3::encode(value);
    platform::Bytes file;
    platform::ByteWriter writer(file);
    // Has to precede encrypt, which changes body in place. The hash itself is written
    // unenciphered.
    if (hash) writer.writeI32(hash(body));
    if (encrypt) encrypt(body);
    writer.writeBytes(body);
    platform::Files::replace(path, file);
}

platform::Value loadValue(const std::string& path, const CipherFunction& decrypt,
                          const HashFunction& hash) {
    if (!platform::Files::isFile(path)) return {};
    try {
        const platform::Bytes file = platform::Files::read(path);
        platform::ByteReader reader(file);
        // Without a hash function no bytes are taken here, and the body starts at the first byte
        // of the file.
        const int32_t storedHash = hash ? reader.readI32() : 0;
        platform::Bytes body = platform::toBytes(reader.readBytes(reader.remaining()));
        if (decrypt) decrypt(body);
        if (hash && hash(body) != storedHash) return {};
        return platform::Amf3::decode(body);
    } catch (const std::exception&) {
        return {};
    }
}

void copyVariables(const platform::Value::Object& from, platform::Value::Object& to) {
    // Goes through the target's members: one that the source lacks keeps its value.
    for (auto& [name, value] : to) {
        if (const auto source = from.find(name); source != from.end()) value = source->second;
    }
}

}  // namespace zel::Salo
