#pragma once
// Text inside the SVG files (element content and attribute values alike).
#include <string>
#include <string_view>

namespace kalmora {

// The text with & < > " written as entities. Control characters other than TAB
// are left out, as XML 1.0 allows none of them; TAB is kept.
std::string EscapeXml(std::string_view text);

} // namespace kalmora
