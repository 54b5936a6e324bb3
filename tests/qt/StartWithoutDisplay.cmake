# Runs PROGRAM with nothing in its environment but ENVIRONMENT (NAME=VALUE
# items, may be empty). With LINE it must end with status 1, LINE as its one
# line of error output and nothing on its output; without LINE it must still
# be running after two seconds. Where a file matches WITHOUT, the case is
# skipped.
if(DEFINED WITHOUT)
    file(GLOB present ${WITHOUT})
    if(present)
        message("skipped: ${present} is installed")
        return()
    endif()
endif()
if(DEFINED LINE)
    set(timeout 20)
else()
    set(timeout 2)
endif()
execute_process(COMMAND env -i ${ENVIRONMENT} ${PROGRAM} RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT ${timeout})
if(NOT DEFINED LINE)
    if(NOT status MATCHES "timeout")
        message(FATAL_ERROR "ended with \"${status}\"; error output:\n${error}")
    endif()
    return()
endif()
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "status ${status}, not 1; error output:\n${error}")
endif()
if(NOT output STREQUAL "")
    message(FATAL_ERROR "printed on its output:\n${output}")
endif()
if(NOT error STREQUAL "${LINE}\n")
    message(FATAL_ERROR "error output is not the one line\n${LINE}\nbut\n${error}")
endif()
