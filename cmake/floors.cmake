# The floors of the code, each standing only on those below it:
#   platform/system -> platform/widgets -> platform/sdl, platform/audio, platform/headless ->
#   assets/ -> game/ -> screens/ -> control/ -> replay/ -> app/
# Three checks hold them: scripts/check_floors.sh (a test) refuses an include that reaches up;
# frost_floor_check links a floor's library whole with only the floors below it, so a call
# upwards fails the build; frost_forbid_sdl fails the configuration when a library that must
# not see SDL links it, however indirectly; frost_floor_test fails it when a test program of a
# floor links a library of a floor above its own (frost_floor_library says which floor holds
# a library).

# A floor's height: the floors of platform/ are 0 (no SDL) and 1 (SDL, sound); a test of the
# SDL backend may not link the sound's floor either, but neither stands on the other.
function(frost_floor_height floor out)
  set(heights platform 0 platform_sdl 1 platform_audio 1 assets 2 game 3 screens 4 control 5 replay 6 app 7)
  list(FIND heights ${floor} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no floor is called ${floor}")
  endif()
  math(EXPR at "${at} + 1")
  list(GET heights ${at} height)
  set(${out} ${height} PARENT_SCOPE)
endfunction()

function(frost_floor_library floor)
  frost_floor_height(${floor} height)
  foreach(library IN LISTS ARGN)
    set_property(GLOBAL PROPERTY FROST_FLOOR_OF_${library} ${floor})
  endforeach()
endfunction()

# `target` tests `floor`: it may link that floor's libraries and those below. The floors of
# platform/ without SDL and the rules' floors must not link SDL either.
function(frost_floor_test target floor)
  frost_floor_height(${floor} height)
  set_property(GLOBAL APPEND PROPERTY FROST_FLOOR_TESTS "${target}=${floor}")
  if(floor MATCHES "^(platform|game|screens|control)$")
    frost_forbid_sdl(${target})
  endif()
endfunction()

function(frost_check_test_floors)
  get_property(tests GLOBAL PROPERTY FROST_FLOOR_TESTS)
  foreach(entry IN LISTS tests)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 target)
    list(GET entry 1 floor)
    frost_floor_height(${floor} height)
    frost_linked_libraries(${target} linked)
    foreach(link IN LISTS linked)
      get_property(link_floor GLOBAL PROPERTY FROST_FLOOR_OF_${link})
      if(NOT link_floor)
        continue()
      endif()
      frost_floor_height(${link_floor} link_height)
      if(link_height GREATER height)
        message(FATAL_ERROR "${target} tests the ${floor} floor, but it links ${link} of the ${link_floor} floor above it")
      endif()
    endforeach()
  endforeach()
endfunction()

# An executable made of every object of `library` and nothing above it: an undefined symbol
# means the floor calls one above.
function(frost_floor_check library)
  # The same sources stand on the same floors in every build: the desktop's checks them.
  if(EMSCRIPTEN)
    return()
  endif()
  add_executable(${library}_floor_check "${PROJECT_SOURCE_DIR}/cmake/floor_check_main.cpp")
  target_link_libraries(${library}_floor_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  set_target_properties(${library}_floor_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/floor-checks")
endfunction()

# Every library that `target` links, directly or through others.
function(frost_linked_libraries target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(TARGET ${current})
      get_target_property(type ${current} TYPE)
      set(links "")
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${current} LINK_LIBRARIES)
        if(direct)
          list(APPEND links ${direct})
        endif()
      endif()
      get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND links ${interface})
      endif()
      foreach(link IN LISTS links)
        # $<LINK_ONLY:x> and similar wrappers still name a library that is linked.
        string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
        list(APPEND queue ${link})
      endforeach()
    endif()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(frost_check_no_sdl)
  foreach(library IN LISTS FROST_NO_SDL_LIBRARIES)
    frost_linked_libraries(${library} linked)
    foreach(link IN LISTS linked)
      if(link MATCHES "SDL2" OR link MATCHES "SDL2_(ttf|mixer)" OR link STREQUAL "frost_bitmap_file" OR link STREQUAL "frost_sdl")
        message(FATAL_ERROR "${library} must not need SDL, but it links ${link}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Libraries named here are checked once the whole project is configured.
function(frost_forbid_sdl)
  set_property(GLOBAL APPEND PROPERTY FROST_NO_SDL ${ARGN})
endfunction()

function(frost_run_deferred_floor_checks)
  get_property(FROST_NO_SDL_LIBRARIES GLOBAL PROPERTY FROST_NO_SDL)
  frost_check_no_sdl()
  frost_check_test_floors()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL frost_run_deferred_floor_checks)
