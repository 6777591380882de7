# sounds.cmake: the three stored sounds of the window (the SL10 reader lives in platform/audio).

# The stored starting library, synthesised by tools/sounds during the build.
frost_embed(frost_stored_sounds
  FUNCTION stored_sounds
  NAMES DGCSoundLib1
  FILES "${FROST_GENERATED_DIR}/stored_sounds.sdl"
  DEPENDS frost_sound_files)
