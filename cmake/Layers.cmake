# What every target shares. Further arguments are more headers to precompile.
function(tarvelo_defaults target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core nlohmann_json::nlohmann_json)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <vector>
        <QDateTime> <QHash> <QPointer> <QRectF> <QString> <QStringList> <QVariant> ${ARGN})
endfunction()

# A static library of everything in the given folders but their main.cpp.
function(tarvelo_layer name)
    set(sources)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(tarvelo_${name} STATIC ${sources})
    tarvelo_defaults(tarvelo_${name})
endfunction()

function(tarvelo_program name main library)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${library})
        add_dependencies(${name} tarvelo_assets)
    endif()
endfunction()

# A program that plays the app through the driver.
function(tarvelo_tool name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
        add_executable(${name} ${sources})
        tarvelo_defaults(${name})
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
        target_link_libraries(${name} PRIVATE tarvelo_driver)
        add_dependencies(${name} tarvelo_assets)
    endif()
endfunction()
