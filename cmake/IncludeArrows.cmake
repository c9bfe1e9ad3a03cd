# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps the arrows between the targets: a source of a target may include, of the project's
# headers, only those of the target itself and of the targets it links, and of Qt's modules
# (<QtWidgets/...>) only those it links. A header belongs to the target whose target_sources
# lists it.
#
# kalemtas_check_include_arrows(ROOTS dir... TARGETS target...) checks the targets at
# configure time and stops with a message naming each file, the include and the missing
# link. It also adds a build step that checks again whenever a source changes, so that an
# include added later is caught without a fresh configure. Quoted includes are looked up
# under the ROOTS, in order. Folders named in SEPARATE (folders of the first root, such as
# common and report, both in the core) include nothing of each other.
cmake_policy(VERSION 3.25) # also when run as a script by the build step

# The targets that target links, directly or through others, the target itself included.
function(_kalemtas_linked_targets target result)
    set(found ${target})
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        else()
            get_target_property(links ${current} LINK_LIBRARIES)
        endif()
        foreach(link IN LISTS links)
            if(TARGET "${link}" AND NOT link IN_LIST found)
                list(APPEND found ${link})
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Reads the manifest's variables and stops with every broken arrow listed.
function(_kalemtas_check_arrows)
    set(problems "")
    list(GET arrow_roots 0 main_root)
    foreach(target IN LISTS arrow_targets)
        foreach(file IN LISTS "sources:${target}")
            if(NOT file MATCHES "\\.(h|cpp)$" OR NOT EXISTS "${file}")
                continue()
            endif()
            set(folder "")
            file(RELATIVE_PATH relative "${main_root}" "${file}")
            if(relative MATCHES "^([^/.][^/]*)/" AND CMAKE_MATCH_1 IN_LIST arrow_separate)
                set(folder "${CMAKE_MATCH_1}")
            endif()
            file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
            foreach(line IN LISTS lines)
                set(owner "")
                set(header "")
                if(line MATCHES "include[ \t]*\"(([^\"/]+)/?[^\"]*)\"")
                    set(path "${CMAKE_MATCH_1}")
                    set(path_folder "${CMAKE_MATCH_2}")
                    set(include "\"${path}\"")
                    if(folder AND NOT path_folder STREQUAL folder
                       AND path_folder IN_LIST arrow_separate)
                        string(APPEND problems "\n  ${file}: ${include}: ${folder} and "
                            "${path_folder} include nothing of each other")
                    endif()
                    foreach(root IN LISTS arrow_roots)
                        if(EXISTS "${root}/${path}")
                            set(header "${root}/${path}")
                            break()
                        endif()
                    endforeach()
                    if(header STREQUAL "")
                        continue() # not the project's: the compiler will say if it is missing
                    endif()
                    set(owner_key "owner:${header}")
                    set(owner "${${owner_key}}")
                    if(owner STREQUAL "")
                        string(APPEND problems "\n  ${file}: ${include} belongs to no target; "
                            "list it in the target_sources of its library")
                        continue()
                    endif()
                elseif(line MATCHES "include[ \t]*<(Qt[A-Za-z]+)/")
                    set(include "<${CMAKE_MATCH_1}/...>")
                    string(REGEX REPLACE "^Qt" "Qt6::" owner "${CMAKE_MATCH_1}")
                else()
                    continue()
                endif()
                if(NOT owner IN_LIST "reachable:${target}")
                    string(APPEND problems "\n  ${file}: ${target} includes ${include} "
                        "of ${owner} but does not link ${owner}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    if(problems)
        message(FATAL_ERROR "These includes cross the arrows between the targets and folders "
            "(cmake/IncludeArrows.cmake):${problems}")
    endif()
endfunction()

function(kalemtas_check_include_arrows)
    cmake_parse_arguments(ARG "" "" "ROOTS;TARGETS;SEPARATE" ${ARGN})
    string(CONCAT manifest "set(arrow_targets \"${ARG_TARGETS}\")\n"
        "set(arrow_roots \"${ARG_ROOTS}\")\nset(arrow_separate \"${ARG_SEPARATE}\")\n")
    set(all_files "")
    foreach(target IN LISTS ARG_TARGETS)
        get_target_property(base ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        set(files "")
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${base}" NORMALIZE
                OUTPUT_VARIABLE file)
            list(APPEND files "${file}")
            if(file MATCHES "\\.h$")
                string(APPEND manifest "set(\"owner:${file}\" ${target})\n")
            endif()
        endforeach()
        list(APPEND all_files ${files})
        _kalemtas_linked_targets(${target} reachable)
        string(APPEND manifest "set(\"sources:${target}\" \"${files}\")\n"
            "set(\"reachable:${target}\" \"${reachable}\")\n")
    endforeach()

    set(manifest_file "${CMAKE_BINARY_DIR}/include-arrows/manifest.cmake")
    file(CONFIGURE OUTPUT "${manifest_file}" CONTENT "${manifest}" @ONLY)
    include("${manifest_file}")
    _kalemtas_check_arrows()

    set(stamp "${CMAKE_BINARY_DIR}/include-arrows/checked")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} -DKALEMTAS_ARROWS_MANIFEST=${manifest_file}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
        DEPENDS ${all_files} "${manifest_file}" ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        COMMENT "Checking that every target includes only what it links"
        VERBATIM)
    add_custom_target(kalemtas_include_arrows DEPENDS "${stamp}")
    foreach(target IN LISTS ARG_TARGETS)
        add_dependencies(${target} kalemtas_include_arrows)
    endforeach()
endfunction()

# The build step: cmake -DKALEMTAS_ARROWS_MANIFEST=file -P IncludeArrows.cmake
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED KALEMTAS_ARROWS_MANIFEST)
    include("${KALEMTAS_ARROWS_MANIFEST}")
    _kalemtas_check_arrows()
endif()
