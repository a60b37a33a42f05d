# The release facts come from the newest entry of package/changelog, so a release changes them in one place:
# the entry's version must be the project's, and its date becomes ROSMER_RELEASE_DATE (YYYY-MM-DD, for the
# AppStream release) and ROSMER_RELEASE_EPOCH (for the date in the man page).
file(STRINGS "${PROJECT_SOURCE_DIR}/package/changelog" changelog_lines)
list(GET changelog_lines 0 changelog_title)
if(NOT changelog_title MATCHES "^rosmer \\(([^)]+)\\)")
    message(FATAL_ERROR "package/changelog: the first line does not name a rosmer version")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "package/changelog: the newest entry is for ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()

set(changelog_date "")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^ -- .+>  (.+)$")
        set(changelog_date "${CMAKE_MATCH_1}")
        break()
    endif()
endforeach()
if(changelog_date STREQUAL "")
    message(FATAL_ERROR "package/changelog: the newest entry has no trailer line with a date")
endif()
# "Sat, 12 Dec 2026 16:00:00 +0000": CMake cannot read such dates, date(1) can.
execute_process(COMMAND date -u -d "${changelog_date}" +%F%n%s
    OUTPUT_VARIABLE release_date RESULT_VARIABLE date_status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT date_status EQUAL 0)
    message(FATAL_ERROR "package/changelog: cannot read the date '${changelog_date}'")
endif()
string(REPLACE "\n" ";" release_date "${release_date}")
list(GET release_date 0 ROSMER_RELEASE_DATE)
list(GET release_date 1 ROSMER_RELEASE_EPOCH)
