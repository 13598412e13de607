# flitwen_sources(<variable> <folder>...): every source file below the folders.
function(flitwen_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# flitwen_publish(<target> <folder>...): lets the target and its users include "<folder>/...".
# No target has src/ itself on its include path, only links to the layers that it may use, so an
# include that points the wrong way fails the build.
function(flitwen_publish target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
