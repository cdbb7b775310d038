# Copyright 2026 Scrivlet. All Rights Reserved.
#
# The libFuzzer targets (configure with the fuzz preset): TextAssetFuzzer loads bytes as a text
# asset and checks that an accepted text saves, loads and saves to the same text; ActionScriptFuzzer
# parses bytes as an action script. Their properties live in Tests/Fuzz, where the corpus test also
# runs every kept input through them in the ordinary build. `.ci/run` fuzzes each for a minute.
set(FuzzSourceDir ${SCRIVLET_ROOT}/Tests/Fuzz)

function(scrivlet_add_fuzz_target Name Source EntryDefine)
	add_executable(${Name} ${FuzzSourceDir}/${Source} ${FuzzSourceDir}/FuzzTargets.h)
	target_include_directories(${Name} PRIVATE ${FuzzSourceDir})
	target_compile_definitions(${Name} PRIVATE ${EntryDefine}=1
		"SCRIVLET_SOURCE_DIR=\"${SCRIVLET_ROOT}\""
		"SCRIVLET_PLUGIN_BINARIES_DIR=\"${SCRIVLET_PLUGIN_BINARIES_DIR}\"")
	target_link_libraries(${Name} PRIVATE HostEditorLib)
	target_link_options(${Name} PRIVATE -fsanitize=fuzzer)
	add_dependencies(${Name} Scrivlet)
endfunction()

scrivlet_add_fuzz_target(TextAssetFuzzer TextAssetRoundTrip.cpp SCRIVLET_FUZZ_ENTRY_TEXT_ASSET)
scrivlet_add_fuzz_target(ActionScriptFuzzer ActionScriptParse.cpp SCRIVLET_FUZZ_ENTRY_ACTION_SCRIPT)
