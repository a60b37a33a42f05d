# The Windows zip: rosmer.exe, the Qt libraries and plugins it loads, the MinGW runtime, and the
# licence notices these come with; nothing else. `cmake --build . --target package` makes
# rosmer-<version>-windows-x86_64.zip, whose one folder a player unzips and runs from.
set(ROSMER_QT_LICENCES "" CACHE PATH "Qt's licence texts and the note on its source (from tools/build-qt-windows)")
if(NOT EXISTS "${ROSMER_QT_LICENCES}/LGPL-3.0-only.txt")
    message(FATAL_ERROR "ROSMER_QT_LICENCES must name the licences folder of the Qt build")
endif()

install(TARGETS rosmer rosmer_console RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# Qt's own words (Yes, No, the file dialog) in the languages rosmer speaks, from Debian's
# qt6-translations-l10n: the program looks for them in translations/ beside it.
foreach(language IN LISTS ROSMER_LANGUAGES)
    install(FILES /usr/share/qt6/translations/qtbase_${language}.qm DESTINATION translations)
endforeach()

# The runtime of the cross compiler, which Qt's libraries share with the program.
foreach(runtime libwinpthread-1.dll libgcc_s_seh-1.dll libstdc++-6.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${runtime}")
    endif()
    file(REAL_PATH "${runtime_path}" runtime_path)
    install(FILES "${runtime_path}" DESTINATION .)
endforeach()

install(DIRECTORY "${ROSMER_QT_LICENCES}/" DESTINATION licences/Qt)
# The copyright files of the Debian packages that ship the runtime: GCC's (libgcc, libstdc++, under
# the GCC Runtime Library Exception) and MinGW-w64's (winpthreads).
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences/MinGW-runtime
        RENAME gcc-mingw-w64-copyright.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licences/MinGW-runtime
        RENAME mingw-w64-copyright.txt)

# Symbol tables and the runtime's debugging information are of no use to a player.
install(CODE "set(strip \"${CMAKE_STRIP}\")")
install(CODE [[
    file(GLOB_RECURSE binaries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll" "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.exe"
        "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.com")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND "${strip}" --strip-unneeded "${binary}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
]])

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME "rosmer-${PROJECT_VERSION}-windows-x86_64")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}")
include(CPack)
