# Build helpers shared by every module of the tree.

set(MS_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
if(MS_WERROR)
    list(APPEND MS_WARNINGS -Werror)
endif()

# Debug information stays beside the objects (split DWARF), so a link reads and writes none of it: a test
# binary that links the whole game takes seconds and a fraction of the memory. It is compressed too: a debug
# build of every module and test binary is several gigabytes otherwise, and many clones share one disk.
# The name indexes that split DWARF adds by default would be most of every binary and the debugger does
# without: clang leaves them out; GCC 12 writes them anyway, which the link's compression keeps small.
add_compile_options("$<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf;-gno-pubnames;-gz>")
add_link_options(-fuse-ld=lld $<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>)
# Line tables name the frames of a sanitizer's report and of a crash's backtrace, which is all a CI run and
# the sanitized build read; the rest, types and variables for a debugger, is a quarter of a test unit's
# compile time.
if(MS_LINE_TABLES_ONLY)
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endif()

# float-cast-overflow is not part of GCC's undefined group: an out-of-range float-to-integer conversion is
# undefined behaviour like the others.
if(MS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
    # The checks make a plain debug object twice its size, and a test binary links the whole game: -Og halves
    # the objects for a few percent more compile time (and runs the checked tests faster), and an executable
    # of fixed addresses needs none of the millions of load-time relocations the checks' data would take.
    # Together they keep a test binary's link within a gigabyte and a half.
    add_compile_options($<$<CONFIG:Debug>:-Og>)
    add_link_options($<$<CONFIG:Debug>:-no-pie>)
    # clang 14 cannot emit the function-type check into split coroutines ("Cannot represent a difference
    # across sections"); GCC has no such check.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

# Coverage for libFuzzer in every target, so the fuzzers see into the whole game (clang only).
if(MS_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Applies the project's warnings to a target of our own (never to third-party code).
function(ms_target_warnings target)
    target_compile_options(${target} PRIVATE ${MS_WARNINGS})
endfunction()

# Declares the module of the current folder: a static library of the folder's sources named after its
# path (engine/async -> engine_async), and its test binary from the mirrored folder under tests/.
#   ms_module(DEPS engine_async [TEST_DEPS ...] [LONG_TESTS filter])
function(ms_module)
    cmake_parse_arguments(MODULE "" "LONG_TESTS" "DEPS;TEST_DEPS" ${ARGN})
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" name "${path}")

    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC ${MODULE_DEPS})
        ms_target_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${MODULE_DEPS})
    endif()

    file(GLOB tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${path}/*.cpp")
    if(tests)
        ms_test(${name}_tests SOURCES ${tests} DEPS ${name} ${MODULE_TEST_DEPS} LONG_TESTS "${MODULE_LONG_TESTS}")
    endif()
    set(MS_MODULE_NAME ${name} PARENT_SCOPE)
endfunction()

# A GoogleTest binary whose cases ctest discovers one by one. LONG_TESTS, a GoogleTest filter, names the
# binary's long runs, which ctest starts before the others: a fresh clone has no record of earlier times, and
# a long run started last would end the suite alone.
#   ms_test(name SOURCES ... DEPS ... [LONG_TESTS filter])
function(ms_test name)
    cmake_parse_arguments(TEST "" "LONG_TESTS" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${TEST_SOURCES})
    target_link_libraries(${name} PRIVATE ${TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    ms_target_warnings(${name})
    set(environment)
    set(timeout 300)
    if(MS_SANITIZE)
        set(environment ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
        # The sanitizers run the code several times slower; the long plays (the economy curve's six hours)
        # need the room, and the tests that bound a run's processor time read MS_SANITIZED.
        set(timeout 1500)
        target_compile_definitions(${name} PRIVATE MS_SANITIZED=1)
    endif()
    if(TEST_LONG_TESTS)
        gtest_discover_tests(${name} TEST_FILTER "${TEST_LONG_TESTS}" DISCOVERY_TIMEOUT 60
                             PROPERTIES TIMEOUT ${timeout} COST 1000 ${environment})
        gtest_discover_tests(${name} TEST_FILTER "-${TEST_LONG_TESTS}" DISCOVERY_TIMEOUT 60
                             PROPERTIES TIMEOUT ${timeout} ${environment})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout} ${environment})
    endif()
endfunction()

# Names a place of the source tree or of the build (`path`, which may be a generator expression) for a test
# or benchmark binary: the macro `name` holds it relative to the binary's folder, read with MS_TEST_PATH
# (tests/support/TestPaths.h). An absolute path in a macro would differ from clone to clone and miss the
# compiler cache in every unit that sees it.
#   ms_test_path(<target> <name> <path>)
function(ms_test_path target name path)
    target_compile_definitions(${target} PRIVATE "${name}=\"$<PATH:RELATIVE_PATH,${path},${CMAKE_CURRENT_BINARY_DIR}>\"")
endfunction()

# A Google Benchmark binary: built with everything, run by hand (never by ctest); the target `benchmarks`
# builds them all (scripts/bench).
#   ms_benchmark(name SOURCES ... DEPS ...)
function(ms_benchmark name)
    cmake_parse_arguments(BENCH "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${BENCH_SOURCES})
    target_link_libraries(${name} PRIVATE ${BENCH_DEPS} benchmark::benchmark benchmark::benchmark_main)
    ms_target_warnings(${name})
    if(NOT TARGET benchmarks)
        add_custom_target(benchmarks)
    endif()
    add_dependencies(benchmarks ${name})
endfunction()
