# Language, warnings, sanitisers and the optional tools that make a build faster.

option(GLIMMIX_SANITISE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(GLIMMIX_FUZZ "Build the fuzzers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Option structs are filled with designated initialisers that name only what differs from the defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

if(GLIMMIX_SANITISE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC checks a call through a member-function pointer against the alignment of the class that the pointer
        # names, not of the base that the call lands in, and so stops at every such call into a base at an odd offset.
        # Clang, which builds the fuzzers, checks alignment rightly.
        add_compile_options(-fno-sanitize=alignment)
    endif()
endif()

if(GLIMMIX_FUZZ)
    # RapidJSON adds to a null pointer when it sizes its first stack.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=pointer-overflow)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
