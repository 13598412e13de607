#include "app/Disk.h"

#include <algorithm>

#include "app/G.h"
#include "fw/catalogue/BirdListGpu.h"
#include "fw/catalogue/NestListGpu.h"
#include "platform/codec/Guid.h"
#include "platform/host/Settings.h"
#include "zel/crypto/HashByteArrayDjb2.h"

namespace flitwen {
namespace {

constexpr std::string_view FIRST_BIRD = BirdListGpu::arr.front().id;
constexpr std::string_view FIRST_NEST = NestListGpu::arr.front().id;

Disk::Ids appended(Disk::Ids ids, std::string_view id) {
    ids.emplace_back(id);
    return ids;
}

}  // namespace

Disk::Disk() : DiskDict(buildPath(G::SAVE_PATH)) {
    encrypt.initKeyByString(platform::Settings::i().text("ciphers.save_key"));
    encryptFunction = {&encrypt, &zel::CryptoByteArray::encrypt};
    decryptFunction = {&encrypt, &zel::CryptoByteArray::decrypt};
    hashFunction = &zel::HashByteArrayDjb2::hash;
}

std::string Disk::buildPath(std::string_view fileName) {
    return buildPathToApplicationStorage(fileName);
}

void Disk::addCoins(int amount) {
    setCoins(
        static_cast<int>(std::clamp<int64_t>(int64_t{coins()} + amount, INT32_MIN, INT32_MAX)));
}

Disk::Ids Disk::birds() const {
    return getIds(KEY_BIRDS, FIRST_BIRD);
}

Disk::Ids Disk::nests() const {
    return getIds(KEY_NESTS, FIRST_NEST);
}

std::string Disk::equipBird() const {
    return get(KEY_EQUIP_BIRD).asText(FIRST_BIRD);
}

std::string Disk::equipNest() const {
    return get(KEY_EQUIP_NEST).asText(FIRST_NEST);
}

void Disk::addBird(std::string_view id) {
    setBirds(appended(birds(), id));
}

void Disk::addNest(std::string_view id) {
    setNests(appended(nests(), id));
}

std::string Disk::guid() {
    if (!getText(KEY_GUID)) set(KEY_GUID, platform::createGuid());
    return *getText(KEY_GUID);
}

Disk::Text Disk::getText(std::string_view key) const {
    const Value value = get(key);
    return value.getIf<std::string>() ? Text(value.asText()) : std::nullopt;
}

Disk::Value Disk::getObject(std::string_view key) const {
    const Value value = get(key);
    return value.getIf<Value::Object>() ? value : Value();
}

Disk::Ids Disk::getIds(std::string_view key, std::string_view firstId) const {
    const Value value = get(key);
    if (!value.getIf<Value::Array>()) return {std::string(firstId)};
    Ids ids;
    for (const Value& element : value.elements()) {
        if (const auto* id = element.getIf<std::string>()) ids.push_back(*id);
    }
    return ids;
}

void Disk::setText(std::string_view key, const Text& value) {
    set(key, value ? Value(*value) : Value());
}

void Disk::setIds(std::string_view key, const Ids& ids) {
    set(key, Value::Array(ids.begin(), ids.end()));
}

}  // namespace flitwen
