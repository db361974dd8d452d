# add_bundle(<target> <source folder> <output file>) packs a folder that holds a bundle.json, with
# all that is below it, into a bundle for the AR runtime (docs/authoring.md).
function(add_bundle target folder output)
    cmake_path(ABSOLUTE_PATH folder)
    cmake_path(ABSOLUTE_PATH output BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    cmake_path(GET output PARENT_PATH output_folder)
    file(GLOB_RECURSE entries CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*")
    list(TRANSFORM entries PREPEND "${folder}/" OUTPUT_VARIABLE sources)

    # A fixed date makes the same sources give the same bytes.
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${output_folder}"
        COMMAND "${CMAKE_COMMAND}" -E tar cf "${output}" --format=zip "--mtime=2000-01-01 UTC"
            -- ${entries}
        WORKING_DIRECTORY "${folder}"
        DEPENDS ${sources}
        COMMENT "Packing the bundle ${target}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${output}")
endfunction()
