#pragma once
// Windows only: UTF-8, the program's own text, to and from UTF-16, the
// system's, at the edges (file names, the command line, the launcher); the
// language of the user's interface.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace kalmora {

// Empty for text that is not UTF-8.
inline std::wstring WideFromUtf8(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                        static_cast<int>(utf8.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                          w.data(), n);
    return w;
}

// A lone surrogate (a name no valid UTF-16 spells) becomes U+FFFD.
inline std::string Utf8FromWide(const std::wstring& w) {
    if (w.empty()) return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr,
                                        0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                          nullptr);
    return s;
}

// The last Win32 error as a cause of FileErrorText (platform/file_access.h);
// also sets errno to it.
int LastFileError();

// The language of the user's interface, a LANGID.
inline unsigned short UserInterfaceLanguage() {
    return ::GetUserDefaultUILanguage();
}

} // namespace kalmora
