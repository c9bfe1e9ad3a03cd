# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's build, configured with emcmake and -DKALEMTAS_WEB=ON in place of the
# programs: the core and the command library compiled to WebAssembly, the binding over them
# and the page's own files, written to KALEMTAS_WEB_OUTPUT. Nothing of Qt is looked for.
#
# Every folder of src/ but those of the programs and of Qt is read as it is, so that each
# source it gives the core and the command library comes along; what it gives the widgets is
# gathered into a target of that name that is never built.

# The core reports every failure by an exception: the module catches them as the program does.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(KALEMTAS_WEB_OUTPUT "${CMAKE_BINARY_DIR}/web" CACHE PATH "Folder that receives the page")

add_library(kalemtas_core STATIC ${CMAKE_BINARY_DIR}/generated/BuildInfo.h)
target_include_directories(kalemtas_core PUBLIC src ${CMAKE_BINARY_DIR}/generated)
add_library(kalemtas_cli STATIC)
target_link_libraries(kalemtas_cli PUBLIC kalemtas_core)
add_library(kalemtas_widgets STATIC EXCLUDE_FROM_ALL)

file(GLOB folder_lists RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*/CMakeLists.txt)
list(SORT folder_lists)
foreach(folder_list IN LISTS folder_lists)
    cmake_path(GET folder_list PARENT_PATH folder)
    if(NOT folder MATCHES "^(app|cli|gui|render|web)$")
        add_subdirectory(src/${folder})
    endif()
endforeach()

# src/cli gives kalemtas_cli its own sources beside the programs (kalemtas-sheet and its PDF
# part, which need Qt): its target_sources calls alone are read here.
# Read as text, so that the build is configured again when it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/cli/CMakeLists.txt)
file(STRINGS src/cli/CMakeLists.txt cli_lines)
string(JOIN " " cli_text ${cli_lines})
string(REGEX MATCHALL "target_sources\\(kalemtas_cli PRIVATE[^)]*\\)" cli_calls "${cli_text}")
foreach(call IN LISTS cli_calls)
    string(REGEX REPLACE "^target_sources\\(kalemtas_cli PRIVATE|\\)$" "" names "${call}")
    separate_arguments(names)
    list(TRANSFORM names PREPEND ${CMAKE_SOURCE_DIR}/src/cli/)
    target_sources(kalemtas_cli PRIVATE ${names})
endforeach()

# The file writer keeps a file's owner, attributes and ACL through Linux's own calls; the
# page has only the module's memory, whose files src/web writes plainly.
get_target_property(core_sources kalemtas_core SOURCES)
list(FILTER core_sources EXCLUDE REGEX "/src/common/WholeFile\\.cpp$")
set_target_properties(kalemtas_core PROPERTIES SOURCES "${core_sources}")

add_subdirectory(src/web)

include(cmake/IncludeArrows.cmake)
kalemtas_check_include_arrows(ROOTS ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated
    TARGETS kalemtas_core kalemtas_cli kalemtas_web
    SEPARATE common report)
