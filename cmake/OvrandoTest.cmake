include(GoogleTest)

# ovrando_add_test(<name> SOURCES <files...> LIBS <targets...>)
#
# Builds one GoogleTest executable from the given sources, links it with the
# given subsystem targets and registers each test case with CTest. Tests find
# their data through OVRANDO_TEST_DATA (tests/data) and run with a pinned
# locale and the headless Qt platform.
function(ovrando_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main ovrando_warnings)
    target_compile_definitions(${name} PRIVATE
        OVRANDO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        OVRANDO_INSTALL_DIR="${PROJECT_SOURCE_DIR}/install")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8;TZ=UTC;QT_QPA_PLATFORM=offscreen")
endfunction()
