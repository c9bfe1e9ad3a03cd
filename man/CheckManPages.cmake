# SPDX-License-Identifier: GPL-3.0-or-later
# Renders both manual pages, English and Turkish, with man's warnings on, and checks that each
# kalemtas-sheet page names every window and option that the program's usage text lists, so
# that neither can drift apart from the program.
# Usage: cmake -DMAN=... -DPAGES=<folder of the .1 files, tr/ within> -DSHEET=<kalemtas-sheet>
#        -P ...
foreach(page kalemtas.1 kalemtas-sheet.1 tr/kalemtas.1 tr/kalemtas-sheet.1)
    execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l ${PAGES}/${page}
                    OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE failed)
    if(failed OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "${page} does not render cleanly (status ${failed}):\n${warnings}")
    endif()
endforeach()

execute_process(COMMAND ${SHEET} --help OUTPUT_VARIABLE usage RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "kalemtas-sheet --help failed with status ${failed}")
endif()
# Windows stand two columns in under "Pencereler:", and options begin their lines.
string(FIND "${usage}" "Pencereler:" first)
string(FIND "${usage}" "Ortak seçenekler:" last)
math(EXPR length "${last} - ${first}")
string(SUBSTRING "${usage}" ${first} ${length} windowPart)
string(REGEX MATCHALL "\n  [a-z][a-z-]* " windows "${windowPart}")
string(REGEX MATCHALL "\n +--[a-z0-9-]+" options "${usage}")
list(REMOVE_DUPLICATES options)
if(NOT windows OR NOT options)
    message(FATAL_ERROR "no windows or options found in the usage text:\n${usage}")
endif()
foreach(page kalemtas-sheet.1 tr/kalemtas-sheet.1)
    file(READ ${PAGES}/${page} source)
    foreach(window IN LISTS windows)
        string(STRIP "${window}" window)
        if(NOT source MATCHES "\n\\.B ${window}\n")
            message(FATAL_ERROR "${page} has no entry for the window ${window}")
        endif()
    endforeach()
    foreach(option IN LISTS options)
        string(STRIP "${option}" option)
        string(REPLACE "-" "\\\\-" escaped "${option}")
        if(NOT source MATCHES "\n\\.B[IR]? ${escaped}[ \n]")
            message(FATAL_ERROR "${page} has no entry for the option ${option}")
        endif()
    endforeach()
endforeach()
