# Precompiled headers: about half of a compile's CPU went into parsing the Qt and standard
# headers nearly every unit includes. Three header sets, one per kind of target (Qt Core
# only; Qt Widgets; Qt Widgets with Google Test, which every test unit reads through its
# fixtures), are compiled once each and reused by every target of that kind, whose
# compile options are the same. Only outside headers go in: a change to one of the
# project's own headers must not rebuild everything.
#
# GCC uses a precompiled header only where it is valid (the options that matter and the
# macros its headers look at are the same) and otherwise reads the header set as text, so
# a mismatch costs time, never correctness; -Winvalid-pch says so in the build log.
set(KOVRA_PCH_CORE
  <algorithm> <atomic> <cmath> <deque> <functional> <map> <memory> <mutex> <optional> <set>
  <stdexcept> <string> <utility> <vector>
  <QByteArray> <QByteArrayList> <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap> <QPair>
  <QPointer> <QRegularExpression> <QSet> <QString> <QStringList> <QVariant>)
set(KOVRA_PCH_GUI ${KOVRA_PCH_CORE}
  <QColor> <QFont> <QIcon> <QImage> <QTextCharFormat> <QWidget>)
# The tests' set carries the one project header allowed in: how failures show Qt values
# (tests/kit/QtPrinters.h), which every test unit must see and which hardly ever changes.
set(KOVRA_QT_PRINTERS ${CMAKE_SOURCE_DIR}/tests/kit/QtPrinters.h)
set(KOVRA_PCH_TEST ${KOVRA_PCH_GUI} <gtest/gtest.h> ${KOVRA_QT_PRINTERS})

# The source of the two owner targets: they compile nothing but their header set.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kovra_pch.cpp CONTENT "// the precompiled header sets' owner\n")
add_library(kovra_pch_core OBJECT ${CMAKE_BINARY_DIR}/kovra_pch.cpp)
target_link_libraries(kovra_pch_core PRIVATE Qt6::Core)
target_precompile_headers(kovra_pch_core PRIVATE ${KOVRA_PCH_CORE})
add_library(kovra_pch_gui OBJECT ${CMAKE_BINARY_DIR}/kovra_pch.cpp)
target_link_libraries(kovra_pch_gui PRIVATE Qt6::Widgets)
target_precompile_headers(kovra_pch_gui PRIVATE ${KOVRA_PCH_GUI})
add_library(kovra_pch_test OBJECT ${CMAKE_BINARY_DIR}/kovra_pch.cpp)
target_link_libraries(kovra_pch_test PRIVATE Qt6::Widgets GTest::gtest)
target_precompile_headers(kovra_pch_test PRIVATE ${KOVRA_PCH_TEST})
set_target_properties(kovra_pch_core kovra_pch_gui kovra_pch_test PROPERTIES AUTOMOC OFF)

# The kind of a target: the Qt libraries and Google Test it links, followed through the
# project's and Qt's own targets.
function(kovra_pch_kind target out)
  set(queue ${target})
  set(seen)
  set(kind "")
  set(gtest FALSE)
  while(queue)
    list(POP_FRONT queue item)
    # a static library's private links give its users nothing to compile against
    if(item MATCHES "^\\$<LINK_ONLY:")
      continue()
    endif()
    # $<LINK_LIBRARY:FEATURE,x,y> …: the names inside
    string(REGEX REPLACE "^\\$<[A-Z_]+:(([A-Z_]+),)?" "" item "${item}")
    string(REGEX REPLACE ">$" "" item "${item}")
    string(REPLACE "," ";" items "${item}")
    foreach(item ${items})
      if(item IN_LIST seen OR NOT TARGET ${item})
        continue()
      endif()
      list(APPEND seen ${item})
      if(item STREQUAL "Qt6::Widgets")
        set(kind gui)
      elseif(item STREQUAL "Qt6::Core" AND NOT kind)
        set(kind core)
      elseif(item MATCHES "^GTest::(gtest|GTest)$")
        set(gtest TRUE)
      endif()
      # the target's own links, and what each of them passes on
      if(item STREQUAL target)
        get_target_property(deps ${item} LINK_LIBRARIES)
        if(deps)
          list(APPEND queue ${deps})
        endif()
      endif()
      get_target_property(deps ${item} INTERFACE_LINK_LIBRARIES)
      if(deps)
        list(APPEND queue ${deps})
      endif()
    endforeach()
    if(kind STREQUAL "gui" AND gtest)
      set(kind test)
      break()
    endif()
  endwhile()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# Every target of the tree that compiles C++ of its own reuses its kind's set.
kovra_code_targets(${CMAKE_SOURCE_DIR} targets)
foreach(target ${targets})
  if(target MATCHES "^kovra_pch_")
    continue()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
  if(NOT sources)
    continue()
  endif()
  # A target that sets Qt's own switches (QT_USE_QSTRINGBUILDER …) needs the headers
  # read under them: the shared set would only be refused.
  kovra_pch_kind(${target} kind)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(definitions MATCHES "(^|;)QT_")
    # a test of its own switches still shows Qt values as text
    if(kind STREQUAL "test")
      target_precompile_headers(${target} PRIVATE ${KOVRA_QT_PRINTERS})
    endif()
    continue()
  endif()
  if(kind)
    target_precompile_headers(${target} REUSE_FROM kovra_pch_${kind})
  endif()
endforeach()
