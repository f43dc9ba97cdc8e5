/*
 * Implements the path and file helpers over POSIX and standard library calls, and a stream held in
 * memory. StreamUtil creates the stream by its boss class and opens it for writing or reading
 * before handing it out. Values of each type go through one Xfer, which appends bytes or copies
 * them out. A reader must therefore ask for the same types in the same order as the writer gave
 * them.
 */
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "FileUtils.h"
#include "IDFile.h"
#include "IPMStream.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "files/FilePaths.h"

PMString IDFile::GetFileName() const { return PMString(host::FileNameOf(fPath), PMString::kNoTranslateDuringCall); }

void FileUtils::AppendPath(IDFile* file, const PMString& component) {
	if (!file) return;
	std::string path = file->GetPath();
	// Adds a slash only where one is needed: "/a" and "/a/" both become "/a/b", and an empty path
	// becomes "b", not "/b".
	if (!path.empty() && path.back() != '/') path.push_back('/');
	path += component.GetUTF8String();
	*file = IDFile(path);
}

std::FILE* FileUtils::OpenFile(const IDFile& file, const char* mode) {
	if (file.IsEmpty() || !mode) return nullptr;
	return std::fopen(file.GetPath().c_str(), mode);
}

bool16 FileUtils::DoesFileExist(const IDFile& file) {
	struct stat st;
	// True for a folder too; stat follows symbolic links, so a link whose target is gone does not
	// exist.
	return !file.IsEmpty() && ::stat(file.GetPath().c_str(), &st) == 0;
}

bool16 FileUtils::IsDirectory(const IDFile& file) {
	struct stat st;
	return !file.IsEmpty() && ::stat(file.GetPath().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

IDFile FileUtils::GetParent(const IDFile& file) {
	// A bare name gives an empty path here, where FolderOf gives ".".
	return IDFile(std::filesystem::path(file.GetPath()).parent_path().string());
}

namespace host {
namespace {

class MemoryStream final : public CPMUnknown<IPMStream> {
public:
	using CPMUnknown::CPMUnknown;

	void OpenForWrite() {
		fReading = false;
		fBytes.clear();
		fPosition = 0;
		fError = false;
	}
	void OpenForRead(std::vector<uint8> bytes) {
		fReading = true;
		fBytes = std::move(bytes);
		fPosition = 0;
		fError = false;
	}
	const std::vector<uint8>& Bytes() const { return fBytes; }

	bool16 IsReading() const override { return fReading; }
	bool16 IsWriting() const override { return !fReading; }
	bool16 HasError() const override { return fError; }

	void XferBool(bool16& value) override {
		// Stored as one byte, whatever the size of bool16; a failed read leaves 0 and so gives
		// kFalse.
		uint8 b = value ? 1 : 0;
		Xfer(&b, 1);
		value = b ? kTrue : kFalse;
	}
	void XferByte(uint8& value) override { Xfer(&value, 1); }
	void XferInt16(int16& value) override { Xfer(&value, sizeof value); }
	void XferInt32(int32& value) override { Xfer(&value, sizeof value); }
	void XferInt64(int64& value) override { Xfer(&value, sizeof value); }
	void XferReal(PMReal& value) override { Xfer(&value, sizeof value); }

private:
	// Copies the value's bytes as they lie in memory, so the data has the machine's own byte
	// order.
	void Xfer(void* value, std::size_t size) {
		if (!fReading) {
			const auto* p = static_cast<const uint8*>(value);
			fBytes.insert(fBytes.end(), p, p + size);
			return;
		}
		// The error sticks: with 2 bytes left, reading an int32 gives 0, and a later one-byte read
		// fails too, although the position has not moved.
		if (fError || fPosition + size > fBytes.size()) {
			fError = true;
			std::memset(value, 0, size);
			return;
		}
		std::memcpy(value, fBytes.data() + fPosition, size);
		fPosition += size;
	}

	bool fReading = false;
	bool fError = false;
	std::vector<uint8> fBytes;
	std::size_t fPosition = 0;
};

}  // namespace
}  // namespace host

IPMStream* StreamUtil::CreateMemoryWriteStream() {
	auto* stream = CreateObject2<IPMStream>(kMemoryStreamBoss);
	// The cast relies on kMemoryStreamBoss being registered below with MemoryStream as its
	// IPMStream.
	if (stream) static_cast<host::MemoryStream*>(stream)->OpenForWrite();
	return stream;
}

IPMStream* StreamUtil::CreateMemoryReadStream(const std::vector<uint8>& bytes) {
	auto* stream = CreateObject2<IPMStream>(kMemoryStreamBoss);
	if (stream) static_cast<host::MemoryStream*>(stream)->OpenForRead(bytes);
	return stream;
}

std::vector<uint8> StreamUtil::GetMemoryStreamBytes(const IPMStream* stream) {
	// The class is checked first because the cast holds only for a memory stream; another stream
	// gives no bytes.
	if (!stream || ::GetClass(stream) != kMemoryStreamBoss) return {};
	return static_cast<const host::MemoryStream*>(stream)->Bytes();
}

REGISTER_PMINTERFACE(host::MemoryStream, kMemoryStreamImpl);

static const host::HostResourceRegistrar gFileClasses({
	ClassDef{kMemoryStreamBoss, kInvalidClass, {{IID_IPMSTREAM, kMemoryStreamImpl}}, "kMemoryStreamBoss"},
});
