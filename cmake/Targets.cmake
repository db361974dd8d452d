# The few kinds of target that the project is made of.

include(GoogleTest)

# Sets `result` to the C++ files in the given folders and below them.
function(find_sources result)
    set(patterns "")
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns "${folder}/*.cpp" "${folder}/*.h")
    endforeach()
    set(files "")
    if(patterns)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Gives a target its sources (FOLDERS and SOURCES) and dependencies (LINKS). Includes are written
# from the repository's root. MOC is for targets that declare Qt meta-objects.
function(fill_target name)
    cmake_parse_arguments(arg "MOC" "" "FOLDERS;SOURCES;LINKS" ${ARGN})
    find_sources(sources ${arg_FOLDERS})
    target_sources(${name} PRIVATE ${sources} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
    set_property(GLOBAL APPEND PROPERTY PROJECT_TARGETS ${name})

    # By itself moc does not notice a new header, whose class would then be missing from QML.
    if(NOT "${sources}" STREQUAL "${${name}_known_sources}")
        set(${name}_known_sources "${sources}" CACHE INTERNAL "")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp"
            "${CMAKE_CURRENT_BINARY_DIR}/meta_types/${name}_json_file_list.txt.timestamp")
    endif()
endfunction()

# One layer of a library: a static library that can reach only what it links.
function(add_layer name)
    add_library(${name} STATIC)
    fill_target(${name} ${ARGN})
endfunction()

# Makes a layer a QML module that holds the layer's QML_ELEMENT classes and every QML file below
# the current folder. Further arguments go to qt_add_qml_module. Whoever loads the module links
# `<name>plugin` and names it in Q_IMPORT_QML_PLUGIN.
function(add_qml_module name uri)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.qml)
    foreach(file IN LISTS qml_files)
        # With all files side by side, each sees the others without importing its own module.
        get_filename_component(alias "${file}" NAME)
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
        file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties("${file}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registrations include each header by its bare name.
    get_target_property(headers ${name} SOURCES)
    list(FILTER headers INCLUDE REGEX "\\.h$")
    foreach(header IN LISTS headers)
        get_filename_component(folder "${header}" DIRECTORY)
        target_include_directories(${name} PRIVATE "${folder}")
    endforeach()

    set_target_properties(${name} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT
        QML_FILES ${qml_files} ${ARGN})
    if(qml_files)
        add_qml_lint(${name} ${uri} "${qml_files}")
    endif()
endfunction()

# Makes `<name>_qmllint`, which is part of `all_qmllint`. LintQml.cmake says why not Qt's own.
function(add_qml_lint name uri files)
    string(REPLACE . / path ${uri})
    add_custom_target(${name}_qmllint VERBATIM
        COMMAND "${CMAKE_COMMAND}" "-DQMLLINT=$<TARGET_FILE:Qt6::qmllint>" "-DFILES=${files}"
            "-DMODULE=${QT_QML_OUTPUT_DIRECTORY}/${path}" "-DURI_PATH=${path}"
            "-DIMPORTS=${QT_QML_OUTPUT_DIRECTORY};${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}"
            "-DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/qmllint"
            -P "${PROJECT_SOURCE_DIR}/cmake/LintQml.cmake"
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
    add_dependencies(${name}_qmllint ${name})
    if(NOT TARGET all_qmllint)
        add_custom_target(all_qmllint)
    endif()
    add_dependencies(all_qmllint ${name}_qmllint)
endfunction()

# One of the two shipped libraries. It exports the C functions of include/<name>.h and no other
# symbol, and passes none of its dependencies on.
function(add_product name)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    add_library(${name} SHARED)
    fill_target(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_include_directories(${name} PUBLIC
        "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>" "$<INSTALL_INTERFACE:include>")

    set(exports "${CMAKE_CURRENT_BINARY_DIR}/${name}.map")
    file(CONFIGURE OUTPUT "${exports}" CONTENT "{ global: ${name}_*; local: *; };\n")
    target_link_options(${name} PRIVATE "LINKER:--version-script=${exports}")
    if(NOT SANITIZERS)
        target_link_options(${name} PRIVATE "LINKER:--no-undefined")
    endif()
    install_product(${name})
endfunction()

# A GoogleTest program, each test of which runs in a process of its own. With DISPLAY each also
# gets a virtual screen of its own, so that parallel tests never compete for the keyboard focus.
function(add_test_program name)
    cmake_parse_arguments(arg "DISPLAY" "" "" ${ARGN})
    add_executable(${name})
    fill_target(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE GTest::gmock)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests/bin")
    if(arg_DISPLAY AND CMAKE_CROSSCOMPILING)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
        return()
    endif()
    set(label headless)
    if(arg_DISPLAY)
        set(label display)
        if(SANITIZERS)
            target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/keep_libraries_loaded.cpp")
        endif()
        set_target_properties(${name} PROPERTIES
            CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/with-display")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        TEST_PREFIX "${name}/" PROPERTIES LABELS ${label} TIMEOUT 300)
endfunction()
