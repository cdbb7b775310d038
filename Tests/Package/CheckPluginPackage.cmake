# Copyright 2026 Scrivlet. All Rights Reserved.
#
# Packages the plug-in as the package-plugin target does, opens the archive and checks its file
# list against the descriptor: named after the descriptor's VersionName, every listed module's
# sources in it, a 128 x 128 PNG icon, and nothing beyond the descriptor, the modules' sources and
# what Config/FilterPlugin.ini names. A hand-made wrong list shows the check refuses what it must.
#
#   cmake -DPLUGIN_DIR=<repository root> -DWORK_DIR=<scratch folder> -P CheckPluginPackage.cmake
cmake_minimum_required(VERSION 3.25)

include(${PLUGIN_DIR}/cmake/PluginPackageRules.cmake)

set(Failures)
# Records Message unless the if() condition given as the remaining arguments holds.
macro(expect Message)
	if(NOT (${ARGN}))
		list(APPEND Failures "${Message}")
	endif()
endmacro()

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
	COMMAND ${CMAKE_COMMAND} -DPLUGIN_DIR=${PLUGIN_DIR} -DOUTPUT_DIR=${WORK_DIR} -P ${PLUGIN_DIR}/cmake/PackagePlugin.cmake
	RESULT_VARIABLE PackageResult)
if(NOT PackageResult EQUAL 0)
	message(FATAL_ERROR "Packaging failed")
endif()

scrivlet_read_plugin_descriptor(${PLUGIN_DIR} Name VersionName Modules)

# A packaged plug-in names the engine version it was built for, in three parts: the 5.8 release.
file(READ "${PLUGIN_DIR}/${Name}.uplugin" DescriptorText)
string(JSON EngineVersion ERROR_VARIABLE EngineVersionError GET "${DescriptorText}" EngineVersion)
expect("the descriptor's EngineVersion is \"${EngineVersion}\", not 5.8.<patch>" NOT EngineVersionError AND EngineVersion MATCHES "^5\\.8\\.[0-9]+$")
file(GLOB Archives RELATIVE "${WORK_DIR}" "${WORK_DIR}/*.zip")
if(NOT Archives STREQUAL "${Name}-${VersionName}.zip")
	message(FATAL_ERROR "Expected one archive ${Name}-${VersionName}.zip, found: ${Archives}")
endif()
set(Archive "${WORK_DIR}/${Archives}")

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${Archive}" OUTPUT_VARIABLE Listing RESULT_VARIABLE ListResult)
expect("the archive cannot be listed" ListResult EQUAL 0)
string(REPLACE "\n" ";" Entries "${Listing}")
list(FILTER Entries EXCLUDE REGEX "^$")

set(Errors)
scrivlet_check_package_entries(${PLUGIN_DIR} "${Entries}" Errors)
foreach(Error ${Errors})
	list(APPEND Failures "archive: ${Error}")
endforeach()
expect("archive: no Config/FilterPlugin.ini" "Config/FilterPlugin.ini" IN_LIST Entries)
expect("archive: no Resources/Icon128.png" "Resources/Icon128.png" IN_LIST Entries)
foreach(Module ${Modules})
	file(GLOB_RECURSE ModuleFiles RELATIVE "${PLUGIN_DIR}" "${PLUGIN_DIR}/Source/${Module}/*")
	foreach(File ${ModuleFiles})
		expect("archive: ${File} of module ${Module} is missing" "${File}" IN_LIST Entries)
	endforeach()
endforeach()

# The icon, as unpacked from the archive: a PNG whose header says 128 x 128.
set(Unpacked "${WORK_DIR}/Unpacked")
file(MAKE_DIRECTORY "${Unpacked}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${Archive}" WORKING_DIRECTORY "${Unpacked}")
if(EXISTS "${Unpacked}/Resources/Icon128.png")
	file(READ "${Unpacked}/Resources/Icon128.png" IconHeader HEX LIMIT 24)
	expect("icon: not a PNG" IconHeader MATCHES "^89504e470d0a1a0a0000000d49484452")
	expect("icon: not 128 x 128" IconHeader MATCHES "0000008000000080$")
endif()

# The check itself: a list with a stray folder and module and without the listed module fails
# for exactly those reasons.
set(WrongEntries "${Name}.uplugin" "Docs/engine-surface.md" "Source/Other/Other.Build.cs" "Resources/Icon128.png")
set(WrongErrors)
scrivlet_check_package_entries(${PLUGIN_DIR} "${WrongEntries}" WrongErrors)
foreach(Expected "unexpected entry Docs/engine-surface.md" "unexpected entry Source/Other/Other.Build.cs")
	expect("check: did not report \"${Expected}\"" "${Expected}" IN_LIST WrongErrors)
endforeach()
foreach(Module ${Modules})
	expect("check: did not report the missing module ${Module}" "missing module ${Module} (Source/${Module}/${Module}.Build.cs)" IN_LIST WrongErrors)
endforeach()
list(LENGTH WrongErrors WrongCount)
list(LENGTH Modules ModuleCount)
math(EXPR ExpectedWrongCount "2 + ${ModuleCount}")
expect("check: reported ${WrongErrors}" WrongCount EQUAL ExpectedWrongCount)

if(Failures)
	string(REPLACE ";" "\n  " FailureText "${Failures}")
	message(FATAL_ERROR "The plug-in package is wrong:\n  ${FailureText}")
endif()
list(LENGTH Entries EntryCount)
message(STATUS "${Archives}: ${EntryCount} files, all belonging to the plug-in")
