if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles coroutines. Build with clang 19: run scripts/build.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_definitions(QT_NO_KEYWORDS)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
# The stable algorithms of libstdc++ 12 call a function that it has itself deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

option(TARVELO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TARVELO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -gline-tables-only)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without these two allowances ccache gives up on every file that uses a precompiled header. With paths taken
    # relative to the source folder, every checkout of the project shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()
