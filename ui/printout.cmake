# The certificate printout, the result card and the About window.

# The About window's texts come from the layout library (LUMAREK_AUTHOR and the rest).
target_sources(lumarek_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/card_printout.cpp ${CMAKE_CURRENT_LIST_DIR}/card_printout.h
  ${CMAKE_CURRENT_LIST_DIR}/certificate.cpp ${CMAKE_CURRENT_LIST_DIR}/certificate.h
  ${CMAKE_CURRENT_LIST_DIR}/o_programie_Unit.cpp ${CMAKE_CURRENT_LIST_DIR}/o_programie_Unit.h
)
