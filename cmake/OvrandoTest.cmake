# ovrando_add_test(<name> SOURCES <files...> LIBS <targets...>)
#
# Builds one GoogleTest executable from the given sources, links it with the
# given subsystem targets and registers it with CTest as ONE test: GoogleTest
# runs all its cases in one process (a process per case would multiply the
# start-up cost, which sanitizers make large). Every test program has a time
# limit of OVRANDO_TEST_TIMEOUT seconds, so a hanging test fails in a minute.
# Tests find their data through OVRANDO_TEST_DATA (tests/data, golden files
# included: see tests/golden.h) and run with a pinned locale and time zone and
# the headless Qt platform. To run some cases only:
#   build/test/tests/<name> --gtest_filter='Suite.Case*'
set(OVRANDO_TEST_TIMEOUT 60)

function(ovrando_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main ovrando_warnings)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE
        OVRANDO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        OVRANDO_INSTALL_DIR="${PROJECT_SOURCE_DIR}/install")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${OVRANDO_TEST_TIMEOUT}
        ENVIRONMENT "LC_ALL=C.UTF-8;TZ=UTC;QT_QPA_PLATFORM=offscreen")
endfunction()
