#pragma once

#include <string>

namespace host {

// Writes the bytes into a new file next to the path and renames it over the path, so that a failure keeps what the
// path held; false with a message naming the path. The new file keeps the permissions of the one it replaces.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error);

}  // namespace host
