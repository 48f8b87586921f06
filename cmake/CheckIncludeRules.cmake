# Checks the include rules of src/ (run by the test include_rules):
#  1. Toolkit, codec and system-library headers (Qt, ICU, FFmpeg, mpv, GLib,
#     libsecret) are included only by the framework's .cpp files and the
#     headers under its backend/ folders.
#  2. No header outside backend/ forward-declares a toolkit type.
#  3. Only the framework includes the framework's backend/ headers.
#  4. A layer includes only itself and the layers below it, in the order of
#     LAYER_ORDER (a folder of src/, or an area of src/ui/).
set(LAYER_ORDER framework core util model library store drawing platform import edit sharing export desktop
    ui/artwork ui/toolkit ui/dialogs ui/main ui app updater)
set(TOOLKIT_INCLUDE "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]+/|unicode/|libav|libsw|mpv/|libsecret/|gio/|glib)")
set(TOOLKIT_DECLARATION "^[ \t]*(class|struct)[ \t]+(Q[A-Z][A-Za-z]*|_G[A-Z][A-Za-z]*|AV[A-Z][A-Za-z]*|mpv_[a-z_]+)[ \t]*;|^[ \t]*namespace[ \t]+(icu|Qt)[ \t]*[{]")

# The layer of a path below src/ ("ui/main/MainWindow.h" -> "ui/main").
function(layer_of path result)
    string(REGEX MATCH "^[^/]+" top "${path}")
    if(top STREQUAL "ui")
        string(REGEX MATCH "^ui/[^/]+" area "${path}")
        list(FIND LAYER_ORDER "${area}" known)
        if(known GREATER -1)
            set(top "${area}")
        endif()
    endif()
    set(${result} "${top}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/*.h" "${SOURCE_ROOT}/*.cpp")
set(offenders "")
foreach(source ${sources})
    set(full "${SOURCE_ROOT}/${source}")
    layer_of("${source}" layer)
    list(FIND LAYER_ORDER "${layer}" rank)
    if(rank EQUAL -1)
        list(APPEND offenders "${source}: the folder is not a layer of LAYER_ORDER")
        continue()
    endif()
    set(in_backend FALSE)
    if(source MATCHES "/backend/")
        set(in_backend TRUE)
    endif()
    set(is_header FALSE)
    if(source MATCHES "\\.h$")
        set(is_header TRUE)
    endif()

    file(STRINGS "${full}" toolkit REGEX "${TOOLKIT_INCLUDE}")
    if(toolkit AND NOT in_backend AND (is_header OR NOT layer STREQUAL "framework"))
        list(APPEND offenders "${source}: includes ${toolkit}")
    endif()
    if(is_header AND NOT in_backend)
        file(STRINGS "${full}" declared REGEX "${TOOLKIT_DECLARATION}")
        if(declared)
            list(APPEND offenders "${source}: declares ${declared}")
        endif()
    endif()

    file(STRINGS "${full}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        if(included MATCHES "^framework/[^/]+/backend/" AND NOT layer STREQUAL "framework")
            list(APPEND offenders "${source}: includes the framework's private ${included}")
        endif()
        if(NOT included MATCHES "/")
            continue()
        endif()
        layer_of("${included}" target)
        list(FIND LAYER_ORDER "${target}" target_rank)
        if(target_rank GREATER rank)
            list(APPEND offenders "${source}: layer ${layer} includes ${included} of the higher layer ${target}")
        endif()
    endforeach()
endforeach()

if(offenders)
    string(REPLACE ";" "\n" report "${offenders}")
    message(FATAL_ERROR "include rules broken:\n${report}")
endif()
message(STATUS "include rules: ok")
