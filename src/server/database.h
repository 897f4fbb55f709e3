#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>

namespace server {

/// The server's one SQLite file. Statements are literals; values only ever enter as bound parameters.
class Database {
public:
    /// Creates the file and its tables where they are missing.
    explicit Database(const std::filesystem::path& file);
    /// The same, but a damaged file is first set aside as "<file>.broken".
    static Database openOrStartAnew(const std::filesystem::path& file);

    SQLite::Transaction begin() { return SQLite::Transaction(connection_); }

    template <class... Values>
    SQLite::Statement query(const char* sql, const Values&... values) {
        SQLite::Statement statement(connection_, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    /// Runs a statement and returns the number of rows it changed.
    template <class... Values>
    int change(const char* sql, const Values&... values) {
        return query(sql, values...).exec();
    }

    template <class... Values>
    bool exists(const char* sql, const Values&... values) {
        return query(sql, values...).executeStep();
    }

    /// The first column of the first row, or 0 without a row.
    template <class... Values>
    std::int64_t number(const char* sql, const Values&... values) {
        auto row = query(sql, values...);
        return row.executeStep() ? row.getColumn(0).getInt64() : 0;
    }

private:
    SQLite::Database connection_;
};

}  // namespace server
