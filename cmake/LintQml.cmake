# A script that runs qmllint over one built QML module, and fails on any warning.
#   QMLLINT   the program                   MODULE    the module's folder in the build tree
#   IMPORTS   the folders of other modules  FILES     its QML source files
#   SCRATCH   a folder to work in           URI_PATH  its URI with slashes
#
# qmllint sees a file's ids from inside its components and delegates only under the pragma below,
# but with it Qt 6.4's Loader refuses a component from another file. So copies that have the pragma
# are checked. It shares their first line, which keeps the line numbers.
#
# Qt 6.4's tools find a C++ base class only when the header spells it with its namespace.

set(copy "${SCRATCH}/${URI_PATH}")
file(REMOVE_RECURSE "${SCRATCH}")
file(COPY "${MODULE}/" DESTINATION "${copy}" FILES_MATCHING PATTERN qmldir PATTERN *.qmltypes)
foreach(file IN LISTS FILES)
    get_filename_component(name "${file}" NAME)
    file(READ "${file}" text)
    file(WRITE "${copy}/${name}" "pragma ComponentBehavior: Bound; ${text}")
    list(APPEND copies "${copy}/${name}")
endforeach()

list(TRANSFORM IMPORTS PREPEND --qmldirs=)
execute_process(COMMAND_ERROR_IS_FATAL ANY COMMAND "${QMLLINT}" --bare
    --unused-imports warning --multiline-strings warning "--qmldirs=${SCRATCH}" ${IMPORTS} ${copies})
