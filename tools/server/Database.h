#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A connection to an SQLite file, for one thread at a time. Values reach a statement only as bound
// parameters. Every operation throws DatabaseError when it fails.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    // The result of a query; `next` moves to the first row, then to each further one.
    class Rows {
    public:
        bool next();
        int integer(int column) const;
        std::string text(int column) const;

    private:
        friend class Database;
        explicit Rows(sqlite3_stmt* prepared);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    };

    // Creates the file when it is missing; ":memory:" is a database without a file.
    explicit Database(const std::string& path);

    // Any number of statements without parameters.
    void executeScript(const char* sql);
    void execute(const char* sql, Parameters parameters) { query(sql, parameters).next(); }
    Rows query(const char* sql, Parameters parameters);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace server
