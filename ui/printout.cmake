# The certificate printout and the About window.

# What the About window names and links to; each deployment sets its own.
set(LUMAREK_AUTHOR "Jan Kowalski" CACHE STRING "Author named in the About window")
set(LUMAREK_MAKER_LINE "Pracownia Przykładowa – Jan Kowalski" CACHE STRING
    "Line naming the maker and the author in the About window")
set(LUMAREK_WEBSITE "https://www.example.org/lumarek" CACHE STRING "Maker's web site, opened from the About window")
set(LUMAREK_EMAIL "lumarek@example.org" CACHE STRING "Maker's e-mail address, opened from the About window")
set(LUMAREK_MAIL_SUBJECT "Lumarek 2.0" CACHE STRING "Subject of the e-mail started from the About window")

# The values end up inside raw string literals delimited by )lmk".
foreach(lumarek_about_value IN ITEMS LUMAREK_AUTHOR LUMAREK_MAKER_LINE LUMAREK_WEBSITE LUMAREK_EMAIL
                                     LUMAREK_MAIL_SUBJECT)
  string(FIND "${${lumarek_about_value}}" ")lmk\"" lumarek_about_bad)
  if(NOT lumarek_about_bad EQUAL -1)
    message(FATAL_ERROR "${lumarek_about_value} may not contain )lmk\"")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/about_config.h.in ${CMAKE_CURRENT_BINARY_DIR}/about_config.h @ONLY)

target_sources(lumarek_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/certificate.cpp ${CMAKE_CURRENT_LIST_DIR}/certificate.h
  ${CMAKE_CURRENT_LIST_DIR}/o_programie_Unit.cpp ${CMAKE_CURRENT_LIST_DIR}/o_programie_Unit.h
  ${CMAKE_CURRENT_BINARY_DIR}/about_config.h
)
