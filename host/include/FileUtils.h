#pragma once

#include <cstdio>

#include "HostAPI.h"
#include "IDFile.h"

class HOST_API FileUtils {
public:
	// Appends a component to the path of file.
	static void AppendPath(IDFile* file, const PMString& component);
	// The C library's fopen of the file with the mode; nil when it cannot be opened.
	static std::FILE* OpenFile(const IDFile& file, const char* mode);
	static bool16 DoesFileExist(const IDFile& file);
	static bool16 IsDirectory(const IDFile& file);
	static IDFile GetParent(const IDFile& file);
};
