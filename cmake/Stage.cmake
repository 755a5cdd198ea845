# The product is built straight into its staged tree, which still works after it is copied elsewhere.
set(TESMARO_STAGE_DIR ${PROJECT_BINARY_DIR}/stage CACHE PATH "Where the staged tree is built")

# Everything that belongs to the staged tree.
add_custom_target(stage ALL)

# stage_target(<target> <folder of the staged tree>)
# The staged programs find the platform library in Bin/ relative to themselves, never in the build tree, so that a
# copy of the tree starts after the build tree has gone.
function(stage_target target folder)
    file(RELATIVE_PATH to_bin ${TESMARO_STAGE_DIR}/${folder} ${TESMARO_STAGE_DIR}/Bin)
    set(runpath "$ORIGIN")
    if(to_bin)
        string(APPEND runpath "/${to_bin}")
    endif()
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${TESMARO_STAGE_DIR}/${folder}
        LIBRARY_OUTPUT_DIRECTORY ${TESMARO_STAGE_DIR}/${folder}
        BUILD_WITH_INSTALL_RPATH ON
        INSTALL_RPATH ${runpath})
    add_dependencies(stage ${target})
endfunction()

find_program(ICONV iconv REQUIRED)

# stage_folder(<source folder> <folder of the staged tree> [UTF16])
# With UTF16, the files are UTF-8 texts that are staged as UTF-16 LE with its mark.
function(stage_folder source folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg UTF16 "" "")
    set(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*)
    foreach(name IN LISTS names)
        set(copy ${TESMARO_STAGE_DIR}/${folder}/${name})
        if(arg_UTF16)
            get_filename_component(copy_dir ${copy} DIRECTORY)
            add_custom_command(OUTPUT ${copy} DEPENDS ${source_dir}/${name} ${PROJECT_SOURCE_DIR}/cmake/ToUtf16.cmake
                COMMAND ${CMAKE_COMMAND} -E make_directory ${copy_dir}
                COMMAND ${CMAKE_COMMAND} -DSOURCE=${source_dir}/${name} -DTARGET=${copy} -DICONV=${ICONV}
                    -P ${PROJECT_SOURCE_DIR}/cmake/ToUtf16.cmake
                COMMENT "Staging ${folder}/${name} as UTF-16")
        else()
            add_custom_command(OUTPUT ${copy} DEPENDS ${source_dir}/${name}
                COMMAND ${CMAKE_COMMAND} -E copy ${source_dir}/${name} ${copy} COMMENT "Staging ${folder}/${name}")
        endif()
        list(APPEND copies ${copy})
    endforeach()
    string(MAKE_C_IDENTIFIER stage_${source} target)
    add_custom_target(${target} DEPENDS ${copies})
    add_dependencies(stage ${target})
endfunction()
