#pragma once

#include <string>
#include <vector>

#include "HostAPI.h"
#include "PMString.h"

// A file or folder of the file system.
class HOST_API IDFile {
public:
	IDFile() = default;
	explicit IDFile(std::string path) : fPath(std::move(path)) {}
	explicit IDFile(const char* path) : fPath(path ? path : "") {}
	explicit IDFile(const PMString& path) : fPath(path.GetUTF8String()) {}

	const std::string& GetPath() const { return fPath; }
	PMString GetPathString() const { return PMString(fPath); }
	bool16 IsEmpty() const { return fPath.empty(); }
	// The last component of the path.
	PMString GetFileName() const;

	friend bool operator==(const IDFile&, const IDFile&) = default;

private:
	std::string fPath;
};

using SysFileList = std::vector<IDFile>;
