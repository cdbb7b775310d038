# Copyright 2026 Scrivlet. All Rights Reserved.
#
# Build helpers shared by every module of the host and by the plug-in.
#
# scrivlet_add_module(<Name>
#     [PLUGIN]                         build like a plug-in module: hidden symbols, engine file name
#     [DIR <folder>]                   the module folder, when it is not the current source folder
#     [PUBLIC_DEPS <module>...]        modules whose public headers this module's public headers include
#     [PRIVATE_DEPS <module>...]       modules used only inside this module
#     [REFLECTED <header>...]          extra headers (relative to the module folder) the header tool reads
# )
#
# Every header that includes its own "<Name>.generated.h" is reflected without being listed.
#
# A module is a folder with Public/ and Private/. Every .cpp below it is compiled into one shared
# library named after the engine module. Public/ is the include root other modules see, so a header
# at Public/EdGraph/EdGraphNode.h is included as "EdGraph/EdGraphNode.h", as in the engine.
# <NAME>_API marks what a module exports; host modules export everything, a plug-in module only what
# it marks.

function(scrivlet_add_module Name)
	cmake_parse_arguments(ARG "PLUGIN" "DIR" "PUBLIC_DEPS;PRIVATE_DEPS;REFLECTED" ${ARGN})

	set(ModuleDir ${CMAKE_CURRENT_SOURCE_DIR})
	if(ARG_DIR)
		set(ModuleDir ${ARG_DIR})
	endif()
	file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${ModuleDir}/Private/*.cpp ${ModuleDir}/Public/*.cpp)
	file(GLOB_RECURSE Headers CONFIGURE_DEPENDS ${ModuleDir}/Private/*.h ${ModuleDir}/Public/*.h)

	add_library(${Name} SHARED ${Sources} ${Headers})
	target_include_directories(${Name} PUBLIC ${ModuleDir}/Public PRIVATE ${ModuleDir}/Private)
	target_link_libraries(${Name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
	target_compile_features(${Name} PUBLIC cxx_std_20)

	string(TOUPPER ${Name} UpperName)
	if(ARG_PLUGIN)
		set_target_properties(${Name} PROPERTIES
			CXX_VISIBILITY_PRESET hidden
			VISIBILITY_INLINES_HIDDEN ON
			PREFIX ""
			OUTPUT_NAME "UnrealEditor-${Name}"
			LIBRARY_OUTPUT_DIRECTORY ${SCRIVLET_PLUGIN_BINARIES_DIR})
		target_compile_definitions(${Name} PUBLIC "${UpperName}_API=__attribute__((visibility(\"default\")))")
	else()
		target_compile_definitions(${Name} PUBLIC "${UpperName}_API=")
	endif()
	target_compile_definitions(${Name} PRIVATE "UE_MODULE_NAME=\"${Name}\"")

	set(Reflected ${ARG_REFLECTED})
	foreach(Header ${Headers})
		get_filename_component(Base ${Header} NAME_WE)
		file(STRINGS ${Header} GeneratedInclude REGEX "#include \"${Base}\\.generated\\.h\"")
		if(GeneratedInclude)
			file(RELATIVE_PATH RelativeHeader ${ModuleDir} ${Header})
			list(APPEND Reflected ${RelativeHeader})
		endif()
	endforeach()
	list(REMOVE_DUPLICATES Reflected)
	if(Reflected)
		scrivlet_reflect(${Name} ${ModuleDir} ${UpperName}_API ${Reflected})
	endif()
endfunction()

# Runs the header tool over a module's reflected headers and compiles what it writes into the module.
function(scrivlet_reflect Name ModuleDir ApiMacro)
	set(GeneratedDir ${CMAKE_CURRENT_BINARY_DIR}/Generated/${Name})
	set(Inputs)
	set(Outputs)
	foreach(Header ${ARGN})
		get_filename_component(Base ${Header} NAME_WE)
		list(APPEND Inputs ${ModuleDir}/${Header})
		list(APPEND Outputs ${GeneratedDir}/${Base}.generated.h ${GeneratedDir}/${Base}.gen.cpp)
	endforeach()
	add_custom_command(
		OUTPUT ${Outputs}
		COMMAND $<TARGET_FILE:HeaderTool> --module ${Name} --module-dir ${ModuleDir} --api ${ApiMacro} --output ${GeneratedDir} ${Inputs}
		DEPENDS HeaderTool ${Inputs}
		COMMENT "Generating reflection code for ${Name}"
		VERBATIM)
	target_sources(${Name} PRIVATE ${Outputs})
	target_include_directories(${Name} PUBLIC ${GeneratedDir})
endfunction()
