#include "zel/pack/QXPack.h"

#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "zel/pack/QXPackFile.h"

namespace zel {
namespace {

namespace Files = platform::Files;

constexpr std::string_view PACK_EXTENSION = "qx";

std::string storedPath(const std::string& file) {
    const std::string& folder = platform::Device::i().applicationFolder;
    return file.starts_with(folder + '/') ? file.substr(folder.size()) : file;
}

platform::Bytes pathRecord(const std::string& path, const QXPackHeaderHook& encryptHeaderFunc) {
    platform::Bytes record;
    platform::ByteWriter(record).writeUtf(path);
    encryptHeaderFunc(record, sizeof(uint16_t), static_cast<int>(path.size()));
    return record;
}

}  // namespace

void QXPack::packDir(const std::string& path, const std::string& outPath,
                     const QXPackHook& encryptFunc) {
    if (!Files::isFolder(path)) return;
    std::vector<std::string> files;
    for (const std::string& name : Files::list(path)) {
        if (name.starts_with('.') || QXPackFile::fromPath(name).extension == PACK_EXTENSION) {
            continue;
        }
        files.push_back(path + '/' + name);
    }
    packFilesList(files, outPath, encryptFunc);
}

void QXPack::packFilesList(const std::vector<std::string>& files, const std::string& outPath,
                           const QXPackHook& encryptFunc, const QXPackHook& encryptPerFileFunc,
                           const QXPackHeaderHook& encryptHeaderFunc) {
    platform::Bytes pack;
    platform::Bytes bodies;
    platform::ByteWriter writer(pack);
    writer.writeI32(static_cast<int32_t>(files.size()));
    for (const std::string& file : files) {
        writer.writeBytes(pathRecord(storedPath(file), encryptHeaderFunc));
        platform::Bytes body = Files::read(file);
        writer.writeI32(static_cast<int32_t>(body.size()));
        encryptPerFileFunc(body);
        platform::ByteWriter(bodies).writeBytes(body);
    }
    writer.writeBytes(bodies);
    encryptFunc(pack);
    Files::replace(outPath, pack);
}

}  // namespace zel
