#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Document {
    std::string body;
    std::string contentType;
};

// The plain file of that name directly inside the folder, or nothing. In a text file, ${BASE_URL}
// stands for `baseUrl`, so that one document can point to another whatever the server's port is.
std::optional<Document> readDocument(const std::string& folder, std::string_view name,
                                     std::string_view baseUrl);

}  // namespace server
