# What other projects find the installation by. Both files keep working when the root is moved.
include(CMakePackageConfigHelpers)

install(EXPORT zar NAMESPACE zar:: FILE zarConfig.cmake DESTINATION lib/cmake/zar)
write_basic_package_version_file(zarConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zarConfigVersion.cmake DESTINATION lib/cmake/zar)

configure_file(cmake/zar.pc.in zar.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zar.pc DESTINATION lib/pkgconfig)
