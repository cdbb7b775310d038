// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

#include <string>

/**
 * The messages between the web server and the process that runs one page's editor. Each page gets
 * a process of its own because the editor's state is the process's: one UI application, one undo
 * buffer, one open colour picker, one loaded plug-in.
 *
 * A message is its header's length in eight hexadecimal digits, the header, a JSON object ({"op":
 * ..., "bytes": N, ...} to the worker; {"status": ..., "type": ..., "bytes": N, "file": ...,
 * "timing": ..., "frame": ...} back), then exactly N bytes of payload, so asset text and frames pass unchanged
 * and each side reads a message in three reads.
 */
struct HOSTEDITOR_API FSessionWorkerMessage
{
	/** The header's fields: "op" and "name" to the worker; "status", "type", "file", "timing" and "frame" back. */
	std::string Op;
	std::string Name;
	int32 Status = 200;
	std::string Type;
	std::string File;
	std::string Timing;
	std::string FrameHeader;

	/** The payload. */
	std::string Payload;

	/** Writes the message to a file descriptor; false when the other side is gone. */
	bool WriteTo(int FileDescriptor, bool bToWorker) const;

	/** Reads one message; false at end of input or on a malformed header. */
	bool ReadFrom(int FileDescriptor, bool bToWorker);
};

/** The worker's side: `scrivlet serve-session` reads requests from standard input until it closes. */
class HOSTEDITOR_API FSessionWorker
{
public:
	/** Runs the worker loop; the process exit code. */
	static int32 Run();
};
