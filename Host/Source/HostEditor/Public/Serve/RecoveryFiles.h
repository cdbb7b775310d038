// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

#include <ctime>
#include <string>
#include <vector>

/** A page editor's graph kept on disk: its file name, the graph's own file name, and when it was written. */
struct HOSTEDITOR_API FRecoveryEntry
{
	std::string File;
	std::string AssetName;
	int32 Pid = 0;
	/** Seconds since 1970 when the file was last written. */
	int64 Modified = 0;
	uint64 Bytes = 0;
};

/**
 * The recovery files of `scrivlet serve`: while a page's editor holds edits not yet saved, its graph
 * is kept in a file of the user's state folder ($XDG_STATE_HOME/scrivlet/recovery, else
 * ~/.local/state/scrivlet/recovery), written atomically a few seconds after edits and when the
 * editor ends, and removed once nothing in it is unsaved. A file whose editor is no longer running
 * is recoverable: the page lists it and opens it on request.
 *
 * A file is named "<UTC time the editor started>-<its process id>-<the graph's file name>", the
 * graph's name reduced to letters, digits, '.', '_' and '-'.
 */
class HOSTEDITOR_API FRecoveryFiles
{
public:
	/** The folder, without a trailing slash; empty when neither XDG_STATE_HOME nor HOME is set. */
	static std::string GetFolder();

	/** The file name for an editor's graph. */
	static std::string MakeFileName(int32 Pid, std::time_t Started, const std::string& AssetName);

	/** Reads a recovery file's name into OutEntry (File, AssetName, Pid); false when File is not one. */
	static bool ParseFileName(const std::string& File, FRecoveryEntry& OutEntry);

	/** Whether the editor process that writes files under Pid still runs. */
	static bool IsWriterRunning(int32 Pid);

	/** The files whose editor no longer runs, newest first. */
	static std::vector<FRecoveryEntry> ListRecoverable();

	/** The text of a recoverable file, at most MaxBytes; false with OutError otherwise. */
	static bool ReadRecoverable(const std::string& File, size_t MaxBytes, std::string& OutText, std::string& OutError);

	/** Removes a file of the folder (a name from ListRecoverable or MakeFileName). */
	static void Remove(const std::string& File);
};
