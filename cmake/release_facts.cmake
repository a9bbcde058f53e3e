# The release this tree builds, read from the packaging changelog, whose newest entry is the one
# place its date is written: the manual page and the AppStream release take their dates from it,
# so that the same sources give the same files on any day they are built.
#
# Sets QUIPOLA_RELEASE_DATE (YYYY-MM-DD), and stops when the entry's version is not the project's.

set(QUIPOLA_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${QUIPOLA_CHANGELOG})
file(STRINGS ${QUIPOLA_CHANGELOG} heading LIMIT_COUNT 1)
if(NOT heading MATCHES "^quipola \\(([^)]+)\\) ")
  message(FATAL_ERROR "${QUIPOLA_CHANGELOG}: the first line is not a changelog heading")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${QUIPOLA_CHANGELOG}: the newest entry is ${CMAKE_MATCH_1}, "
                      "the project ${PROJECT_VERSION}: add an entry for this release")
endif()

file(STRINGS ${QUIPOLA_CHANGELOG} trailers REGEX "^ -- ")
list(GET trailers 0 trailer)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  list(FIND months ${CMAKE_MATCH_2} month)
endif()
if(NOT DEFINED month OR month EQUAL -1)
  message(FATAL_ERROR "${QUIPOLA_CHANGELOG}: the newest entry's date is not in the form "
                      "'Sun, 13 Dec 2026 10:30:00 +0000'")
endif()
set(year ${CMAKE_MATCH_3})
math(EXPR month "${month} + 1")
string(LENGTH ${CMAKE_MATCH_1} length)
set(day ${CMAKE_MATCH_1})
if(length EQUAL 1)
  set(day 0${day})
endif()
if(month LESS 10)
  set(month 0${month})
endif()
set(QUIPOLA_RELEASE_DATE ${year}-${month}-${day})
