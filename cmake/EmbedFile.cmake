# Writes a C++ source that holds the bytes of INPUT and registers them as resource NAME.
#   cmake -DINPUT=<file> -DOUTPUT=<source> -DNAME=<resource name> -P EmbedFile.cmake
foreach(var INPUT OUTPUT NAME)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EmbedFile.cmake: ${var} is not set")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
if(size EQUAL 0)
  set(bytes "0")  # an array cannot be empty; the registered size stays 0
else()
  # 16 bytes a line, each byte as 0xNN.
  string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
         "\\1\n    " hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
endif()
get_filename_component(source_name "${INPUT}" NAME)

file(WRITE "${OUTPUT}" "// Generated from ${source_name} at build time. Do not edit.
#include <cstddef>

#include \"host/graphics/Resources.h\"

namespace {

alignas(16) const unsigned char kData[] = {
    ${bytes}
};

struct TRegistration {
  TRegistration() { RegisterResourceData(\"${NAME}\", kData, std::size_t(${size})); }
} const kRegistration;

}  // namespace
")
