# cmake -DSOURCE=<UTF-8 file> -DTARGET=<file> -DICONV=<iconv> -P ToUtf16.cmake
# Writes the text as UTF-16 LE behind its byte order mark, which the profile functions read. A UTF-8 mark in the
# source becomes that mark; without one, it is added. A source that is no UTF-8 fails.
execute_process(COMMAND ${ICONV} -f UTF-8 -t UTF-16LE INPUT_FILE ${SOURCE} OUTPUT_FILE ${TARGET}.part
    RESULT_VARIABLE failed)
if(failed)
    file(REMOVE ${TARGET}.part)
    message(FATAL_ERROR "${SOURCE} is no UTF-8 text")
endif()
file(READ ${TARGET}.part head LIMIT 2 HEX)
if(NOT head STREQUAL "fffe")
    string(ASCII 255 254 mark)
    file(WRITE ${TARGET}.mark "${mark}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${TARGET}.mark ${TARGET}.part OUTPUT_FILE ${TARGET}.marked
        COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${TARGET}.marked ${TARGET}.part)
    file(REMOVE ${TARGET}.mark)
endif()
file(RENAME ${TARGET}.part ${TARGET})
