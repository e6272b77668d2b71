# Fails when a catalogue is not complete: lupdate is run over a copy of every .ts file, and
# any message it leaves unfinished (a new or changed text) or vanished (a text the sources
# no longer have) is listed.
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<project> -DWORK_DIR=<scratch> -P check_translations.cmake
include(${SOURCE_DIR}/translations/catalogues.cmake)

set(problems "")
foreach(name IN LISTS CALVORA_CATALOGUES)
    calvora_catalogue_sources(sources ${name} ${SOURCE_DIR})
    foreach(language IN LISTS CALVORA_LANGUAGES)
        set(ts_name calvora_${name}_${language}.ts)
        set(checked ${SOURCE_DIR}/translations/${ts_name})
        if(NOT EXISTS ${checked})
            string(APPEND problems "${ts_name}: missing\n")
            continue()
        endif()
        set(copy ${WORK_DIR}/${ts_name})
        file(COPY_FILE ${checked} ${copy})
        execute_process(COMMAND ${LUPDATE} ${CALVORA_LUPDATE_OPTIONS} -I ${SOURCE_DIR}/src
                                ${sources} -ts ${copy}
                        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT code EQUAL 0)
            string(APPEND problems "${ts_name}: lupdate failed (${code}): ${err}\n")
            continue()
        endif()
        file(READ ${copy} text)
        string(REGEX MATCHALL "<name>[^<]*</name>|<source>[^<]*</source>|type=\"(unfinished|vanished|obsolete)\""
               tokens "${text}")
        set(context "")
        set(source "")
        foreach(token IN LISTS tokens)
            if(token MATCHES "^<name>(.*)</name>$")
                set(context "${CMAKE_MATCH_1}")
            elseif(token MATCHES "^<source>(.*)</source>$")
                set(source "${CMAKE_MATCH_1}")
            elseif(token MATCHES "type=\"([a-z]+)\"")
                string(APPEND problems "${ts_name}: ${CMAKE_MATCH_1}: ${context}: ${source}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(NOT problems STREQUAL "")
    message(FATAL_ERROR "Translation catalogues are not complete "
                        "(cmake --build <dir> --target update_translations, then translate):\n"
                        "${problems}")
endif()
message(STATUS "Every catalogue is complete.")
