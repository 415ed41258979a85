// Text between the command's UTF-8 and the UTF-16 Windows keeps names in.
#pragma once

#include <windows.h>

#include <string>

inline std::wstring WideFromUtf8(const std::string& utf8) {
    if (utf8.empty()) return {};
    // The first call, with no buffer, returns the length in UTF-16 units; with an explicit byte
    // count no terminator is counted, and a failure returns 0 and so an empty result.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

inline std::string Utf8FromWide(const wchar_t* wide) {
    // A length of -1 makes the count include the terminating zero, so 1 means an empty string and
    // the final resize drops that zero.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(size - 1));
    return bytes;
}
