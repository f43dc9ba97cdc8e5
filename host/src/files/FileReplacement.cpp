#include "files/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/FilePaths.h"

namespace host {

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error) {
	std::string temp = FolderOf(path) + "/." + FileNameOf(path) + ".saving-XXXXXX";
	const int fd = ::mkstemp(temp.data());
	if (fd < 0) {
		*error = path + ": cannot write the file: " + std::strerror(errno);
		return false;
	}
	auto fail = [&](const char* what) {
		*error = path + ": " + what + ": " + std::strerror(errno);
		::close(fd);
		::unlink(temp.c_str());
		return false;
	};
	// The new file keeps the permissions of the one it replaces; a first one gets those the user's umask allows.
	struct stat old {};
	mode_t mode;
	if (::stat(path.c_str(), &old) == 0) {
		mode = old.st_mode & 07777;
	} else {
		const mode_t mask = ::umask(0);
		::umask(mask);
		mode = 0666 & ~mask;
	}
	if (::fchmod(fd, mode) != 0) return fail("cannot write the file");
	std::size_t written = 0;
	while (written < bytes.size()) {
		const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
		if (n < 0 && errno == EINTR) continue;
		if (n <= 0) return fail("cannot write the file");
		written += static_cast<std::size_t>(n);
	}
	if (::fsync(fd) != 0) return fail("cannot write the file");
	if (::close(fd) != 0) {
		*error = path + ": cannot write the file: " + std::strerror(errno);
		::unlink(temp.c_str());
		return false;
	}
	if (::rename(temp.c_str(), path.c_str()) != 0) {
		*error = path + ": cannot replace the file: " + std::strerror(errno);
		::unlink(temp.c_str());
		return false;
	}
	return true;
}

}  // namespace host
