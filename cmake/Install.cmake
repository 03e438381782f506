# What `cmake --install` puts in a prefix: the libraries, their public headers, the
# programs and a CMake package, so that another project can write
#
#   find_package(Tolvex REQUIRED)
#   target_link_libraries(app PRIVATE Tolvex::all)
#
# Tolvex::host is the toolkit layer, Tolvex::components the components with the text
# effects and picture readers (and Tolvex::host), Tolvex::all both with the components
# always loaded, so that their picture formats register in a program that reads PCX or
# Targa files through TPicture alone (the package's configuration file makes it, with
# the same link rule as tolvex_all here). Headers keep their paths under include/tolvex
# ("host/graphics/Bitmap.h", "components/KVButton/KVButton.h"); the Qt binding and the
# private headers of the host stay out, as Qt stays private to the host library.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TOLVEX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tolvex)

set_target_properties(tolvex_host PROPERTIES EXPORT_NAME host)
set_target_properties(tolvex_components PROPERTIES EXPORT_NAME components)
install(TARGETS tolvex_host tolvex_components
  EXPORT TolvexTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tolvex)

foreach(dir host text imaging components)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tolvex/${dir}
    FILES_MATCHING PATTERN "*.h"
    PATTERN "*Private.h" EXCLUDE
    PATTERN "qt" EXCLUDE)
endforeach()

install(EXPORT TolvexTargets NAMESPACE Tolvex:: DESTINATION ${TOLVEX_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/TolvexConfig.cmake.in
  ${CMAKE_BINARY_DIR}/TolvexConfig.cmake
  INSTALL_DESTINATION ${TOLVEX_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/TolvexConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/TolvexConfig.cmake ${CMAKE_BINARY_DIR}/TolvexConfigVersion.cmake
  DESTINATION ${TOLVEX_INSTALL_CMAKEDIR})
