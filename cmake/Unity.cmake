# Unity builds for the test programs and libraries under tests/: most of a test unit's CPU
# went into reading the Qt, Google Test and project headers every unit of a program
# includes alike, and into instantiating the same templates again. A program's units are
# compiled together in batches of KOVRA_UNITY_BATCH_SIZE, which pay that once a batch.
# Batches stay small: the tests are among the last steps the build schedules, so one long
# unit would lengthen its end, and touching a test unit recompiles its batch. The host,
# the modules and the libraries they are made of compile a unit at a time: a change to a
# business unit recompiles that unit alone. KOVRA_UNITY_BATCH_SIZE=1 compiles the tests'
# units one at a time as well.
set(KOVRA_UNITY_BATCH_SIZE 6 CACHE STRING "Units of a test program compiled together (1: one at a time)")

if(KOVRA_UNITY_BATCH_SIZE GREATER 1)
  kovra_code_targets(${CMAKE_SOURCE_DIR}/tests targets)
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    list(LENGTH sources units)
    if(units GREATER 1)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KOVRA_UNITY_BATCH_SIZE})
    endif()
  endforeach()
endif()
