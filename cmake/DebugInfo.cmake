# Debug information in full for the host, the two modules and every library they are made
# of: a clerk's crash report is read against them. The programs and libraries no clerk runs
# (tests, benchmarks, the services' stand-ins) carry line tables only: a backtrace, perf and
# callgrind still name their functions, files and lines, gdb shows no local variables, and
# a compile of theirs takes about a quarter less CPU (a sample of their units, cache off:
# 76.6 s with -g, 57.5 s with -g1). KOVRA_FULL_DEBUG_INFO=ON gives them full debug
# information again, to step through a test with its variables in sight.
option(KOVRA_FULL_DEBUG_INFO "Full debug information for tests, benchmarks and stand-ins" OFF)

function(kovra_line_tables_only dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    kovra_line_tables_only(${subdir})
  endforeach()
endfunction()

if(NOT KOVRA_FULL_DEBUG_INFO)
  foreach(dir tests bench sandbox)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
      kovra_line_tables_only(${CMAKE_SOURCE_DIR}/${dir})
    endif()
  endforeach()
endif()
