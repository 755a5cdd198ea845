option(TESMARO_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(TESMARO_FUZZ "Offer the libFuzzer target, which needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Every include is written from the root of the tree.
include_directories(${PROJECT_SOURCE_DIR})

add_compile_options(-Wall -Wextra -Werror)
# mold links faster, and is among the test packages; the system's linker serves where it is missing.
find_program(TESMARO_MOLD mold)
if(TESMARO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Unique symbols would keep the add-in in memory after the host has unloaded it.
    add_compile_options(-fno-gnu-unique -fno-semantic-interposition)
    # g++ 12 reports overlaps inside std::string that do not exist (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()

if(TESMARO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
