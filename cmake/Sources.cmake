# collect_sources(<variable> [<folder>...])
# The .cpp files below the folders, by default below the current one. A new file needs no edit of the build.
function(collect_sources variable)
    set(patterns ${ARGN})
    if(NOT patterns)
        set(patterns .)
    endif()
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> [<library>...])
# One layer of the add-in, from the sources below the current folder, in two forms:
#   <name>_objects  for the module, which needs every unit because units register themselves when it loads;
#   <name>          an archive for tests and stand-ins, which take only what they call.
function(add_layer name)
    collect_sources(sources)
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PUBLIC ${ARGN})
    add_library(${name} STATIC $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
