# Line tables only (-g1) for all code: a backtrace, a crash report, perf and callgrind still
# name every frame's function, file and line; gdb shows no local variables. Full debug
# information made a build of about 6 GB, nearly all of it debug sections copied from the
# objects into kovra_all, the modules, the host and the programs that link them statically,
# and a machine with a few gigabytes free could not finish it; it also took about a third
# more CPU to compile. KOVRA_FULL_DEBUG_INFO=ON gives full debug information again, to step
# through the code with its variables in sight.
option(KOVRA_FULL_DEBUG_INFO "Full debug information (-g) where line tables (-g1) are the default" OFF)
if(NOT KOVRA_FULL_DEBUG_INFO)
  foreach(lang C CXX)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${lang}_FLAGS_RELWITHDEBINFO "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
  endforeach()
endif()

# The debug sections, compressed in every object and every link, take about a third of
# their room; gdb, valgrind and perf read them as they are.
add_compile_options(-gz)
add_link_options(-Wl,--compress-debug-sections=zlib)
