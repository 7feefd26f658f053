# The certificate printout, the result card and the About window.

# The About window's texts come from the layout library (LUMAREK_AUTHOR and the rest).
target_sources(lumarek_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/card_printout.cpp ${CMAKE_CURRENT_LIST_DIR}/card_printout.h
  ${CMAKE_CURRENT_LIST_DIR}/certificate.cpp ${CMAKE_CURRENT_LIST_DIR}/certificate.h
  ${CMAKE_CURRENT_LIST_DIR}/certificate_printer.cpp ${CMAKE_CURRENT_LIST_DIR}/certificate_printer.h
  ${CMAKE_CURRENT_LIST_DIR}/kept_printer_name.cpp ${CMAKE_CURRENT_LIST_DIR}/kept_printer_name.h
  ${CMAKE_CURRENT_LIST_DIR}/print_job.cpp ${CMAKE_CURRENT_LIST_DIR}/print_job.h
  ${CMAKE_CURRENT_LIST_DIR}/printer_lookup.cpp ${CMAKE_CURRENT_LIST_DIR}/printer_lookup.h
  ${CMAKE_CURRENT_LIST_DIR}/link_label.cpp ${CMAKE_CURRENT_LIST_DIR}/link_label.h
  ${CMAKE_CURRENT_LIST_DIR}/o_programie_Unit.cpp ${CMAKE_CURRENT_LIST_DIR}/o_programie_Unit.h
)
