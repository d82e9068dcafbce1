# Debug information in full for the host, the two modules and every library they are made
# of: a clerk's crash report is read against them. The programs and libraries no clerk runs
# (tests, benchmarks, the services' stand-ins) carry line tables only: a backtrace, perf and
# callgrind still name their functions, files and lines, gdb shows no local variables, and
# a compile of theirs takes about a quarter less CPU (a sample of their units, cache off:
# 76.6 s with -g, 57.5 s with -g1). KOVRA_FULL_DEBUG_INFO=ON gives them full debug
# information again, to step through a test with its variables in sight.
option(KOVRA_FULL_DEBUG_INFO "Full debug information for tests, benchmarks and stand-ins" OFF)

if(NOT KOVRA_FULL_DEBUG_INFO)
  foreach(dir tests bench sandbox)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
      kovra_code_targets(${CMAKE_SOURCE_DIR}/${dir} targets)
      foreach(target ${targets})
        target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
      endforeach()
    endif()
  endforeach()
endif()

# The debug sections are compressed in the programs a clerk is given (the host and the two
# modules: less than half the size), and nowhere else: compressing took two thirds of a link's
# CPU (kovra_all: 18 s with it, 7 s without), and every test program, benchmark and stand-in
# is linked again and again where it was built, never shipped.
foreach(target kovra-host faturix vendix)
  target_link_options(${target} PRIVATE -Wl,--compress-debug-sections=zlib)
endforeach()
