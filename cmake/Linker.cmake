# The links carry the whole system (the two modules and kovra_all): LLVM's linker makes
# them in seconds where GNU ld takes tens of them, on every change of a unit. It is used
# when the compiler can drive it, GNU ld otherwise.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" KOVRA_HAVE_LLD)
if(KOVRA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
