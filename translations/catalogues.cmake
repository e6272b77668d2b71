# The translation catalogues: one .ts file per part of the program and language, each read by
# lupdate from that part's sources, core and windows alike. Included by the program's build
# (src/app) and by the check that every catalogue is complete (tools/check_translations.cmake).
set(CALVORA_LANGUAGES de)
set(CALVORA_CATALOGUES core shell calculators amortization refinance)

set(CALVORA_CATALOGUE_core_DIRS src/finance src/schedule src/persistence)
set(CALVORA_CATALOGUE_shell_DIRS src/app/shell src/app/dialogs src/app/widgets)
set(CALVORA_CATALOGUE_calculators_DIRS src/calculators src/app/calculators)
set(CALVORA_CATALOGUE_amortization_DIRS src/amortization src/app/amortization)
set(CALVORA_CATALOGUE_refinance_DIRS src/refinance src/app/refinance)

# Besides tr() and QT_TRANSLATE_NOOP the core marks its texts with CV_TR_NOOP and
# TranslateText (finance/translation.h). No line numbers, so moving code leaves the files be.
set(CALVORA_LUPDATE_OPTIONS
    -locations none
    -tr-function-alias QT_TRANSLATE_NOOP+=CV_TR_NOOP,QT_TRANSLATE_NOOP+=TranslateText)

# The sources of one catalogue, as absolute paths.
function(calvora_catalogue_sources out name root)
    set(sources)
    # A build re-reads the folders when files come or go; the check, run as a script, has
    # no build to re-run.
    set(rescan CONFIGURE_DEPENDS)
    if(CMAKE_SCRIPT_MODE_FILE)
        set(rescan)
    endif()
    foreach(dir IN LISTS CALVORA_CATALOGUE_${name}_DIRS)
        file(GLOB found ${rescan} ${root}/${dir}/*.cpp ${root}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    list(SORT sources)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
