#pragma once

#include <string>

#include "BaseTypes.h"

// The plug-in's diagnostic check: when a check fails it appends one line to "quaylabs.log" in the host's log
// folder and answers false, so the caller can stop with its neutral result. Logging never fails outward.
//
//   NUMO_CHECK(pointer)                   "file(line): pointer == nil"
//   NUMO_CHECK_COMMAND(result, command)   "file(line): command failed"   (result is the processing's ErrorCode)
//   NUMO_CHECK_SUCCESS(call)              "file(line): call != kSuccess"
//   NUMO_CHECK_TRUE(condition)            "file(line): condition == false"
#define NUMO_CHECK(pointer) ::numo::CheckNotNil((pointer) != nullptr, __FILE__, __LINE__, #pointer)
#define NUMO_CHECK_COMMAND(result, command) ::numo::CheckCommand((result), __FILE__, __LINE__, #command)
#define NUMO_CHECK_SUCCESS(call) ::numo::CheckSuccess((call), __FILE__, __LINE__, #call)
#define NUMO_CHECK_TRUE(condition) ::numo::CheckTrue(static_cast<bool>(condition), __FILE__, __LINE__, #condition)

namespace numo {

enum class LogForm { kNil, kFailed, kNotSuccess, kFalse };

bool CheckNotNil(bool ok, const char* file, int line, const char* text);
bool CheckCommand(ErrorCode result, const char* file, int line, const char* text);
bool CheckSuccess(ErrorCode result, const char* file, int line, const char* text);
bool CheckTrue(bool ok, const char* file, int line, const char* text);

// Appends one line to the log; silently does nothing when the folder or the file is not available.
void WriteLogLine(LogForm form, const char* file, int line, const char* text);

// The line as written: the local time of seconds, a colon, the milliseconds of micros (three digits at least),
// a blank, the file's last path component, the line number and the message in its form, then "\r\n".
std::string FormatLogLine(long seconds, long micros, LogForm form, const char* file, int line, const char* text);

}  // namespace numo
