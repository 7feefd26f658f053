# The main window, start-up and the program.
target_sources(lumarek_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accessibility.h
  ${CMAKE_CURRENT_LIST_DIR}/answer_mark.cpp ${CMAKE_CURRENT_LIST_DIR}/answer_mark.h
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp ${CMAKE_CURRENT_LIST_DIR}/application.h
  ${CMAKE_CURRENT_LIST_DIR}/controls.h
  ${CMAKE_CURRENT_LIST_DIR}/bevel.cpp ${CMAKE_CURRENT_LIST_DIR}/bevel.h
  ${CMAKE_CURRENT_LIST_DIR}/bit_btn.cpp ${CMAKE_CURRENT_LIST_DIR}/bit_btn.h
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp ${CMAKE_CURRENT_LIST_DIR}/command_line.h
  ${CMAKE_CURRENT_LIST_DIR}/embossed_pair.cpp ${CMAKE_CURRENT_LIST_DIR}/embossed_pair.h
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp ${CMAKE_CURRENT_LIST_DIR}/fonts.h
  ${CMAKE_CURRENT_LIST_DIR}/gauge.cpp ${CMAKE_CURRENT_LIST_DIR}/gauge.h
  ${CMAKE_CURRENT_LIST_DIR}/image.cpp ${CMAKE_CURRENT_LIST_DIR}/image.h
  ${CMAKE_CURRENT_LIST_DIR}/palette.cpp ${CMAKE_CURRENT_LIST_DIR}/palette.h
  ${CMAKE_CURRENT_LIST_DIR}/panel.cpp ${CMAKE_CURRENT_LIST_DIR}/panel.h
  ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp ${CMAKE_CURRENT_LIST_DIR}/pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/placement.cpp ${CMAKE_CURRENT_LIST_DIR}/placement.h
  ${CMAKE_CURRENT_LIST_DIR}/shape.cpp ${CMAKE_CURRENT_LIST_DIR}/shape.h
  ${CMAKE_CURRENT_LIST_DIR}/spin_edit.cpp ${CMAKE_CURRENT_LIST_DIR}/spin_edit.h
  ${CMAKE_CURRENT_LIST_DIR}/formatka2_Unit.cpp ${CMAKE_CURRENT_LIST_DIR}/formatka2_Unit.h
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp ${CMAKE_CURRENT_LIST_DIR}/message_box.h
)

add_executable(lumarek ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(lumarek PRIVATE lumarek_ui)
target_compile_options(lumarek PRIVATE ${LUMAREK_WARNINGS})
set_target_properties(lumarek PROPERTIES WIN32_EXECUTABLE ON)
