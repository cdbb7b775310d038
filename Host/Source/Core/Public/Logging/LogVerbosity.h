// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

namespace ELogVerbosity
{
	enum Type : unsigned char
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
	};
}
