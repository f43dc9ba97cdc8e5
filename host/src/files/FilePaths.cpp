/*
 * Splits paths at the last slash as plain text, without asking the disk.
 */
#include "files/FilePaths.h"

namespace host {

std::string FileNameOf(const std::string& path) {
	const std::size_t slash = path.find_last_of('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
	const std::size_t slash = path.find_last_of('/');
	// "/a" gives "/", and "a/b" gives "a".
	return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace host
