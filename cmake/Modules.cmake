# The two plug-in modules. Each links its own copy of the system's static
# libraries whole (print entry points live in them and nothing else refers to
# them). The version script keeps every symbol local but the entry points (the frame's
# and the print procedures, all named ex_ or Ex_) and the print procedures' argument kinds
# and traits (kovra_argumento_, kovra_traco_, framework/ModuleExport.h), so only they are
# visible to the host and each module keeps its own globals.
set(KOVRA_MODULE_VERSION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/module.map)

function(kovra_module name)
  cmake_parse_arguments(M "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${name} SHARED ${M_SOURCES})
  set(whole)
  foreach(lib ${M_LIBRARIES})
    if(TARGET ${lib})
      list(APPEND whole "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${whole})
  target_link_options(${name} PRIVATE
    "LINKER:--version-script=${KOVRA_MODULE_VERSION_SCRIPT}" "LINKER:--no-undefined" "LINKER:-Bsymbolic")
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${KOVRA_MODULE_VERSION_SCRIPT})
endfunction()

# Subsystem libraries in link order; a library that does not exist yet is skipped. The
# receivables' outside services (kovra_finance_servicos) come whole with kovra_edoc, whose
# managers call them.
# Faturix's frame and the exports of its subsystems that are linked into both modules but open
# from Faturix only.
set(KOVRA_FATURIX_FRAME ${CMAKE_SOURCE_DIR}/framework/Faturix.cpp ${CMAKE_SOURCE_DIR}/freight/logistica/ExportaLogistica.cpp)
kovra_module(faturix
  SOURCES ${KOVRA_FATURIX_FRAME}
  LIBRARIES kovra_layouts kovra_freight_documentos kovra_freight kovra_notes kovra_finance kovra_edoc kovra_invoicing
            kovra_services kovra_framework)
# Vendix links nothing of Faturix's subsystems: its own copies of the framework, the
# e-document engine and the services, and its own layouts.
kovra_module(vendix
  SOURCES ${CMAKE_SOURCE_DIR}/fiscalnotes/Vendix.cpp ${CMAKE_SOURCE_DIR}/layouts/vendix/VendixImpressao.cpp
  LIBRARIES kovra_layouts_vendix kovra_fiscalnotes kovra_freight kovra_edoc kovra_services kovra_framework)
