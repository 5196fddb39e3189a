/*
 * Turns a Windows error code into the system's text for it, trimmed of trailing line ends, spaces
 * and full stops, or "error N" when the system has none.
 */
#include "base/win32/system_error.h"

#include "base/format.h"

namespace tarvik {

std::string SystemErrorText(DWORD error) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message;
    if (length > 0 && text) {
        message.assign(text, length);
    }
    // The system allocated the buffer, so it is released even when no text was copied from it.
    if (text) {
        LocalFree(text);
    }
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
        message.pop_back();
    }
    return message.empty() ? Format("error %lu", static_cast<unsigned long>(error)) : message;
}

}  // namespace tarvik
