#include "zel/pack/QXPackFile.h"

namespace zel {

QXPackFile QXPackFile::fromPath(std::string_view path) {
    QXPackFile file;
    file.path = path;
    const size_t slash = path.rfind('/');
    file.fileName = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.fileName.rfind('.');
    file.fileNameWithoutExt = file.fileName.substr(0, dot);
    if (dot != std::string::npos) file.extension = file.fileName.substr(dot + 1);
    return file;
}

}  // namespace zel
