# add_resources(<name> <folder>)
# Compiles the files of the folder into every module and program that links <name>, however indirectly.
# FindResource (platform/win/Resources.h) finds each by its file name without the extension.
function(add_resources name folder)
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*)
    set(code "#include \"platform/win/Resources.h\"\n")
    foreach(file IN LISTS files)
        cmake_path(GET file STEM resource)
        if(file MATCHES "\\.(bmp|png|xpm)$")
            set(type RT_BITMAP)
        elseif(file MATCHES "\\.ico$")
            set(type RT_ICON)
        elseif(file MATCHES "\\.wav$")
            set(type RT_WAVE)
        else()
            set(type RT_RCDATA)
        endif()
        string(MAKE_C_IDENTIFIER ${name}_${resource}_${type} id)
        # The compiler cache does not see what .incbin reads; the checksum makes each change one of the source.
        file(MD5 ${file} checksum)
        string(APPEND code "
asm(R\"(.pushsection .rodata  # ${checksum}
${id}_begin: .incbin \"${file}\"
${id}_end: .byte 0
.popsection)\");
extern \"C\" [[gnu::visibility(\"hidden\")]] const char ${id}_begin[], ${id}_end[];
[[gnu::init_priority(101)]] static const platform::Resource ${id}(u\"${resource}\", ${type}, ${id}_begin, ${id}_end);
")
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "${code}" @ONLY)

    # Nothing refers to the object by name, so an archive would lose it.
    add_library(${name}_objects OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> platform)
    add_dependencies(${name} ${name}_objects)
endfunction()
