#pragma once
// The system's own words for an error code, for messages that say why something failed.
#include <windows.h>

#include <string>

namespace tarvik {

// "Access denied" for ERROR_ACCESS_DENIED, without the trailing full stop and line end; "error N"
// when the system has no text for the code.
std::string SystemErrorText(DWORD error);

}  // namespace tarvik
