# Writes the calvora-calc manual page from the program's own help texts.
# cmake -DCALC=<calvora-calc> -DOUT=<file.1> -DVERSION=<x.y.z> -P make-man.cmake

function(run_help out)
    execute_process(COMMAND ${CALC} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CALC} ${ARGN} --help failed: ${status}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The help text as literal troff lines: backslashes escaped, no line read as a request.
function(as_troff out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_help(main)
string(REGEX MATCH "Commands:\n(.*)\n\n" block "${main}")
string(REGEX MATCHALL "\n  ([a-z-]+)" names "\n${CMAKE_MATCH_1}")

as_troff(body "${main}")
set(page ".TH CALVORA\\-CALC 1 \"\" \"Calvora ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\ncalvora\\-calc \\- loan calculations from the command line\n")
string(APPEND page ".SH SYNOPSIS\n.B calvora\\-calc\n.I command\n.RI [ options ]\n")
string(APPEND page ".SH DESCRIPTION\n.nf\n${body}.fi\n.SH COMMANDS\n")
foreach(entry IN LISTS names)
    string(STRIP "${entry}" name)
    run_help(help ${name})
    as_troff(text "${help}")
    string(APPEND page ".SS ${name}\n.nf\n${text}.fi\n")
endforeach()
file(WRITE "${OUT}" "${page}")
