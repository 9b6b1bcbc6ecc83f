# The rules shared by the build and the include check: which layer a file of
# src/ belongs to. A layer table (src/Layers.cmake) names the layers, lowest
# first, in APP_LAYERS and the folders of each in APP_LAYER_<name>_DIRS; "."
# stands for the files directly in src/. A file belongs to the layer of the
# longest folder that holds it.

# Sets out to the layer of path (relative to src/), or to "" when no folder of
# the table holds it.
function(app_layer_of path out)
    set(best "")
    set(best_length -1)
    foreach(layer IN LISTS APP_LAYERS)
        foreach(dir IN LISTS APP_LAYER_${layer}_DIRS)
            if(dir STREQUAL ".")
                if(NOT path MATCHES "/")
                    set(length 0)
                else()
                    continue()
                endif()
            elseif(path MATCHES "^${dir}/")
                string(LENGTH "${dir}" length)
            else()
                continue()
            endif()
            if(length GREATER best_length)
                set(best ${layer})
                set(best_length ${length})
            endif()
        endforeach()
    endforeach()
    set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Sets out to the position of layer in APP_LAYERS (0 is the lowest).
function(app_layer_rank layer out)
    list(FIND APP_LAYERS "${layer}" rank)
    set(${out} ${rank} PARENT_SCOPE)
endfunction()
