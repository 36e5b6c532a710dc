# How libraries and programs are put together from folders of sources.

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(glimmix_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(glimmix_precompiled PRIVATE glimmix_settings)
target_precompile_headers(glimmix_precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

# An object library of every source under `folder`, except a program's main.cpp.
function(glimmix_add_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC glimmix_settings)
    target_precompile_headers(${name} REUSE_FROM glimmix_precompiled)
endfunction()

# Links `target` with the game's folders from the lowest up to `top`.
function(glimmix_link_layers target top)
    target_link_libraries(${target} PRIVATE glimmix_settings)
    foreach(layer IN LISTS GLIMMIX_LAYERS)
        target_link_libraries(${target} PRIVATE $<TARGET_NAME_IF_EXISTS:glimmix_${layer}>)
        if(layer STREQUAL top)
            break()
        endif()
    endforeach()
endfunction()

# A program that holds the whole game.
function(glimmix_add_program name)
    add_executable(${name} ${ARGN})
    glimmix_link_layers(${name} app)
    target_precompile_headers(${name} REUSE_FROM glimmix_precompiled)
endfunction()
