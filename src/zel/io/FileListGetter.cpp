/*
 * Lists an application folder and keeps the names that have a wanted extension and belong to
 * files, logging the requested path and each name kept.
 */
#include "zel/io/FileListGetter.h"

#include "platform/base/Log.h"
#include "platform/host/Files.h"
#include "zel/collections/VectorUtil.h"

namespace zel::FileListGetter {
namespace {

bool hasExtension(std::string_view name, const std::vector<std::string>& extensions) {
    const size_t dot = name.rfind('.');
    // Only the text after the last dot counts, so "a.tar.gz" has the extension "gz". A name
    // without a dot matches nothing.
    if (dot == name.npos) return false;
    const std::string own = platform::toLower(name.substr(dot + 1));
    return VectorUtil::any(
        extensions, [&](std::string_view wanted) { return platform::toLower(wanted) == own; });
}

}  // namespace

std::vector<std::string> get(std::string_view path, const std::vector<std::string>& extensions) {
    platform::log("[FileListGetter::get] path=", path);
    const std::string folder = platform::Files::applicationPath(path);
    std::vector<std::string> names;
    for (const std::string& name : platform::Files::list(folder)) {
        // The name is tested first, so the file system is asked only about matches; isFile then
        // drops folders with names such as "set.png".
        if (!hasExtension(name, extensions) || !platform::Files::isFile(folder + '/' + name))
            continue;
        platform::log(name);
        names.push_back(name);
    }
    return names;
}

}  // namespace zel::FileListGetter
