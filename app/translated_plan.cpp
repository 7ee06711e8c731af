// The plan's words in the language shown.
#include "app/translated_plan.h"

#include "calc/text_pattern.h"
#include "calc/utf8.h"

#include <cstdio>

namespace kalmora {

// A plan text in the language shown. The model's name is the user's own text:
// the words around it are translated, the name never is (a model called
// "Flügel" keeps its name in English). The plan writes the name whole or cut to
// the room it has, always at the end of its text.
std::string TranslatedPlanText(std::string_view text, const std::string& modelName) {
    if (!modelName.empty()) {
        // The longest form of the name first, so a cut one never matches inside it.
        for (std::size_t chars : {std::string::npos, std::size_t{40}, std::size_t{24}}) {
            const std::string name =
                chars == std::string::npos ? modelName : Utf8Prefix(modelName, chars);
            if (text.size() < name.size() || text.substr(text.size() - name.size()) != name)
                continue;
            if (text.size() == name.size()) return name;
            return FillPattern(tr(std::string(text.substr(0, text.size() - name.size())) + "%s"),
                               {name});
        }
    }
    return tr(text);
}

std::string PlanDateText(int year, int month, int day, Language language) {
    char buf[32];
    if (language == Language::English)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    else
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", day, month, year);
    return buf;
}

} // namespace kalmora
