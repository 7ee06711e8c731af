#pragma once
// Texts from files and from the command line as they may be shown on a
// terminal or in a message: control characters would act on the terminal (an
// ESC sequence can retitle or clear it), break tab-separated columns, or, as a
// NUL, end a C string early.
#include <string>
#include <string_view>

namespace kalmora {

// The text with every control character written as a visible escape: C0
// controls and DEL as `\x1b`, C1 controls as `\u009b`, bytes that are not
// UTF-8 as `\xff`. Everything else is kept as it is.
std::string VisibleText(std::string_view text);

} // namespace kalmora
