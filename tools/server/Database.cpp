/*
 * Wraps an SQLite connection and its prepared statements in owning objects and turns result codes
 * into exceptions. A query is prepared and bound at once but runs only as `next` steps it, so a
 * failure while running comes out of `next`. Waiting for locks is left to a busy handler that
 * reads the deadline from the Database.
 */
#include "server/Database.h"

#include <algorithm>
#include <thread>

#include <sqlite3.h>

namespace server {

namespace {

// Between two attempts at another connection's lock.
constexpr auto LOCK_POLL = std::chrono::milliseconds(5);

void check(int result) {
    if (result == SQLITE_OK) return;
    const bool busy = result == SQLITE_BUSY || result == SQLITE_LOCKED;
    if (busy) throw DatabaseBusy(sqlite3_errstr(result));
    throw DatabaseError(sqlite3_errstr(result));
}

int bind(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call, though the
// statement is stepped later.
int bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would be bound as NULL.
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

Database::Rows::Rows(sqlite3_stmt* prepared) : statement(prepared, sqlite3_finalize) {}

bool Database::Rows::next() {
    const int result = sqlite3_step(statement.get());
    // Neither code is SQLITE_OK, so `check` would throw on a plain row or at the end.
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
    return result == SQLITE_ROW;
}

int Database::Rows::integer(int column) const {
    return sqlite3_column_int(statement.get(), column);
}

// The text is fetched before its length, as the fetch may convert the value and change its size.
// NULL gives an empty string.
std::string Database::Rows::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(statement.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(statement.get(), column)};
}

Database::Database(const std::string& path) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Owned before the check, because a failed open usually leaves a handle that must be closed
    // too.
    connection.reset(opened);
    check(result);
    // SQLite keeps this pointer, so the object must stay at its address.
    check(sqlite3_busy_handler(opened, keepWaiting, this));
}

// Returning 0 makes SQLite give up with a busy result, 1 makes it try again. The sleep stops at
// the deadline: with 2 ms left it lasts 2, not 5.
int Database::keepWaiting(void* self, int /*attempts*/) {
    const Clock::duration left = static_cast<Database*>(self)->lockDeadline - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    std::this_thread::sleep_for(std::min<Clock::duration>(left, LOCK_POLL));
    return 1;
}

void Database::executeScript(const char* sql) {
    check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

// Only the first statement in `sql` is prepared. The rows must be gone before the Database, since
// sqlite3_close refuses while a statement is open.
Database::Rows Database::query(const char* sql, Parameters parameters) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    // Owned before binding, so a failed bind still finalizes the statement.
    Rows rows(prepared);
    int index = 0;
    for (const auto& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before use.
        check(std::visit([&](auto value) { return bind(prepared, ++index, value); }, parameter));
    }
    return rows;
}

}  // namespace server
