# The script finds out for itself what has changed, so a new or removed file needs no new configuring.
function(add_bake name sources baked)
    add_custom_target(${name} ALL
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/bake ${PROJECT_SOURCE_DIR}/${sources} ${baked}
        COMMENT "Baking ${sources}"
        VERBATIM)
endfunction()

add_bake(bake_content content ${QUORVEL_DATA_DIR})
add_dependencies(quorvel bake_content)
add_dependencies(workbench bake_content)

if(QUORVEL_CHECK)
    add_bake(bake_fixtures tests/fixtures ${QUORVEL_FIXTURES_DIR})
    add_dependencies(tests bake_content bake_fixtures)
    target_compile_definitions(tests PRIVATE
        QUORVEL_DATA_DIR="${QUORVEL_DATA_DIR}" QUORVEL_FIXTURES_DIR="${QUORVEL_FIXTURES_DIR}"
        QUORVEL_SHIPPED_GAME="${PROJECT_SOURCE_DIR}/build/Quorvel/quorvel")
endif()
