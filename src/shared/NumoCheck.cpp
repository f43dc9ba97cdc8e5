/*
 * Turns a failed check into one stamped line appended to the plug-in's log file. The four Check
 * functions pass their verdict back unchanged and call WriteLogLine only on failure, so a check
 * that holds costs no file access. WriteLogLine finds and opens the file, takes the time and
 * leaves the wording to FormatLogLine, which does no file work itself.
 */
#include "NumoCheck.h"

#include <sys/time.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "FileUtils.h"
#include "ILogFolderUtils.h"
#include "InterfacePtr.h"
#include "NumoTerm.h"
#include "UtilsBoss.h"

namespace numo {

namespace {

// Cuts after the last slash: "src/shared/NumoCheck.cpp" gives "NumoCheck.cpp"; a path without a
// slash comes back whole, null as an empty text.
const char* FileNameOf(const char* path) {
	if (!path) return "";
	const char* slash = std::strrchr(path, '/');
	return slash ? slash + 1 : path;
}

// Each form must take a string, an int and a string in this order, because FormatLogLine passes
// the same three arguments to whichever it gets.
const char* FormOf(LogForm form) {
	switch (form) {
	case LogForm::kNil: return "%s(%d): %s == nil\r\n";
	case LogForm::kFailed: return "%s(%d): %s failed\r\n";
	case LogForm::kNotSuccess: return "%s(%d): %s != kSuccess\r\n";
	case LogForm::kFalse: return "%s(%d): %s == false\r\n";
	}
	return "%s(%d): %s\r\n";
}

}  // namespace

std::string FormatLogLine(long seconds, long micros, LogForm form, const char* file, int line, const char* text) {
	// Seconds and milliseconds come from one clock reading, so a stamp is never a second off.
	std::time_t when = static_cast<std::time_t>(seconds);
	std::tm local{};
	localtime_r(&when, &local);
	char stamp[40];
	std::strftime(stamp, sizeof stamp, "%y.%m.%d %X", &local);

	char head[64];
	// Whole milliseconds, zero-padded: 45678 micros give 45, written "045".
	std::snprintf(head, sizeof head, "%s:%.3ld ", stamp, micros / 1000);
	std::string out = head;
	const char* name = FileNameOf(file);
	const char* message = text ? text : "";
	// The first pass only measures, so a long expression is not cut off; the second writes into a
	// buffer with one byte more for the terminator, which the resize then drops.
	int size = std::snprintf(nullptr, 0, FormOf(form), name, line, message);
	if (size > 0) {
		std::string body(static_cast<std::size_t>(size) + 1, '\0');
		std::snprintf(body.data(), body.size(), FormOf(form), name, line, message);
		body.resize(static_cast<std::size_t>(size));
		out += body;
	}
	return out;
}

void WriteLogLine(LogForm form, const char* file, int line, const char* text) {
	InterfacePtr<ILogFolderUtils> logFolderUtils(
		static_cast<ILogFolderUtils*>(UtilsBoss::QueryUtils(IID_ILOGFOLDERUTILS)));
	if (!logFolderUtils) return;
	IDFile logFile;
	if (!logFolderUtils->GetLogFolder(logFile)) return;
	FileUtils::AppendPath(&logFile, PMString("quaylabs.log", PMString::kNoTranslateDuringCall));
	// Opened for appending and closed again for each entry, so earlier lines stay and no handle is
	// kept between checks.
	std::FILE* out = FileUtils::OpenFile(logFile, "a");
	if (!out) return;
	timeval now{};
	gettimeofday(&now, nullptr);
	std::string entry = FormatLogLine(now.tv_sec, now.tv_usec, form, file, line, text);
	std::fwrite(entry.data(), 1, entry.size(), out);
	std::fclose(out);
}

bool CheckNotNil(bool ok, const char* file, int line, const char* text) {
	if (!ok) WriteLogLine(LogForm::kNil, file, line, text);
	return ok;
}

bool CheckCommand(ErrorCode result, const char* file, int line, const char* text) {
	if (result != kSuccess) WriteLogLine(LogForm::kFailed, file, line, text);
	return result == kSuccess;
}

bool CheckSuccess(ErrorCode result, const char* file, int line, const char* text) {
	if (result != kSuccess) WriteLogLine(LogForm::kNotSuccess, file, line, text);
	return result == kSuccess;
}

bool CheckTrue(bool ok, const char* file, int line, const char* text) {
	if (!ok) WriteLogLine(LogForm::kFalse, file, line, text);
	return ok;
}

}  // namespace numo

// The shared term header's one log line goes to this plug-in's log.
void NumoTermLogNil(const char* file, int32 line, const char* variable) {
	numo::WriteLogLine(numo::LogForm::kNil, file, line, variable);
}
