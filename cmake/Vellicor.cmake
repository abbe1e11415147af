# Shared build rules: every top folder is one library whose sources are found by glob, so adding a
# file never needs a build-file edit.

option(VELLICOR_WERROR "Treat warnings as errors" OFF)

function(vellicor_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wno-missing-field-initializers)
    # GCC 12 optimising std::string concatenation reports overlaps that cannot happen (its bug 105329);
    # the check stays on for every other compiler.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(VELLICOR_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# vellicor_library(<name> DIRS <dir>... [EXCLUDE <regex>] [DEPS <target>...])
function(vellicor_library name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(NOT sources)
        set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
        file(WRITE "${stub}" "// ${name} has no sources yet\n")
        set(sources "${stub}")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    vellicor_warnings(${name})
endfunction()

# vellicor_test_program(<name> DIR <dir> DEPS <target>...): one GoogleTest program per test folder.
function(vellicor_test_program name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} vellicor_testsupport GTest::gtest GTest::gmock)
    vellicor_warnings(${name})
endfunction()

# vellicor_test(<name> DIR <dir> DEPS <target>...): a test program whose tests CTest runs one by one.
function(vellicor_test name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    vellicor_test_program(${name} DIR ${ARG_DIR} DEPS ${ARG_DEPS})
    gtest_discover_tests(${name} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "VELLICOR_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
endfunction()
