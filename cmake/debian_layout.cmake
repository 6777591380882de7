# debian_layout.cmake: run by CPack on the staged files of the .deb before it packs them. A
# Debian game lives in /usr/games, where the games section expects it; from there the data is
# still ../share/frostvale, as the installed program looks for it.
set(staged "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(EXISTS "${staged}/bin/frostvale")
  file(MAKE_DIRECTORY "${staged}/games")
  file(RENAME "${staged}/bin/frostvale" "${staged}/games/frostvale")
  file(GLOB left "${staged}/bin/*")
  if(NOT left)
    file(REMOVE_RECURSE "${staged}/bin")
  endif()
endif()
