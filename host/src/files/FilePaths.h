#pragma once

#include <string>

namespace host {

// The last component of a path, and the folder that holds it ("." for a bare name, "/" for one at the root).
std::string FileNameOf(const std::string& path);
std::string FolderOf(const std::string& path);

}  // namespace host
