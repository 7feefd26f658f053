# Widget tests of the main window.
lumarek_widget_tests(window_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/window_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_support.h
  ${CMAKE_CURRENT_LIST_DIR}/box_answerer.h
  ${CMAKE_CURRENT_LIST_DIR}/fake_printers.h
  ${CMAKE_CURRENT_LIST_DIR}/pdf_read_back.h
  ${CMAKE_CURRENT_LIST_DIR}/window_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_count_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_error_report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_pixels_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_desktop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_guard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_fonts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_learning_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_port_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_summary_keys_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_preset_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_read_back.h
  ${CMAKE_CURRENT_LIST_DIR}/window_card_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_conversion_test.cpp
)

# The command line of the program itself: --help and --version with no screen,
# and the lines that name a preset's bad settings.
add_test(NAME program_command_line COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/command_line_test.sh $<TARGET_FILE:lumarek>)

# The same tests on a screen scaled to 2: the ones about scaled screens run
# there, the others are skipped at scale 2 for want of a point.
add_test(NAME window_tests.scale_2 COMMAND window_tests --gtest_filter=ScaledScreenTest.*)
set_tests_properties(window_tests.scale_2 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")

# The windows' places on a screen with room for them; the other tests run on
# the offscreen platform's own screen of 800 x 800.
set(lumarek_wide_screen "${CMAKE_CURRENT_BINARY_DIR}/wide-screen.json")
file(WRITE "${lumarek_wide_screen}"
  "{ \"screens\": [ { \"name\": \"wide\", \"x\": 0, \"y\": 0, \"width\": 1280, \"height\": 1024 } ] }\n")
add_test(NAME window_tests.wide_screen
  COMMAND window_tests --gtest_filter=WindowPlaces.BothWindowsStandAtTheirGivenPlacesWhereTheyFit)
set_tests_properties(window_tests.wide_screen PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${lumarek_wide_screen};LUMAREK_WIDE_SCREEN=1")

# The layout with few fonts: a fontconfig set-up that knows only the DejaVu and
# the Liberation fonts (the package depends on fonts-liberation), as on a machine
# that has nothing else.
find_file(LUMAREK_DEJAVU_FONT DejaVuSans.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu dejavu)
find_file(LUMAREK_LIBERATION_FONT LiberationSans-Regular.ttf PATHS /usr/share/fonts
  PATH_SUFFIXES truetype/liberation truetype/liberation2 liberation)
if(LUMAREK_DEJAVU_FONT AND LUMAREK_LIBERATION_FONT)
  get_filename_component(lumarek_dejavu_dir "${LUMAREK_DEJAVU_FONT}" DIRECTORY)
  get_filename_component(lumarek_liberation_dir "${LUMAREK_LIBERATION_FONT}" DIRECTORY)
  set(lumarek_fonts_conf "${CMAKE_CURRENT_BINARY_DIR}/restricted-fonts/fonts.conf")
  file(WRITE "${lumarek_fonts_conf}" "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<fontconfig>
  <dir>${lumarek_dejavu_dir}</dir>
  <dir>${lumarek_liberation_dir}</dir>
  <cachedir>${CMAKE_CURRENT_BINARY_DIR}/restricted-fonts/cache</cachedir>
</fontconfig>
")
  add_test(NAME window_tests.restricted_fonts COMMAND window_tests --gtest_filter=RestrictedFonts.*:*FallBack*)
  set_tests_properties(window_tests.restricted_fonts PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${lumarek_fonts_conf};LUMAREK_RESTRICTED_FONTS=1")
else()
  message(STATUS "Lumarek: DejaVu or Liberation fonts not found; the restricted-fonts layout test is left out")
endif()
