# build_libraries.cmake: the browser's libraries (scripts/web/build_libraries.sh runs it).
# No threads: the page then needs no cross-origin isolation headers from its server.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/vendored_libraries.cmake")
set(frost_vendored_sources "${FROST_SOURCES}")
# The flags every library shares with the game: a change rebuilds them all.
set(flags "-O2")
frost_build_vendored_libraries(PREFIX "${FROST_PREFIX}" WORK "${FROST_WORK}" LINKAGE STATIC
  SETTINGS "${flags}\n" LAUNCHER emcmake
  ARGS "-DCMAKE_C_FLAGS=${flags}" "-DCMAKE_CXX_FLAGS=${flags}" "-DCMAKE_FIND_ROOT_PATH=${FROST_PREFIX}"
  SDL2_ARGS -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF)
