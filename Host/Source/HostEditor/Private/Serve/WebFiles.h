// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include <cstddef>

/** A file of the page, compiled into the program from Host/Web. */
struct FWebFile
{
	/** Its name under Host/Web ("index.html", "page.js", ...). */
	const char* Path;
	const char* ContentType;
	const unsigned char* Data;
	size_t Size;
};

/** The page's files (generated at build time). */
const FWebFile* GetWebFiles();
size_t GetWebFileCount();
