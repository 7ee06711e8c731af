#pragma once
// The user guide "Hilfe" opens: LIESMICH (German) or USERGUIDE (English) in
// the installed documentation folder, the HTML made from it before the
// Markdown file itself.
#include "app/i18n.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {

// The guide's file names in the order they are looked for ("LIESMICH.html",
// "LIESMICH.md").
std::vector<std::string> GuideFileNames(Language language);

// The guide of `language` in the first of `folders` holding one of its files
// (`exists` says whether a path is a file); the other language's guide when
// no folder holds this one; nothing when there is none at all.
std::optional<std::string> FindGuide(Language language, const std::vector<std::string>& folders,
                                     const std::function<bool(const std::string&)>& exists);

} // namespace kalmora
