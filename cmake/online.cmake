# The keys that the game and its server share, and the server's data files.
# The defaults suit the local server; a hosted one wants keys of its own.

set(ZARVOLUN_FIRST_RUN_KEY "localfirst01" CACHE STRING "Sent with a new account: 12 lower-case letters and digits")
set(ZARVOLUN_REWARD_KEY "localgift1" CACHE STRING "Sent with reward requests: 10 lower-case letters and digits")
set(ZARVOLUN_PVP_RESULT_KEY "localduels" CACHE STRING "Sent with PvP results: 10 lower-case letters")
set(ZARVOLUN_RAID_RESULT_KEY "localraider" CACHE STRING "Sent with raid results: 11 lower-case letters")
set(ZARVOLUN_TOWER_RESULT_KEY "localtower" CACHE STRING "Sent with tower results: 10 lower-case letters")

set(online_generated "${PROJECT_BINARY_DIR}/generated/online")
configure_file("${CMAKE_CURRENT_LIST_DIR}/online_settings.h.in" "${online_generated}/online_settings.h" @ONLY)

# Each file of src/server/data becomes a string in server_data.h: rewards.json is server::data::kRewards.
file(GLOB server_data_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/server/data/*")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${server_data_files})
set(server_data "")
foreach(data_file IN LISTS server_data_files)
    get_filename_component(stem "${data_file}" NAME_WE)
    string(SUBSTRING "${stem}" 0 1 initial)
    string(SUBSTRING "${stem}" 1 -1 rest)
    string(TOUPPER "${initial}" initial)
    file(READ "${data_file}" content)
    string(APPEND server_data "constexpr const char* k${initial}${rest} = R\"data(${content})data\";\n")
endforeach()
file(CONFIGURE OUTPUT "${online_generated}/server_data.h" @ONLY
     CONTENT "#pragma once\n\nnamespace server::data {\n@server_data@}\n")

# Each file of src/server/migrations is one step of the database's schema, named NNN_what_it_changes.sql and taken
# in the order of its number; the first makes version 1. A change to the schema is one more file, with the next number.
file(GLOB migration_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/server/migrations/*")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${migration_files})
list(SORT migration_files)
set(migrations "")
set(next_version 1)
foreach(migration_file IN LISTS migration_files)
    get_filename_component(name "${migration_file}" NAME)
    if(NOT name MATCHES "^([0-9][0-9][0-9])_[a-z0-9_]+\\.sql$")
        message(FATAL_ERROR "${migration_file}: a migration is named NNN_what_it_changes.sql")
    endif()
    math(EXPR version "1${CMAKE_MATCH_1} - 1000")
    if(NOT version EQUAL next_version)
        message(FATAL_ERROR "${migration_file}: the next migration is number ${next_version}, one of each number")
    endif()
    math(EXPR next_version "${next_version} + 1")
    file(READ "${migration_file}" content)
    string(APPEND migrations "    R\"data(${content})data\",\n")
endforeach()
file(CONFIGURE OUTPUT "${online_generated}/server_migrations.h" @ONLY
     CONTENT "#pragma once\n\nnamespace server::data {\n\n/// Version N of the schema is the first N of these.\nconstexpr const char* kMigrations[] = {\n@migrations@};\n\n}\n")

add_library(online_settings INTERFACE)
target_include_directories(online_settings INTERFACE "${online_generated}")
