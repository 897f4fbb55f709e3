#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace server {

/// The schema's steps in order: version N of a database is the first N of them applied.
using Migrations = std::span<const char* const>;
/// The steps of src/server/migrations.
Migrations builtInMigrations();

/// A file that is no database, or a damaged one.
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The server's one SQLite file. Statements are literals; values only ever enter as bound parameters.
class Database {
public:
    /// Creates the file where it is missing, and brings its schema up to the last of the migrations in one
    /// transaction. Throws std::runtime_error, naming the file, when it cannot be opened, is damaged (DamagedDatabase)
    /// or has a later version than the migrations make.
    explicit Database(const std::filesystem::path& file, Migrations migrations = builtInMigrations());
    /// The same, but a damaged file is first set aside as "<file>.broken".
    static Database openOrStartAnew(const std::filesystem::path& file);

    SQLite::Transaction begin() { return SQLite::Transaction(connection_); }

    /// The number of migrations that the file has had.
    int version();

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
    void migrate(const std::filesystem::path& file, Migrations migrations);

    SQLite::Database connection_;
};

}  // namespace server
