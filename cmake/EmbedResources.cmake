# Embedding of resource files into a program.
#
#   tolvex_embed_resources(TARGET <target> FILES <file>...)
#
# For each file, a C++ source is generated at build time that holds the file's bytes and
# registers them with RegisterResourceData (host/graphics/Resources.h) from a static
# initialiser, under the file's base name without its last extension, in upper case:
# app/resources/HG.bmp becomes "HG", TB01.bmp becomes "TB01". The source is generated
# again whenever the file changes.
#
# The target must be a program, a shared library or an object library that links
# tolvex_host: a static library would let the linker drop the unreferenced sources.
set(TOLVEX_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake)

function(tolvex_embed_resources)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET" "FILES")
  if(NOT ARG_TARGET OR NOT TARGET ${ARG_TARGET})
    message(FATAL_ERROR "tolvex_embed_resources: TARGET names no target")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tolvex_embed_resources: unexpected arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  get_target_property(known ${ARG_TARGET} TOLVEX_RESOURCE_NAMES)
  if(NOT known)
    set(known "")
  endif()
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(path ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(base ${path} NAME_WLE)
    string(TOUPPER "${base}" name)
    if(name IN_LIST known)
      message(FATAL_ERROR "tolvex_embed_resources: two resources named ${name} in ${ARG_TARGET}")
    endif()
    list(APPEND known ${name})
    string(MAKE_C_IDENTIFIER "${name}" id)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_resources/Resource_${id}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${path} -DOUTPUT=${out} -DNAME=${name}
              -P ${TOLVEX_EMBED_SCRIPT}
      DEPENDS ${path} ${TOLVEX_EMBED_SCRIPT}
      COMMENT "Embedding resource ${name}"
      VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${out})
  endforeach()
  set_target_properties(${ARG_TARGET} PROPERTIES TOLVEX_RESOURCE_NAMES "${known}")
endfunction()
