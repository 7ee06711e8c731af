#pragma once
// Texts made of fixed words and variable parts: a pattern such as
// "Rippe %s: Holm %s passt nicht durch die Rippe." and its parts. The one way
// the program fills a pattern, the German one where a message is raised and the
// English one where it is shown.
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// `pattern` with each "%s" replaced by the next of `args` in turn and each
// "%1" ... "%9" by that argument (a translation may need another order). A
// placeholder without its argument stays as it is; the arguments themselves are
// never read for placeholders.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args);

} // namespace kalmora
