#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lists files of the installed application by extension.
namespace zel::FileListGetter {

// The names of the files in a folder of the application whose extension, without its dot and in
// any letter case, is one of those given. Throws platform::FileError for a missing folder.
std::vector<std::string> get(std::string_view path, const std::vector<std::string>& extensions);

}  // namespace zel::FileListGetter
