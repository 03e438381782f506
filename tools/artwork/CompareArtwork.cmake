# Draws the artwork into SCRATCH and compares every picture with the committed one in
# COMMITTED.  cmake -DGENERATOR=<tolvex-artwork> -DCOMMITTED=<dir> -DSCRATCH=<dir> -P ...
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE result
                OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the artwork generator failed: ${result}")
endif()
file(GLOB drawn RELATIVE "${SCRATCH}" "${SCRATCH}/*.bmp")
if(NOT drawn)
  message(FATAL_ERROR "the artwork generator wrote nothing")
endif()
set(stale "")
foreach(name IN LISTS drawn)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "committed artwork differs from what the generator draws: ${stale}\n"
                      "Run the build target `artwork` and commit app/resources/.")
endif()
message(STATUS "${drawn}: up to date")
