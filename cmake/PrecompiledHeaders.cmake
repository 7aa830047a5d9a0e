# Precompiled headers. Most of what a translation unit here parses is the
# toolkit's and the test framework's headers, not our code. Each kind of
# target below reuses the one precompiled header of a small donor target that
# is compiled with the same flags, so a header set is compiled once per build
# folder, not once per target.
#
#   trisk_precompile(<target> <kind>)
#
#   QT       a library or program that draws with Qt Widgets
#   QT_TEST  a test program that uses Qt Widgets
#   TEST     a test program without Qt
#
# A donor and the targets reusing it must agree on the compiler flags that a
# precompiled header depends on (language level, optimisation, sanitizers,
# position-independent code): they link the same libraries, so they do. Only
# definitions the headers below never look at may differ. -Winvalid-pch (which
# CMake passes) says when a header could not be used.

set(trisk_pch_std <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <vector>)
set(trisk_pch_qt <QApplication> <QImage> <QKeyEvent> <QMouseEvent> <QPainter> <QString> <QStringList> <QTimer>
  <QWidget>)

# The donor's one source: nothing but the header it precompiles.
set(trisk_pch_source ${CMAKE_BINARY_DIR}/trisk_pch_donor.cpp)
if(NOT EXISTS ${trisk_pch_source})
  file(WRITE ${trisk_pch_source} "// The precompiled header is all this file is built for.\n")
endif()

function(trisk_pch_donor kind)
  set(donor trisk_pch_${kind})
  if(TARGET ${donor})
    return()
  endif()
  add_library(${donor} OBJECT ${trisk_pch_source})
  if(kind STREQUAL "QT")
    target_link_libraries(${donor} PRIVATE Qt6::Widgets)
    target_precompile_headers(${donor} PRIVATE ${trisk_pch_std} ${trisk_pch_qt})
  elseif(kind STREQUAL "QT_TEST")
    target_link_libraries(${donor} PRIVATE GTest::gtest Qt6::Widgets)
    target_precompile_headers(${donor} PRIVATE <gtest/gtest.h> ${trisk_pch_std} ${trisk_pch_qt})
  elseif(kind STREQUAL "TEST")
    target_link_libraries(${donor} PRIVATE GTest::gtest)
    target_precompile_headers(${donor} PRIVATE <gtest/gtest.h> ${trisk_pch_std})
  else()
    message(FATAL_ERROR "trisk_precompile: no header set of kind ${kind}")
  endif()
  if(kind MATCHES "TEST")
    target_compile_options(${donor} PRIVATE ${trisk_test_compile_options})
  endif()
endfunction()

# Test code is compiled without optimisation: it runs once per test, and
# optimising it is most of its compile time. The code it tests keeps the
# build's optimisation. Nor does it carry debugging information, a fifth of
# its compile time and most of its link time: a failing test says where in
# its own message. The sanitizer build keeps it, for the reports' stacks.
set(trisk_test_compile_options -O0)
if(NOT TRISK_SANITIZE)
  list(APPEND trisk_test_compile_options -g0)
endif()

function(trisk_precompile target kind)
  trisk_pch_donor(${kind})
  target_precompile_headers(${target} REUSE_FROM trisk_pch_${kind})
  if(kind MATCHES "TEST")
    target_compile_options(${target} PRIVATE ${trisk_test_compile_options})
  endif()
endfunction()
