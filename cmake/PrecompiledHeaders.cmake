# Most of a file's compile time goes into the standard, Qt and GoogleTest headers, so each
# combination of them is compiled once and shared. Sources still include what they use.

set(standard_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <list> <map> <memory> <optional>
    <set> <stdexcept> <string> <unordered_map> <variant> <vector>)

function(add_precompiled_headers name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINKS" ${ARGN})
    set(source "${PROJECT_BINARY_DIR}/precompiled.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "\n")
    foreach(target IN ITEMS precompiled_${name} precompiled_${name}_tests)
        add_library(${target} OBJECT EXCLUDE_FROM_ALL "${source}")
        target_precompile_headers(${target} PRIVATE ${standard_headers} ${arg_HEADERS})
        target_link_libraries(${target} PRIVATE ${arg_LINKS})
        target_compile_options(${target} PRIVATE
            "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
    endforeach()
    target_precompile_headers(precompiled_${name}_tests PRIVATE <gmock/gmock.h>)
    target_link_libraries(precompiled_${name}_tests PRIVATE GTest::gmock)
endfunction()

# Sets `result` to every target that `target` links, directly or not.
function(find_linked_targets result target)
    set(found "")
    get_target_property(waiting ${target} LINK_LIBRARIES)
    while(waiting)
        list(POP_FRONT waiting library)
        if(TARGET "${library}" AND NOT library IN_LIST found)
            list(APPEND found ${library})
            get_target_property(further ${library} INTERFACE_LINK_LIBRARIES)
            if(further)
                list(APPEND waiting ${further})
            endif()
        endif()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Gives each target the set that fits what it links, so no layer sees more than it did. Call it
# once, when all targets are there.
function(share_precompiled_headers)
    set(qt_core <QAbstractListModel> <QDateTime> <QHash> <QPointer> <QStringList> <QUrl> <QVariant>)
    add_precompiled_headers(glm HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
    add_precompiled_headers(core HEADERS ${qt_core} LINKS Qt6::Core)
    add_precompiled_headers(quick HEADERS ${qt_core} <QQuickItem> LINKS Qt6::Quick)

    get_property(targets GLOBAL PROPERTY PROJECT_TARGETS)
    foreach(target IN LISTS targets)
        find_linked_targets(linked ${target})
        if(Qt6::Quick IN_LIST linked)
            set(headers precompiled_quick)
        elseif(Qt6::Core IN_LIST linked)
            set(headers precompiled_core)
        elseif(glm::glm IN_LIST linked)
            set(headers precompiled_glm)
        else()
            continue()
        endif()
        if(GTest::gmock IN_LIST linked)
            string(APPEND headers _tests)
        endif()
        target_precompile_headers(${target} REUSE_FROM ${headers})
    endforeach()
endfunction()
