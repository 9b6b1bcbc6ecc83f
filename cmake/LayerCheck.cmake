# Refuses an include that points up a layer. Run as a script:
#   cmake -DLAYER_TABLE=<table> -DSOURCE_ROOT=<src> -DLAYER=<name>
#         -DFILES=<file listing the layer's files> [-DSTAMP=<file>] -P LayerCheck.cmake
# Every `#include "..."` (or <...>) of the layer's files must name a file of SOURCE_ROOT by
# its path from there, and that file must belong to LAYER or a layer below it
# (see Layers.cmake), unless the table's APP_LAYER_ALLOWED_UPWARD lists the
# pair as "<file> -> <included>". Each refused include is reported with its
# file, line and both layers, and the script fails; otherwise it touches STAMP.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
include(${LAYER_TABLE})

foreach(var LAYER_TABLE SOURCE_ROOT LAYER FILES)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "LayerCheck.cmake needs -D${var}=...")
    endif()
endforeach()
app_layer_rank(${LAYER} own_rank)
list(JOIN APP_LAYERS " < " layer_order)
if(own_rank LESS 0)
    message(FATAL_ERROR "${LAYER} is not a layer of ${LAYER_TABLE} (${APP_LAYERS})")
endif()

# Headers by their bare name, to tell an include that leans on a folder on the
# include path from one of a generated or outside file.
file(GLOB_RECURSE all_headers RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*.h)
set(header_names)
foreach(header IN LISTS all_headers)
    get_filename_component(name ${header} NAME)
    list(APPEND header_names ${name})
endforeach()

file(STRINGS ${FILES} files)
set(refused 0)
set(allowed_seen)
foreach(file IN LISTS files)
    app_layer_of(${file} file_layer)
    if(NOT file_layer STREQUAL LAYER)
        message(SEND_ERROR "${SOURCE_ROOT}/${file}: is listed in layer ${LAYER} but its folder is in layer '${file_layer}'")
        math(EXPR refused "${refused} + 1")
        continue()
    endif()
    get_filename_component(file_dir ${file} DIRECTORY)
    file(READ ${SOURCE_ROOT}/${file} rest)
    set(line_base 1)
    while(rest MATCHES "(^|\n)[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
        set(match "${CMAKE_MATCH_0}")
        set(included "${CMAKE_MATCH_2}")
        string(FIND "${rest}" "${match}" at)
        string(SUBSTRING "${rest}" 0 ${at} before)
        string(REGEX REPLACE "[^\n]" "" newlines "${before}")
        string(LENGTH "${newlines}" line_count)
        math(EXPR line "${line_base} + ${line_count}")
        if(match MATCHES "^\n")
            math(EXPR line "${line} + 1")
        endif()
        string(LENGTH "${match}" match_length)
        math(EXPR after "${at} + ${match_length}")
        string(SUBSTRING "${rest}" ${after} -1 rest)
        set(line_base ${line})

        set(where "${SOURCE_ROOT}/${file}:${line}")
        if(NOT EXISTS ${SOURCE_ROOT}/${included} OR IS_DIRECTORY ${SOURCE_ROOT}/${included})
            get_filename_component(name "${included}" NAME)
            if(file_dir AND EXISTS ${SOURCE_ROOT}/${file_dir}/${included})
                message(SEND_ERROR "${where}: includes \"${included}\" relative to its folder; "
                                   "include it by its path from src/ (\"${file_dir}/${included}\")")
                math(EXPR refused "${refused} + 1")
            elseif(NOT included MATCHES "/" AND name IN_LIST header_names)
                message(SEND_ERROR "${where}: includes \"${included}\" by its bare name; include it by its path from src/")
                math(EXPR refused "${refused} + 1")
            endif()
            # Anything else is generated (a .moc) or comes from outside src/.
            continue()
        endif()
        app_layer_of(${included} included_layer)
        app_layer_rank("${included_layer}" included_rank)
        if(included_rank GREATER own_rank)
            set(pair "${file} -> ${included}")
            if(pair IN_LIST APP_LAYER_ALLOWED_UPWARD)
                list(APPEND allowed_seen "${pair}")
            else()
                message(SEND_ERROR "${where}: includes \"${included}\" of layer ${included_layer}, "
                                   "above its own layer ${LAYER}; a layer includes only its own and the ones below it "
                                   "(${layer_order})")
                math(EXPR refused "${refused} + 1")
            endif()
        endif()
    endwhile()
endforeach()

# An allowance whose include has gone is said, so that it goes too.
foreach(pair IN LISTS APP_LAYER_ALLOWED_UPWARD)
    string(REGEX REPLACE " -> .*" "" allowed_file "${pair}")
    if(allowed_file IN_LIST files AND NOT pair IN_LIST allowed_seen)
        message(NOTICE "Layer check: \"${pair}\" is allowed upward in ${LAYER_TABLE} but no longer included")
    endif()
endforeach()

if(refused GREATER 0)
    message(FATAL_ERROR "Layer ${LAYER}: ${refused} include(s) refused")
endif()
if(DEFINED STAMP)
    file(TOUCH ${STAMP})
endif()
