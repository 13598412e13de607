/*
 * Serves single files out of one folder by bare name. The name is vetted first, then the file's
 * type on disk, and only then is the file read; a text body gets its base-URL mark filled in, and
 * other bodies pass through unchanged.
 */
#include "server/Documents.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/base/Text.h"
#include "platform/host/Files.h"

namespace server {

namespace {

constexpr std::string_view BASE_URL_MARK = "${BASE_URL}";

bool isPlainName(std::string_view name) {
    // No slash gets through, and no leading dot, so "..", "../x" and hidden files are refused. An
    // empty name passes here, but the path then names the folder itself, which is not a regular
    // file.
    return !name.starts_with('.') && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

std::string withBaseUrl(std::string text, std::string_view baseUrl) {
    // The search resumes behind the inserted text, so a base URL that held the mark itself would
    // not loop for ever.
    for (size_t at = text.find(BASE_URL_MARK); at != std::string::npos;
         at = text.find(BASE_URL_MARK, at + baseUrl.size())) {
        text.replace(at, BASE_URL_MARK.size(), baseUrl);
    }
    return text;
}

}  // namespace

std::optional<Document> readDocument(const std::string& folder, std::string_view name,
                                     std::string_view baseUrl) {
    if (!isPlainName(name)) return std::nullopt;
    const std::string path = platform::concat(folder, '/', name);
    // A symbolic link could lead out of the folder.
    std::error_code ignored;
    // With an error code given, a missing file is not an exception but simply not regular.
    if (!is_regular_file(std::filesystem::symlink_status(path, ignored))) return std::nullopt;

    std::string body(platform::asText(platform::Files::read(path)));
    if (name.ends_with(".txt")) {
        return Document{withBaseUrl(std::move(body), baseUrl), "text/plain; charset=utf-8"};
    }
    return Document{std::move(body),
                    name.ends_with(".png") ? "image/png" : "application/octet-stream"};
}

}  // namespace server
