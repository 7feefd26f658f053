# The main window, start-up and the program.
target_sources(lumarek_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accessibility.h
  ${CMAKE_CURRENT_LIST_DIR}/answer_mark.cpp ${CMAKE_CURRENT_LIST_DIR}/answer_mark.h
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp ${CMAKE_CURRENT_LIST_DIR}/application.h
  ${CMAKE_CURRENT_LIST_DIR}/controls.cpp ${CMAKE_CURRENT_LIST_DIR}/controls.h
  ${CMAKE_CURRENT_LIST_DIR}/formatka2_Unit.cpp ${CMAKE_CURRENT_LIST_DIR}/formatka2_Unit.h
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp ${CMAKE_CURRENT_LIST_DIR}/message_box.h
)

add_executable(lumarek ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(lumarek PRIVATE lumarek_ui)
target_compile_options(lumarek PRIVATE ${LUMAREK_WARNINGS})
set_target_properties(lumarek PROPERTIES WIN32_EXECUTABLE ON)
