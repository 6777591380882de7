# Build-time check of the picture files nothing embeds (cmake -P): every BMP in BITMAPS
# (separated by |) must be an uncompressed 24-bit BMP without palette of WIDTH x HEIGHT
# pixels, and PNG must be a PNG file.

function(read_le file offset bytes out)
  file(READ "${file}" hex OFFSET ${offset} LIMIT ${bytes} HEX)
  set(value 0)
  math(EXPR last "${bytes} - 1")
  foreach(i RANGE ${last} 0 -1)
    math(EXPR at "${i} * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" BITMAPS "${BITMAPS}")
foreach(bitmap IN LISTS BITMAPS)
  if(NOT EXISTS "${bitmap}")
    message(FATAL_ERROR "missing picture ${bitmap}")
  endif()
  file(READ "${bitmap}" magic LIMIT 2 HEX)
  read_le("${bitmap}" 18 4 width)  # BITMAPINFOHEADER fields
  read_le("${bitmap}" 22 4 height)
  read_le("${bitmap}" 28 2 bits)
  read_le("${bitmap}" 30 4 compression)
  read_le("${bitmap}" 46 4 palette)
  if(NOT magic STREQUAL "424d" OR NOT bits EQUAL 24 OR NOT compression EQUAL 0
     OR NOT palette EQUAL 0)
    message(FATAL_ERROR "${bitmap} is not an uncompressed 24-bit BMP without palette")
  endif()
  if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
    message(FATAL_ERROR "${bitmap} is ${width} x ${height}, not ${WIDTH} x ${HEIGHT}")
  endif()
endforeach()

if(NOT EXISTS "${PNG}")
  message(FATAL_ERROR "missing icon ${PNG}")
endif()
file(READ "${PNG}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${PNG} is not a PNG file")
endif()
