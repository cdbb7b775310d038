// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/ICursor.h"

/** A widget's answer to a cursor query: a cursor shape, or unhandled to ask the parent. */
class FCursorReply
{
public:
	static FCursorReply Unhandled() { return FCursorReply(); }
	static FCursorReply Cursor(EMouseCursor::Type InCursor)
	{
		FCursorReply Reply;
		Reply.bIsHandled = true;
		Reply.MouseCursor = InCursor;
		return Reply;
	}

	bool IsEventHandled() const { return bIsHandled; }
	EMouseCursor::Type GetCursorType() const { return MouseCursor; }

private:
	bool bIsHandled = false;
	EMouseCursor::Type MouseCursor = EMouseCursor::Default;
};
