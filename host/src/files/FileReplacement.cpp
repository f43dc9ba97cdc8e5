#include "files/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/FilePaths.h"

namespace host {

namespace {

constexpr const char* kSavingMark = ".saving-";
constexpr std::size_t kUniquePart = 6;  // the XXXXXX of mkstemp
constexpr int kMostLinks = 40;

// The file a path names: a symbolic link is followed to its target, link after link, so that a save through it
// replaces the target and keeps the link. The path itself when it names nothing yet. False past kMostLinks.
bool FollowLinks(const std::string& path, std::string* target) {
	std::string at = path;
	for (int links = 0; links <= kMostLinks; ++links) {
		struct stat info {};
		if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
			*target = at;
			return true;
		}
		std::string next(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 256) + 1, '\0');
		const ssize_t n = ::readlink(at.c_str(), next.data(), next.size());
		if (n < 0) return false;
		next.resize(static_cast<std::size_t>(n));
		at = !next.empty() && next[0] == '/' ? next : FolderOf(at) + "/" + next;
	}
	errno = ELOOP;
	return false;
}

// Whether the name is that of a file an earlier save of the file began: ".NAME.saving-" and six characters.
bool IsSavingOf(const std::string& name, const std::string& fileName) {
	const std::string prefix = "." + fileName + kSavingMark;
	return name.size() == prefix.size() + kUniquePart && name.compare(0, prefix.size(), prefix) == 0;
}

// Removes what earlier saves of the file left behind when they were stopped (a kill, a crash): files of their name,
// the user's own, that no save holds open any more. A save holds its new file locked until it is in place.
void RemoveLeftovers(const std::string& folder, const std::string& fileName) {
	DIR* dir = ::opendir(folder.c_str());
	if (!dir) return;
	while (const dirent* entry = ::readdir(dir)) {
		const std::string name = entry->d_name;
		if (!IsSavingOf(name, fileName)) continue;
		const std::string path = folder + "/" + name;
		struct stat info {};
		if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
		const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
		if (fd < 0) continue;
		if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
		::close(fd);
	}
	::closedir(dir);
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error) {
	std::string target;
	if (!FollowLinks(path, &target)) {
		*error = path + ": cannot write the file: " + std::strerror(errno);
		return false;
	}
	struct stat old {};
	const bool exists = ::stat(target.c_str(), &old) == 0;
	// Renaming over a folder fails anyway; over a device or a pipe it would put a file in its place.
	if (exists && !S_ISREG(old.st_mode)) {
		*error = path + (S_ISDIR(old.st_mode) ? ": a folder, not a file" : ": not a file but a device, a pipe or a socket") +
				 "; a document is saved to a file, and replaces only a file";
		return false;
	}
	// A file the user may not change is refused as an editor refuses it; the folder's leave to rename over it is
	// not leave to change it.
	if (exists && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
		*error = path + ": the file is read-only; it is kept as it was (save it under another name, or make it "
						"writable first)";
		return false;
	}
	RemoveLeftovers(FolderOf(target), FileNameOf(target));
	std::string temp = FolderOf(target) + "/." + FileNameOf(target) + kSavingMark + "XXXXXX";
	const int fd = ::mkstemp(temp.data());
	if (fd < 0) {
		*error = path + ": cannot write the file: " + std::strerror(errno);
		return false;
	}
	// Held until the file is in place, so that another save does not take it for a leftover.
	::flock(fd, LOCK_EX);
	auto fail = [&](const char* what) {
		*error = path + ": " + what + ": " + std::strerror(errno);
		::close(fd);
		::unlink(temp.c_str());
		return false;
	};
	// The new file keeps the permissions of the one it replaces; a first one gets those the user's umask allows.
	mode_t mode;
	if (exists) {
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
	if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace the file");
	// Written, flushed and in place: closing lets the lock go.
	::close(fd);
	return true;
}

}  // namespace host
