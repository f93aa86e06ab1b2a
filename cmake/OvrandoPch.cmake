# Precompiled headers (OVRANDO_PCH; scripts/test.sh turns them on for the
# sanitized test build): the standard library, GoogleTest and Qt Widgets
# headers that most of our sources include are parsed once into a
# precompiled header instead of once a unity batch. GCC takes a precompiled
# header only where it was made with the same code options
# (position-independent or not, sanitizers, debug info) and the same macros
# defined, so there are four of them, each made by a target of its own and
# shared by every target of its kind (REUSE_FROM):
#   ovrando_pch          our libraries and programs;
#   ovrando_pch_qt       those on Qt (position-independent, as Qt wants);
#   ovrando_pch_test     the test programs (GoogleTest; under OVRANDO_SANITIZE
#                        compiled without the sanitizers, as ovrando_add_test
#                        does);
#   ovrando_pch_test_qt  the test programs on Qt.
# The shared and module libraries (hidden symbols, position-independent code
# of their own) keep parsing their headers. The macros a target defines for
# itself (paths of test data and peers) appear in none of these headers, so
# they do not stand in the way. QTest stays out: its headers name
# QT_TESTCASE_BUILDDIR, which each Qt test program defines to its own folder.
# A precompiled header that does not fit its target is a warning
# (-Winvalid-pch), so an error in CI. In the clean sanitized test build on
# two cores the batches compiled in 1081 s instead of 1187, and the four
# headers took 42 s to make.
#
# Off by default: in the optimized release build (-O3) GCC 12 warned with the
# precompiled header where it does not without one (-Wstringop-overflow in
# std::string's copy, inlined into platform/xlsxworkbook.cpp).
#
# A precompiled header would also bring to a source the headers it forgot to
# include: scripts/compile-alone.sh checks every source without them.
option(OVRANDO_PCH "Precompile the common system headers (with OVRANDO_UNITY)" OFF)

set(OVRANDO_PCH_STD
    <algorithm> <array> <cctype> <cerrno> <charconv> <chrono> <climits> <cmath> <csignal>
    <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <ctime> <deque> <exception> <filesystem>
    <fstream> <functional> <initializer_list> <iosfwd> <iterator> <limits> <map> <memory>
    <numeric> <optional> <ostream> <random> <set> <span> <sstream> <stdexcept> <string>
    <string_view> <system_error> <thread> <tuple> <type_traits> <unordered_map> <utility>
    <variant> <vector> <fcntl.h> <sys/stat.h> <sys/wait.h> <unistd.h>)
set(OVRANDO_PCH_QT
    <QAbstractItemModel> <QAbstractItemView> <QAction> <QApplication> <QCheckBox>
    <QComboBox> <QDialog> <QFormLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QImage>
    <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPushButton> <QString>
    <QTabWidget> <QTextEdit> <QTimer> <QVBoxLayout> <QWidget>)

# ovrando_pch_target(<name> [QT] HEADERS <headers...> [LIBS <targets...>]
#                    [OPTIONS <options...>]): the target that makes one of the
# precompiled headers, with the compile options of the targets that take it.
# QT: Qt's headers and position-independent code, but none of the macros of
# its modules (QT_WIDGETS_LIB...), which not every target on Qt defines.
function(ovrando_pch_target name)
    cmake_parse_arguments(ARG "QT" "" "HEADERS;LIBS;OPTIONS" ${ARGN})
    set(source ${CMAKE_BINARY_DIR}/ovrando_pch.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// The source of the targets that make the precompiled headers.\n")
    endif()
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    if(ARG_QT)
        find_package(Qt6 REQUIRED COMPONENTS Widgets)
        target_include_directories(${name} SYSTEM PRIVATE
            $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
        set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
endfunction()

# Whether the target takes Qt's headers, its macros and its
# position-independent code: it links a Qt module, itself or through the
# public links of our libraries (a library's private links give it nothing).
function(ovrando_pch_uses_qt target out)
    get_property(known GLOBAL PROPERTY OVRANDO_PCH_QT_${target} SET)
    if(known)
        get_property(result GLOBAL PROPERTY OVRANDO_PCH_QT_${target})
        set(${out} ${result} PARENT_SCOPE)
        return()
    endif()
    set(result FALSE)
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    if(ARGC GREATER 2)
        get_target_property(own ${target} LINK_LIBRARIES)
        list(APPEND links ${own})
    endif()
    foreach(lib IN LISTS links)
        if(lib MATCHES "^Qt6?::")
            set(result TRUE)
        elseif(NOT lib MATCHES "[$:]" AND TARGET ${lib})
            ovrando_pch_uses_qt(${lib} sub)
            if(sub)
                set(result TRUE)
            endif()
        endif()
    endforeach()
    if(ARGC LESS 3)
        set_property(GLOBAL PROPERTY OVRANDO_PCH_QT_${target} ${result})
    endif()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# ovrando_pch_kinds(<folder>): the targets of the folder and its subfolders
# that can take a precompiled header, gathered by kind in the global
# properties OVRANDO_PCH_USERS_<name of the making target>.
function(ovrando_pch_kinds dir)
    ovrando_targets_below(${dir} targets)
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        get_target_property(pic ${t} POSITION_INDEPENDENT_CODE)
        get_target_property(visibility ${t} CXX_VISIBILITY_PRESET)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR pic OR visibility)
            continue()
        endif()
        ovrando_pch_uses_qt(${t} qt OWN)
        get_target_property(links ${t} LINK_LIBRARIES)
        set(kind ovrando_pch)
        if("GTest::gtest" IN_LIST links)
            set(kind ${kind}_test)
        endif()
        if(qt)
            set(kind ${kind}_qt)
        endif()
        set_property(GLOBAL APPEND PROPERTY OVRANDO_PCH_USERS_${kind} ${t})
    endforeach()
endfunction()

# ovrando_precompile_headers(): every target of the project takes the
# precompiled header of its kind. Called once, after all targets. A kind
# with a single target (a build of a few test programs: OVRANDO_TEST_LABELS)
# has none: making it would cost more than it saves.
function(ovrando_precompile_headers)
    ovrando_pch_kinds(${PROJECT_SOURCE_DIR})
    set(test_options)
    if(OVRANDO_SANITIZE)
        set(test_options -fno-sanitize=address,undefined)
    endif()
    set(ovrando_pch HEADERS ${OVRANDO_PCH_STD})
    set(ovrando_pch_qt QT HEADERS ${OVRANDO_PCH_STD} ${OVRANDO_PCH_QT})
    set(ovrando_pch_test HEADERS ${OVRANDO_PCH_STD} <gtest/gtest.h> LIBS GTest::gtest OPTIONS ${test_options})
    set(ovrando_pch_test_qt QT HEADERS ${OVRANDO_PCH_STD} <gtest/gtest.h> ${OVRANDO_PCH_QT}
        LIBS GTest::gtest OPTIONS ${test_options})
    foreach(kind ovrando_pch ovrando_pch_qt ovrando_pch_test ovrando_pch_test_qt)
        get_property(users GLOBAL PROPERTY OVRANDO_PCH_USERS_${kind})
        list(LENGTH users count)
        if(count LESS 2)
            continue()
        endif()
        ovrando_pch_target(${kind} ${${kind}})
        foreach(t IN LISTS users)
            target_precompile_headers(${t} REUSE_FROM ${kind})
        endforeach()
    endforeach()
endfunction()
