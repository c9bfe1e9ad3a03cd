# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's build, configured with emcmake and -DKALEMTAS_WEB=ON in place of the
# programs: the core and the command library compiled to WebAssembly, the binding over them
# and the page's own files, written to KALEMTAS_WEB_OUTPUT. Nothing of Qt is looked for.
#
# The family folders are read as they are, so that every source they give the core and the
# command library comes along; what they give the Qt targets is gathered into targets of the
# same names that are never built.
# The core reports every failure by an exception: the module catches them as the program does.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(KALEMTAS_WEB_OUTPUT "${CMAKE_BINARY_DIR}/web" CACHE PATH "Folder that receives the page")

configure_file(src/common/BuildInfo.h.in ${CMAKE_BINARY_DIR}/generated/BuildInfo.h @ONLY)

add_library(kalemtas_core STATIC ${CMAKE_BINARY_DIR}/generated/BuildInfo.h)
target_include_directories(kalemtas_core PUBLIC src ${CMAKE_BINARY_DIR}/generated)
add_library(kalemtas_cli STATIC)
target_link_libraries(kalemtas_cli PUBLIC kalemtas_core)
add_library(kalemtas_render INTERFACE)
add_library(kalemtas_widgets STATIC EXCLUDE_FROM_ALL)

foreach(dir common report sheet column sidebyside fraction numbers)
    add_subdirectory(src/${dir})
endforeach()
# Their programs are not built here; their core and command sources are.
add_subdirectory(src/app EXCLUDE_FROM_ALL)
add_subdirectory(src/cli EXCLUDE_FROM_ALL)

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
