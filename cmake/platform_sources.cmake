# platform_sources.cmake: each platform's own files of a room under platform/ sit in a folder of
# that room named for the platforms that build them, and are named as the file they complete:
#   linux/, windows/, web/   one platform's own
#   desktop/                 Linux and Windows (the browser has its own in web/)
#   posix/                   Linux and the browser (Windows has its own in windows/)
# frost_platform_sources(target [IN ROOM] NAME...) adds to `target`, for each NAME, NAME.cpp
# from the first of this platform's folders (under ROOM, a folder below the current one, if
# given) that holds one. A NAME this platform has no file for is left out: it is one that only
# other platforms need (utf16 on Windows alone, for instance).
function(frost_platform_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "IN" "")
  set(room "")
  if(arg_IN)
    set(room "${arg_IN}/")
  endif()
  if(EMSCRIPTEN)
    set(folders web posix)
  elseif(WIN32)
    set(folders windows desktop)
  else()
    set(folders linux desktop posix)
  endif()
  foreach(name IN LISTS arg_UNPARSED_ARGUMENTS)
    foreach(folder IN LISTS folders)
      if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${room}${folder}/${name}.cpp")
        target_sources(${target} PRIVATE "${room}${folder}/${name}.cpp")
        break()
      endif()
    endforeach()
  endforeach()
endfunction()
