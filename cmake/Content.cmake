# The shipped data: five databases and the sounds, made from content/ by two tools of our own.
set(content_dir ${PROJECT_SOURCE_DIR}/content)
set(data_dir ${PROJECT_BINARY_DIR}/data)

tarvelo_layer(tables tools/content/tables)
target_include_directories(tarvelo_tables PUBLIC ${PROJECT_SOURCE_DIR}/tools)

tarvelo_layer(content tools/content/builder)
target_link_libraries(tarvelo_content PUBLIC tarvelo_tables tarvelo_storage)
target_compile_definitions(tarvelo_content INTERFACE TARVELO_CONTENT_DIR="${content_dir}")
add_executable(tarvelo-content tools/content/builder/main.cpp)
target_link_libraries(tarvelo-content PRIVATE tarvelo_content)

# The list is written to a file of its own so that removing a table also rebuilds the databases.
file(GLOB_RECURSE content_tables CONFIGURE_DEPENDS ${content_dir}/*.tsv)
file(CONFIGURE OUTPUT content-tables.txt CONTENT "${content_tables}")
set(databases questionsDB.db3 Questions.db3 Lines.db3 map_config.db3 push_config.db3)
list(TRANSFORM databases PREPEND ${data_dir}/)
add_custom_command(OUTPUT ${databases}
    COMMAND tarvelo-content ${content_dir} ${data_dir}
    DEPENDS tarvelo-content ${content_tables} ${PROJECT_BINARY_DIR}/content-tables.txt
    COMMENT "Building the shipped databases" VERBATIM)

# Recording takes a while, so this tool links none of the app and runs again only when the tutorial's texts change.
add_executable(tarvelo-sounds tools/content/sounds/main.cpp tools/content/sounds/Chimes.cpp)
target_link_libraries(tarvelo-sounds PRIVATE tarvelo_tables)
add_custom_command(OUTPUT ${data_dir}/sounds.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${data_dir}/sounds
    COMMAND tarvelo-sounds ${content_dir}/strings/tutorial.tsv ${data_dir}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${data_dir}/sounds.stamp
    DEPENDS tarvelo-sounds ${content_dir}/strings/tutorial.tsv
    COMMENT "Recording the sounds" VERBATIM)

add_custom_target(tarvelo_data ALL DEPENDS ${databases} ${data_dir}/sounds.stamp)
