# Copyright 2026 Scrivlet. All Rights Reserved.
#
# Docs/engine-surface.md names every engine symbol the plug-in's sources use: lists them with
# Tools/ListEngineSymbols.py and fails on each one the document does not show, and on every row
# that came in from the sources without being checked against the engine.
#
#   cmake -DPLUGIN_DIR=<repository root> -DPYTHON=<python3> -P CheckEngineSurfaceDoc.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${PYTHON} ${PLUGIN_DIR}/Tools/ListEngineSymbols.py --tsv
	OUTPUT_VARIABLE Listing RESULT_VARIABLE ListResult)
if(NOT ListResult EQUAL 0)
	message(FATAL_ERROR "Tools/ListEngineSymbols.py failed")
endif()
file(READ ${PLUGIN_DIR}/Docs/engine-surface.md Doc)

string(REPLACE "\n" ";" Rows "${Listing}")
set(Missing)
set(Count 0)
foreach(Row ${Rows})
	if(Row STREQUAL "")
		continue()
	endif()
	string(REPLACE "\t" ";" Fields "${Row}")
	list(GET Fields 1 Symbol)
	math(EXPR Count "${Count} + 1")
	string(FIND "${Doc}" "`${Symbol}`" Position)
	if(Position EQUAL -1)
		list(APPEND Missing ${Symbol})
	endif()
endforeach()
if(Missing)
	string(REPLACE ";" ", " MissingText "${Missing}")
	message(FATAL_ERROR "Docs/engine-surface.md does not show: ${MissingText}\nRegenerate its tables with: python3 Tools/ListEngineSymbols.py --update Docs/engine-surface.md (then check the new rows against the engine)")
endif()
string(REGEX MATCHALL "\n\\| `[^`\n]+` \\|[^\n]*\\| not checked yet \\|" Unchecked "${Doc}")
if(Unchecked)
	string(REGEX REPLACE "\n\\| `([^`\n]+)`[^;]*" "\\1" UncheckedNames "${Unchecked}")
	string(REPLACE ";" ", " UncheckedText "${UncheckedNames}")
	message(FATAL_ERROR "Docs/engine-surface.md lists rows not checked yet: ${UncheckedText}\nFill in each one's engine declaration and the engine version that shows it")
endif()
message(STATUS "Docs/engine-surface.md shows all ${Count} engine symbols of the plug-in")
