find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# What every source file is compiled with: the include root, glm, fmt and the precompiled header.
add_library(basics INTERFACE)
target_include_directories(basics INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(basics INTERFACE fmt::fmt glm::glm)
target_compile_definitions(basics INTERFACE GLM_FORCE_CTOR_INIT)
target_precompile_headers(basics INTERFACE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A layer is every source file below its folder. Classes register themselves for content and nothing else need name
# them, so whoever links a layer takes all of it.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE basics)
    add_library(${name} INTERFACE)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name} INTERFACE basics ${ARGN})
endfunction()
