# Helpers that give every target the same include root and the same precompiled headers.

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
add_library(standard_headers OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
target_precompile_headers(standard_headers PRIVATE "${PROJECT_SOURCE_DIR}/cmake/standard_headers.h")

function(zarvolun_defaults target)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM standard_headers)
    endif()
endfunction()

# With CMAKE_UNITY_BUILD, which the presets set, the sources of one folder are compiled as one unit: most of a small
# source's time goes to headers and templates that its neighbours share. File-local names must then differ in a folder.
function(zarvolun_unite_folders target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME name)
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${name}")
    endforeach()
endfunction()

# A static library of every source under `folder`, but for a program's main.cpp and the modules' *_module.cpp.
function(zarvolun_library target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|_module\\.cpp$")
    add_library(${target} STATIC "${PROJECT_BINARY_DIR}/empty.cpp" ${sources})
    zarvolun_defaults(${target})
    zarvolun_unite_folders(${target} ${sources})
    target_link_libraries(${target} ${ARGN})
endfunction()

# A program of every source that matches `pattern`.
function(zarvolun_program target pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${pattern}")
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    zarvolun_defaults(${target})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# A module of one source, which the programs load when they first need it, from beside themselves (see
# engine/host/modules.h): what it links is then not loaded with every program.
function(zarvolun_module target source)
    add_library(${target} MODULE "${source}")
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin" CXX_VISIBILITY_PRESET hidden)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
