# `cmake --install`: the two libraries, their headers, and a CMake package for each.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# An app then writes find_package(<name>) and links <name>::<name>.
function(install_product name)
    set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/${name}")
    set(version_file "${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake")
    write_basic_package_version_file("${version_file}" COMPATIBILITY SameMajorVersion)

    install(TARGETS ${name} EXPORT ${name})
    install(FILES "include/${name}.h" TYPE INCLUDE)
    install(EXPORT ${name} NAMESPACE ${name}:: FILE ${name}Config.cmake DESTINATION "${package_folder}")
    install(FILES "${version_file}" DESTINATION "${package_folder}")
endfunction()
