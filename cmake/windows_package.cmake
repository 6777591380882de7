# windows_package.cmake: the game as a Windows player unpacks it, one folder:
#   frostvale.exe, SDL2.dll, SDL2_ttf.dll, SDL2_mixer.dll   the program and the SDL libraries
#   dat\                                                    its data (sound library, theme pictures)
#   fonts\                                                  the faces it draws its text with
#   licences\                                               the licences of all of these
#   README.txt
# `cmake --install` puts that folder together; `cpack` (the `package` target) zips it as
# frostvale-VERSION-win64.zip.
include(cmake/release_licences.cmake)

install(TARGETS frostvale RUNTIME DESTINATION .)
install(FILES ${FROST_RUNTIME_DLLS} DESTINATION .)
install(DIRECTORY "${FROST_DAT_DIR}/" DESTINATION dat)
install(FILES ${FROST_SHIPPED_FONT_FILES} DESTINATION fonts)
# Notepad of older Windows shows a file with bare LF line ends as one line.
file(READ "${PROJECT_SOURCE_DIR}/desktop/windows/README.txt" frost_readme)
string(REPLACE "\n" "\r\n" frost_readme "${frost_readme}")
file(WRITE "${PROJECT_BINARY_DIR}/README.txt" "${frost_readme}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/desktop/windows/README.txt")
install(FILES "${PROJECT_BINARY_DIR}/README.txt" DESTINATION .)
install(DIRECTORY "${FROST_LICENCE_DIR}/" DESTINATION licences)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME frostvale)
set(CPACK_PACKAGE_VENDOR "Frostvale")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME "frostvale-${PROJECT_VERSION}-win64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The program goes out without its symbols: 2 MB less to download.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")
include(CPack)
