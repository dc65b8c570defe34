# Sound, speech and recognition are plug-ins, loaded on first use: their libraries would slow every start down.
get_target_property(platform_sources tarvelo_platform SOURCES)
list(FILTER platform_sources EXCLUDE REGEX "/src/platform/plugins/")
set_target_properties(tarvelo_platform PROPERTIES SOURCES "${platform_sources}")

function(tarvelo_plugin name source)
    add_library(tarvelo_plugin_${name} MODULE src/platform/plugins/${source})
    target_include_directories(tarvelo_plugin_${name} PRIVATE src)
    target_link_libraries(tarvelo_plugin_${name} PRIVATE Qt6::Core ${ARGN})
    set_target_properties(tarvelo_plugin_${name} PROPERTIES
        PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins)
    add_dependencies(tarvelo_platform tarvelo_plugin_${name})
endfunction()

tarvelo_plugin(audio QtSoundCard.cpp Qt6::Multimedia)
tarvelo_plugin(voice FliteVoice.cpp flite_cmu_us_slt flite)
tarvelo_plugin(listener SphinxDecoder.cpp pocketsphinx sphinxbase)

# PocketSphinx's pkg-config file names a folder that does not exist.
find_path(POCKETSPHINX_HEADERS pocketsphinx.h PATH_SUFFIXES pocketsphinx REQUIRED)
find_path(SPHINXBASE_HEADERS cmd_ln.h PATH_SUFFIXES sphinxbase REQUIRED)
find_path(SPHINX_MODEL en-us.lm.bin PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
    PATH_SUFFIXES share/pocketsphinx/model/en-us REQUIRED)
target_include_directories(tarvelo_plugin_listener SYSTEM PRIVATE ${POCKETSPHINX_HEADERS} ${SPHINXBASE_HEADERS})
set_source_files_properties(src/platform/plugins/SphinxDecoder.cpp src/platform/speech/SpeechRecognizer.cpp PROPERTIES
    COMPILE_DEFINITIONS SPHINX_MODEL="${SPHINX_MODEL}")
