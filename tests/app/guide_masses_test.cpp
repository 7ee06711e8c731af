// The guides' worked example of the masses stays true to the program: every
// line of the report quoted after a "<!-- check-report: FILE -->" comment is a
// line of `kalmora --report FILE` in the guide's language (LIESMICH German,
// USERGUIDE English), so prose and program cannot part.
#include "app/cli.h"
#include "app/i18n.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kalmora;

namespace {

const std::string kSource = KALMORA_SOURCE_DIR;

struct Quote {
    std::string file;
    std::vector<std::string> lines;
};

// The code block after each check-report comment.
std::vector<Quote> quotes(const std::string& guide) {
    std::ifstream in(kSource + "/" + guide, std::ios::binary);
    std::istringstream text(std::string(std::istreambuf_iterator<char>(in), {}));
    const std::string marker = "<!-- check-report: ";
    std::vector<Quote> out;
    std::string line;
    bool inBlock = false;
    while (std::getline(text, line)) {
        if (line.rfind(marker, 0) == 0) {
            out.push_back({line.substr(marker.size(), line.find(" -->") - marker.size()), {}});
            continue;
        }
        if (out.empty()) continue;
        if (line.rfind("```", 0) == 0) {
            inBlock = !inBlock && out.back().lines.empty();
            continue;
        }
        if (inBlock && !line.empty()) out.back().lines.push_back(line);
    }
    return out;
}

} // namespace

TEST(GuideMasses, TheQuotedReportIsTheProgramsOwn) {
    for (const auto& [guide, language] : {std::pair{"LIESMICH.md", Language::German},
                                          std::pair{"USERGUIDE.md", Language::English}}) {
        SCOPED_TRACE(guide);
        const std::vector<Quote> found = quotes(guide);
        ASSERT_FALSE(found.empty());
        for (const Quote& q : found) {
            EXPECT_GT(q.lines.size(), 5u);
            LanguageScope scope(language);
            std::ostringstream out, err;
            cli::ReportOptions o;
            o.modelFiles = {kSource + "/" + q.file};
            ASSERT_EQ(cli::runReport(o, out, err), 0) << err.str();
            std::set<std::string> reported;
            std::istringstream lines(out.str());
            for (std::string l; std::getline(lines, l);) reported.insert(l);
            for (const std::string& l : q.lines)
                EXPECT_TRUE(reported.count(l)) << "not in the report: " << l << "\n" << out.str();
        }
    }
}
