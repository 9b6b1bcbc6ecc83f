# Runs cmake/LayerCheck.cmake over the fixture's two layers: what points down,
# and an allowed upward include, pass (an allowance with nothing left to allow
# is said); an include that points up, one by a bare name, one relative to the
# file's folder and a file listed in the wrong layer are refused, with file and line.
#   cmake -DCHECK=<LayerCheck.cmake> -DFIXTURE=<fixture> -DWORK=<dir> -P CheckFixture.cmake
set(failures 0)

# check(<name> <layer> <expect: pass|refuse> <output regex or ""> <files...>)
function(check name layer expect pattern)
    set(list_file ${WORK}/${name}.txt)
    string(REPLACE ";" "\n" listed "${ARGN}")
    file(WRITE ${list_file} "${listed}\n")
    set(stamp ${WORK}/${name}.stamp)
    file(REMOVE ${stamp})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DLAYER_TABLE=${FIXTURE}/Layers.cmake -DSOURCE_ROOT=${FIXTURE} -DLAYER=${layer}
                -DFILES=${list_file} -DSTAMP=${stamp} -P ${CHECK}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE out)
    # CMake wraps long messages; the pattern is matched against one line.
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
    set(problem "")
    if(expect STREQUAL "pass")
        if(NOT result EQUAL 0 OR NOT EXISTS ${stamp})
            set(problem "should pass but failed")
        endif()
    elseif(result EQUAL 0 OR EXISTS ${stamp})
        set(problem "should be refused but passed")
    endif()
    if(NOT problem AND pattern AND NOT flat MATCHES "${pattern}")
        set(problem "output does not match '${pattern}'")
    endif()
    if(problem)
        message(SEND_ERROR "${name}: ${problem}\n${out}")
        math(EXPR count "${failures} + 1")
        set(failures ${count} PARENT_SCOPE)
    else()
        message(STATUS "${name}: ok")
    endif()
endfunction()

check(down high pass "" high/High.h)
check(allowed_upward low pass "\"low/Low.h -> high/High.h\" is allowed upward .* but no longer included"
      low/Low.h low/sub/Deep.h low/Allowed.cpp)
check(upward low refuse
      "low/Up.h:3: includes \"high/High.h\" of layer high, above its own layer low.*low/Up.h:5: includes \"high/High.h\".*Layer low: 2 include"
      low/Low.h low/Up.h)
check(bare_name low refuse "low/Bare.cpp:3: includes \"Deep.h\" by its bare name" low/Bare.cpp)
check(relative low refuse "low/Relative.cpp:2: includes \"sub/Deep.h\" relative to its folder.*\"low/sub/Deep.h\""
      low/Relative.cpp)
check(wrong_layer low refuse "high/High.h: is listed in layer low but its folder is in layer 'high'" high/High.h)

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) of the layer check failed")
endif()
