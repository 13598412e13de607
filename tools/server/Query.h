#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

class BadQuery : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parameters of a request exactly as they were sent, since that is the form that is signed.
// Reading one that is missing or malformed throws BadQuery.
class Query {
public:
    // `target` is the path with its query.
    explicit Query(std::string_view target);

    // Printable ASCII, escapes left as they are.
    const std::string& raw(std::string_view name) const;
    // Unescaped, and kept as a player's name is (`keptName`).
    std::string text(std::string_view name) const;
    int integer(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> parameters;
};

}  // namespace server
