#pragma once

#include <chrono>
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

// Another connection held the lock past the wait's deadline.
class DatabaseBusy : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// A connection to an SQLite file, for one thread at a time. Values reach a statement only as bound
// parameters. Every operation throws DatabaseError when it fails, DatabaseBusy when another
// connection's lock outlasts the wait.
class Database {
public:
    using Clock = std::chrono::steady_clock;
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
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Any number of statements without parameters.
    void executeScript(const char* sql);
    void execute(const char* sql, Parameters parameters) { query(sql, parameters).next(); }
    Rows query(const char* sql, Parameters parameters);

    // Until then, a statement waits for another connection's lock; after it, fails at once. It
    // has passed until it is set.
    void waitForLocksUntil(Clock::time_point deadline) { lockDeadline = deadline; }

private:
    static int keepWaiting(void* self, int attempts);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    Clock::time_point lockDeadline;
};

}  // namespace server
