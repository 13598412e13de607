#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/base/Delegate.h"
#include "platform/codec/Value.h"

// Saves one value to a file and loads it back. The file is an optional big-endian hash of the plain
// AMF3 body, then that body, optionally enciphered; reader and writer must agree on both.
namespace zel::Salo {

using CipherFunction = platform::Delegate<void(std::span<uint8_t>)>;
using HashFunction = platform::Delegate<int32_t(platform::ByteView)>;

// Replaces the file in one step. Throws when it cannot.
void save(const std::string& path, const platform::Value& value, const CipherFunction& encrypt = {},
          const HashFunction& hash = {});

// Null for a file that is missing, unreadable or damaged.
platform::Value loadValue(const std::string& path, const CipherFunction& decrypt = {},
                          const HashFunction& hash = {});

// The stored value if it is of that kind, else an empty one.
template <class Kind>
Kind load(const std::string& path, const CipherFunction& decrypt = {},
          const HashFunction& hash = {}) {
    platform::Value stored = loadValue(path, decrypt, hash);
    return stored.getIf<Kind>() ? std::move(*stored.getIf<Kind>()) : Kind();
}

// Copies the members that `to` already has.
void copyVariables(const platform::Value::Object& from, platform::Value::Object& to);

}  // namespace zel::Salo
