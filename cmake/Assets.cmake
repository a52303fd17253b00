# The programs read their assets from a folder beside them.
function(copy_asset source name)
    set(copy ${CMAKE_BINARY_DIR}/assets/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMENT "Copying ${name}"
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
    set(copied_assets ${copied_assets} ${copy} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(name ${asset_names})
    copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

find_file(FONT_FILE Mplus2-ExtraBold.otf PATH_SUFFIXES share/fonts/opentype/mplus REQUIRED)
copy_asset(${FONT_FILE} fonts/Mplus2-ExtraBold.otf)

add_custom_target(assets DEPENDS ${copied_assets})
