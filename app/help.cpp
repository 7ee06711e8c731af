// The user guide "Hilfe" opens, found in the documentation folders.
#include "app/help.h"

#include "platform/path_text.h"

namespace kalmora {

std::vector<std::string> GuideFileNames(Language language) {
    const std::string stem = language == Language::German ? "LIESMICH" : "USERGUIDE";
    return {stem + ".html", stem + ".md"};
}

// Tries every folder in the wanted language before turning to the other one, so a German
// LIESMICH.md in the last folder beats a USERGUIDE.html in the first; within a folder .html comes
// before .md. The first path that `exists` accepts is returned, and nullopt if none is.
std::optional<std::string> FindGuide(Language language, const std::vector<std::string>& folders,
                                     const std::function<bool(const std::string&)>& exists) {
    const Language other = language == Language::German ? Language::English : Language::German;
    for (Language l : {language, other})
        for (const std::string& folder : folders)
            for (const std::string& name : GuideFileNames(l)) {
                const std::string path = BytesFromPath(PathFromBytes(folder) / name);
                if (exists(path)) return path;
            }
    return std::nullopt;
}

} // namespace kalmora
