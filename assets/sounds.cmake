# sounds.cmake: the sound-library reader/writer and the three stored sounds of the window.

# Reader and writer of the SL10 layout; plain C++, no SDL.
add_library(frost_sound_library STATIC ${CMAKE_CURRENT_LIST_DIR}/sound_library.cpp)
target_include_directories(frost_sound_library PUBLIC "${PROJECT_SOURCE_DIR}")

# The stored starting library, synthesised by tools/sounds during the build.
frost_embed(frost_stored_sounds
  FUNCTION stored_sounds
  NAMES DGCSoundLib1
  FILES "${FROST_GENERATED_DIR}/stored_sounds.sdl"
  DEPENDS frost_sound_files)
