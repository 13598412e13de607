# Prices and flight depend on exact doubles, so the compiler may not fuse operations.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -ffp-contract=off)

# GCC 12 sees overlaps and overflows in inlined standard library code that are not there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

set(FLITWEN_SANITIZERS "" CACHE STRING "Sanitizers to build with, such as address,undefined")
if(FLITWEN_SANITIZERS)
    add_compile_options(-fsanitize=${FLITWEN_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${FLITWEN_SANITIZERS})
    # Only GCC defines this by itself.
    if(FLITWEN_SANITIZERS MATCHES address AND CMAKE_CXX_COMPILER_ID MATCHES Clang)
        add_compile_definitions(__SANITIZE_ADDRESS__)
    endif()
endif()

# Paths relative to the checkout let every clone share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
