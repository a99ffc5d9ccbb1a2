# Package files (CMake package and pkg-config file) and the sample configuration.

include(CMakePackageConfigHelpers)

set(QVCONFIG_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/qvconfig)

install(EXPORT qvconfigTargets
  NAMESPACE qvconfig::
  DESTINATION ${QVCONFIG_CMAKE_DIR}
  COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/qvconfigConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/qvconfigConfig.cmake
  INSTALL_DESTINATION ${QVCONFIG_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/qvconfigConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/qvconfigConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/qvconfigConfigVersion.cmake
  DESTINATION ${QVCONFIG_CMAKE_DIR}
  COMPONENT development)

# The pc file finds its prefix from its own place, so it stays right when the install
# prefix is chosen at install time (cmake --install --prefix) or the tree is moved.
set(QVCONFIG_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(QVCONFIG_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(QVCONFIG_PC_LIBDIR "${CMAKE_INSTALL_FULL_LIBDIR}")
  set(QVCONFIG_PC_INCLUDEDIR "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
else()
  file(RELATIVE_PATH pc_to_prefix /${QVCONFIG_PC_DIR} /)
  string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
  set(QVCONFIG_PC_PREFIX "\${pcfiledir}/${pc_to_prefix}")
  set(QVCONFIG_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  set(QVCONFIG_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/qvconfig.pc.in ${CMAKE_CURRENT_BINARY_DIR}/qvconfig.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qvconfig.pc DESTINATION ${QVCONFIG_PC_DIR} COMPONENT development)

# Sample configuration: schemas, index files and the default copies of the instance files in
# the schema directory; the instance files (all but the two index files) in the instance directory.
if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/etc)
  return()
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/etc/
  DESTINATION ${QVCONFIG_SCHEMA_DIR}
  COMPONENT sample-config
  FILES_MATCHING PATTERN "*.xsd" PATTERN "*.xml")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/etc/
  DESTINATION ${QVCONFIG_INSTANCE_DIR}
  COMPONENT sample-config
  FILES_MATCHING PATTERN "*.xml"
  PATTERN "DeviceConfiguration.xml" EXCLUDE
  PATTERN "FirmwareConfiguration.xml" EXCLUDE)
