#include "zel/pack/QXPackMemoryLoader.h"

#include <algorithm>

#include "platform/host/Files.h"
#include "zel/pack/QXPackSource.h"
#include "zel/pack/QXPackUsageList.h"

namespace zel {
namespace {

// A header record with an empty path.
constexpr size_t MIN_RECORD_SIZE = sizeof(uint16_t) + sizeof(int32_t);

int32_t readAmount(QXPackSource& source) {
    const int32_t amount = platform::ByteReader(source.read(sizeof(int32_t))).readI32();
    if (amount < 0) throw platform::EndOfData();
    return amount;
}

std::string readPath(QXPackSource& source, const QXPackHeaderHook& decryptHeaderFunc) {
    platform::Bytes record = source.read(sizeof(uint16_t));
    const uint16_t length = platform::ByteReader(record).readU16();
    platform::ByteWriter(record).writeBytes(source.read(length));
    decryptHeaderFunc(record, sizeof(uint16_t), length);
    return std::string(platform::ByteReader(record).readUtf());
}

template <class Predicate>
QXPackFile* findLast(std::vector<QXPackFile>& files, Predicate matches) {
    const auto found = std::find_if(files.rbegin(), files.rend(), matches);
    return found == files.rend() ? nullptr : &*found;
}

}  // namespace

QXPackMemoryLoader::QXPackMemoryLoader() = default;
QXPackMemoryLoader::~QXPackMemoryLoader() = default;

void QXPackMemoryLoader::loadFull(const std::string& packPath, const QXPackHook& decryptFunc,
                                  const QXPackHook& decryptPerFileFunc,
                                  const QXPackHeaderHook& decryptHeaderFunc) {
    loadPartialStart(packPath, nullptr, decryptFunc, decryptPerFileFunc, decryptHeaderFunc);
    while (loadPartial()) {
    }
}

void QXPackMemoryLoader::loadPartialStart(const std::string& packPath,
                                          const QXPackUsageList* usageList,
                                          const QXPackHook& decryptFunc,
                                          const QXPackHook& decryptPerFileFunc,
                                          const QXPackHeaderHook& decryptHeaderFunc) {
    platform::Bytes pack = platform::Files::read(packPath);
    decryptFunc(pack);
    perFileHook = decryptPerFileFunc;
    start(QXPackSource::fromBytes(std::move(pack)), usageList, decryptHeaderFunc);
}

void QXPackMemoryLoader::loadPartialFileStart(const std::string& packPath,
                                              const QXPackUsageList* usageList) {
    perFileHook = {};
    start(QXPackSource::fromFile(packPath), usageList, {});
    for (QXPackFile& file : files) {
        file.extension.clear();
        file.fileNameWithoutExt.clear();
    }
}

void QXPackMemoryLoader::start(std::unique_ptr<QXPackSource> pack, const QXPackUsageList* usageList,
                               const QXPackHeaderHook& decryptHeaderFunc) {
    dispose();
    const auto count = static_cast<size_t>(readAmount(*pack));
    if (count > pack->remaining() / MIN_RECORD_SIZE) throw platform::EndOfData();
    for (size_t i = 0; i < count; ++i) {
        QXPackFile file = QXPackFile::fromPath(readPath(*pack, decryptHeaderFunc));
        file.size = readAmount(*pack);
        if (!usageList || usageList->exist(file.path)) file.bytes.emplace();
        files.push_back(std::move(file));
    }
    if (count > 0) source = std::move(pack);
}

bool QXPackMemoryLoader::loadPartial() {
    if (!source || nextIndex >= files.size()) return false;
    QXPackFile& file = files[nextIndex];
    if (file.bytes) {
        file.bytes = source->read(static_cast<size_t>(file.size));
        perFileHook(*file.bytes);
        ++nextIndex;
    } else {
        source->skip(static_cast<size_t>(file.size));
        files.erase(files.begin() + static_cast<ptrdiff_t>(nextIndex));
    }
    if (nextIndex == files.size()) source.reset();
    return source != nullptr;
}

QXPackFile* QXPackMemoryLoader::getByFileName(std::string_view name) {
    return findLast(files, [&](const QXPackFile& file) { return file.fileName == name; });
}

QXPackFile* QXPackMemoryLoader::getByFileNameWithoutExt(std::string_view name) {
    return findLast(files, [&](const QXPackFile& file) { return file.fileNameWithoutExt == name; });
}

QXPackFile* QXPackMemoryLoader::get(std::string_view path) {
    const std::string rooted = '/' + std::string(path);
    return findLast(
        files, [&](const QXPackFile& file) { return file.path == path || file.path == rooted; });
}

void QXPackMemoryLoader::dispose() {
    files.clear();
    source.reset();
    nextIndex = 0;
}

}  // namespace zel
