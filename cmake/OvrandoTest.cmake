# ovrando_add_test(<name> SOURCES <files...> LIBS <targets...>
#                  [LABELS <labels...>] [TIMEOUT <seconds>] [SHARDS <n>] [COST <n>])
#
# Builds one GoogleTest executable from the given sources, links it with the
# given subsystem targets and registers it with CTest as ONE test: GoogleTest
# runs all its cases in one process (a process per case would multiply the
# start-up cost, which sanitizers make large). The test folders gather their
# *_test.cpp files into a few programs each (tests/<folder>/CMakeLists.txt
# names them): every sanitizer link costs seconds, and one link per folder
# instead of one per file is most of the test build's link time.
#
# Every test program has a time limit, OVRANDO_TEST_TIMEOUT seconds unless the
# folder gives a larger one for a program whose cases add up to more, so a
# hanging test fails within minutes. Tests find their data through
# OVRANDO_TEST_DATA (tests/data, golden files included: see tests/golden.h)
# and OVRANDO_SHARED_DATA (the shared data folder beside the sources,
# ../shared/data, which a test skips when it is not there) and run with a pinned locale and time zone and the headless Qt platform.
# To run some cases only:
#   build/test/tests/<program> --gtest_filter='Suite.Case*'
#
# Labels: `property` marks the long randomized runs (many simulated
# tournaments) that scripts/test.sh runs in the release build, with a few
# rounds of them only under the sanitizers; `slow` marks the tests that fork
# and kill processes or sweep over damaged files (`ctest -LE slow` leaves
# them out of a quick run).
#
# OVRANDO_TEST_LABELS, when set, builds only the programs carrying one of the
# given labels: the release build of scripts/test.sh builds the `property`
# programs beside the program without a third full build.
set(OVRANDO_TEST_TIMEOUT 60)
set(OVRANDO_TEST_LABELS "" CACHE STRING
    "Build only the test programs with one of these labels (empty: all)")

# How many simulated tournaments a `property` program plays: all of them
# where the code is optimized, a few under the sanitizers, which run them
# many times slower (the release build of scripts/test.sh plays them all).
if(OVRANDO_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(OVRANDO_PROPERTY_RUNS_DEFAULT 12)
else()
    set(OVRANDO_PROPERTY_RUNS_DEFAULT 200)
endif()
set(OVRANDO_PROPERTY_RUNS ${OVRANDO_PROPERTY_RUNS_DEFAULT} CACHE STRING
    "Simulated tournaments per randomized pairing test (200 in an optimized build)")

set(OVRANDO_TEST_DEFINITIONS
    OVRANDO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    OVRANDO_SHARED_DATA="${PROJECT_SOURCE_DIR}/../shared/data"
    OVRANDO_INSTALL_DIR="${PROJECT_SOURCE_DIR}/install")

# Whether a program with these labels is built here (OVRANDO_TEST_LABELS).
function(ovrando_test_wanted out)
    set(wanted TRUE)
    if(OVRANDO_TEST_LABELS)
        set(wanted FALSE)
        foreach(label IN LISTS ARGN)
            if(label IN_LIST OVRANDO_TEST_LABELS)
                set(wanted TRUE)
            endif()
        endforeach()
    endif()
    set(${out} ${wanted} PARENT_SCOPE)
endfunction()

function(ovrando_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS;COST" "SOURCES;LIBS;LABELS" ${ARGN})
    ovrando_test_wanted(wanted ${ARG_LABELS})
    if(NOT wanted OR NOT ARG_SOURCES)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main ovrando_warnings)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE ${OVRANDO_TEST_DEFINITIONS})
    # Under the sanitizers the test code itself is compiled without them (the
    # programs still link the sanitizers' run time): the code under test keeps
    # both, and their checks in every expectation of the test code more than
    # doubled the test build.
    if(OVRANDO_SANITIZE)
        target_compile_options(${name} PRIVATE -fno-sanitize=address,undefined)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${OVRANDO_TEST_TIMEOUT})
    endif()
    # A big program runs as SHARDS CTest tests, each a share of its cases
    # (GoogleTest's sharding), so the cases still spread over the cores.
    set(env "LC_ALL=C.UTF-8;TZ=UTC;QT_QPA_PLATFORM=offscreen")
    if(OVRANDO_SANITIZE)
        list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
    endif()
    if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
        set(tests ${name})
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    else()
        set(tests)
        math(EXPR last "${ARG_SHARDS} - 1")
        foreach(i RANGE ${last})
            add_test(NAME ${name}_${i} COMMAND ${name})
            set_tests_properties(${name}_${i} PROPERTIES
                ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}")
            list(APPEND tests ${name}_${i})
        endforeach()
    endif()
    set_tests_properties(${tests} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    # A clean tree has no timings of its own: CTest then starts the tests of
    # the highest COST (about their seconds each) first, so that the longest
    # do not begin last and run alone at the end.
    if(ARG_COST)
        set_tests_properties(${tests} PROPERTIES COST ${ARG_COST})
    endif()
    if(ARG_LABELS)
        set_tests_properties(${tests} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# ovrando_add_folder_tests(<prefix> SOURCES <files...> LIBS <targets...>
#                          [SLOW <file names...>] [TIMEOUT <s>] [SLOW_TIMEOUT <s>]
#                          [SHARDS <n>])
#
# The programs of one test folder: <prefix>_tests from its sources, and
# <prefix>_slow_tests (label `slow`) from those named in SLOW (file names
# without folder or extension, e.g. tempfile_test).
function(ovrando_add_folder_tests prefix)
    cmake_parse_arguments(ARG "" "TIMEOUT;SLOW_TIMEOUT;SHARDS" "SOURCES;LIBS;SLOW" ${ARGN})
    set(fast)
    set(slow)
    foreach(src IN LISTS ARG_SOURCES)
        get_filename_component(stem ${src} NAME_WE)
        if(stem IN_LIST ARG_SLOW)
            list(APPEND slow ${src})
        else()
            list(APPEND fast ${src})
        endif()
    endforeach()
    set(timeout)
    if(ARG_TIMEOUT)
        set(timeout TIMEOUT ${ARG_TIMEOUT})
    endif()
    set(shards)
    if(ARG_SHARDS)
        set(shards SHARDS ${ARG_SHARDS})
    endif()
    ovrando_add_test(${prefix}_tests SOURCES ${fast} LIBS ${ARG_LIBS} ${timeout} ${shards})
    set(timeout)
    if(ARG_SLOW_TIMEOUT)
        set(timeout TIMEOUT ${ARG_SLOW_TIMEOUT})
    endif()
    ovrando_add_test(${prefix}_slow_tests SOURCES ${slow} LIBS ${ARG_LIBS} LABELS slow ${timeout})
endfunction()

# ovrando_test_link(<programs...> LIBS <targets...>): more libraries for those
# of the programs that this build has.
function(ovrando_test_link)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    foreach(t IN LISTS ARG_UNPARSED_ARGUMENTS)
        if(TARGET ${t})
            target_link_libraries(${t} PRIVATE ${ARG_LIBS})
        endif()
    endforeach()
endfunction()

# ovrando_test_runs_program(<programs...>): those programs also run the built
# program (its path in OVRANDO_PROGRAM) end to end.
function(ovrando_test_runs_program)
    foreach(t IN LISTS ARGN)
        if(TARGET ${t} AND TARGET ovrando)
            target_compile_definitions(${t} PRIVATE OVRANDO_PROGRAM="$<TARGET_FILE:ovrando>")
            add_dependencies(${t} ovrando)
        endif()
    endforeach()
endfunction()

# ovrando_test_peers(<program> LIBRARIES <transfer libraries...> PEERS
# <peers...>): the program talks through those transfer libraries of the
# runnable tree's LIB folder (OVRANDO_LIB_DIR) to the servers of
# tests/libraries it starts itself: SMTP, FTP, HOSTILE_FTP, SSH, HTTP,
# HOSTILE_HTTP, each script's path in OVRANDO_<peer>_PEER (the misbehaving
# HTTP server's in OVRANDO_HOSTILE_HTTP). Nothing when the build lacks the
# program or one of the libraries.
function(ovrando_test_peers program)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;PEERS" ${ARGN})
    if(NOT TARGET ${program})
        return()
    endif()
    foreach(lib IN LISTS ARG_LIBRARIES)
        if(NOT TARGET ${lib})
            return()
        endif()
    endforeach()
    set(scripts_SMTP smtppeer.py)
    set(scripts_FTP ftppeer.py)
    set(scripts_HOSTILE_FTP hostileftp.py)
    set(scripts_SSH sshpeer.py)
    set(scripts_HTTP httppeer.py)
    set(scripts_HOSTILE_HTTP hostilehttp.py)
    list(GET ARG_LIBRARIES 0 first)
    add_dependencies(${program} ${ARG_LIBRARIES})
    target_compile_definitions(${program} PRIVATE OVRANDO_LIB_DIR="$<TARGET_FILE_DIR:${first}>")
    foreach(peer IN LISTS ARG_PEERS)
        if(NOT DEFINED scripts_${peer})
            message(FATAL_ERROR "ovrando_test_peers: no test server ${peer}")
        endif()
        set(macro OVRANDO_${peer}_PEER)
        if(peer STREQUAL "HOSTILE_HTTP")
            set(macro OVRANDO_HOSTILE_HTTP)
        endif()
        target_compile_definitions(${program} PRIVATE
            ${macro}="${PROJECT_SOURCE_DIR}/tests/libraries/${scripts_${peer}}")
    endforeach()
endfunction()
