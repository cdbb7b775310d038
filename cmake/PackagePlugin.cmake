# Copyright 2026 Scrivlet. All Rights Reserved.
#
# Writes <OUTPUT_DIR>/<Plugin>-<VersionName>.zip: the plug-in as a project or the marketplace takes
# it. The archive holds the descriptor at its root, Source/<Module> for every module the descriptor
# lists, and what Config/FilterPlugin.ini names; nothing else (no build output, no host, no tests).
#
#   cmake -DPLUGIN_DIR=<folder with the .uplugin> -DOUTPUT_DIR=<folder> -P PackagePlugin.cmake
#
# Entries are sorted and stamped with one fixed time, so the same sources give the same archive.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/PluginPackageRules.cmake)

if(NOT PLUGIN_DIR OR NOT OUTPUT_DIR)
	message(FATAL_ERROR "PackagePlugin.cmake needs -DPLUGIN_DIR=... and -DOUTPUT_DIR=...")
endif()

scrivlet_read_plugin_descriptor(${PLUGIN_DIR} PluginName VersionName Modules)
scrivlet_read_filter_plugin(${PLUGIN_DIR} FilterFolders FilterFiles)

set(Entries "${PluginName}.uplugin")
set(Folders)
foreach(Module ${Modules})
	list(APPEND Folders "Source/${Module}")
endforeach()
list(APPEND Folders ${FilterFolders})
foreach(Folder ${Folders})
	if(NOT IS_DIRECTORY "${PLUGIN_DIR}/${Folder}")
		message(FATAL_ERROR "The package needs ${Folder}/, which is missing from ${PLUGIN_DIR}")
	endif()
	file(GLOB_RECURSE FolderFiles RELATIVE "${PLUGIN_DIR}" "${PLUGIN_DIR}/${Folder}/*")
	list(APPEND Entries ${FolderFiles})
endforeach()
foreach(File ${FilterFiles})
	if(NOT EXISTS "${PLUGIN_DIR}/${File}")
		message(FATAL_ERROR "Config/FilterPlugin.ini names ${File}, which is missing from ${PLUGIN_DIR}")
	endif()
	list(APPEND Entries ${File})
endforeach()
list(REMOVE_DUPLICATES Entries)
list(SORT Entries)

set(Archive "${OUTPUT_DIR}/${PluginName}-${VersionName}.zip")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
file(REMOVE "${Archive}")
execute_process(
	COMMAND ${CMAKE_COMMAND} -E tar cf "${Archive}" --format=zip "--mtime=2026-01-01 00:00:00 UTC" -- ${Entries}
	WORKING_DIRECTORY "${PLUGIN_DIR}"
	RESULT_VARIABLE TarResult)
if(NOT TarResult EQUAL 0)
	message(FATAL_ERROR "Could not write ${Archive}")
endif()
list(LENGTH Entries EntryCount)
message(STATUS "Wrote ${Archive} (${EntryCount} files)")
