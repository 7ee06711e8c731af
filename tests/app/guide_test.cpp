// The user guide LIESMICH.md stays true to the program: every file it (or the
// README) links to exists, and the walk-through, whose steps and quoted figures
// are marked in HTML comments, gives on the in-memory form exactly the figures
// the text quotes.
//
// Markup in the guide, in document order:
//   <!-- check-step: open examples/segler.dam -->   "Datei > Öffnen" with that file
//   <!-- check-step: airfoil examples/mh32.dat -->  "Profildatei" with that file
//   <!-- check-step: Rechnen -->                    mouse press on "Rechnen"
//   <!-- check-step: type Edit8 75 -->              mouse press in the field, then typing
//   <!-- check-step: pdf -->, <!-- check-step: save -->   "Als PDF speichern…",
//                                                   "Speichern unter" into a scratch folder
//   <!-- check: Label20 = 97.1; StringGrid3(2,1) = 48.70; highlight = 0.4 bis 0.9 -->
// A check compares the control's text (blanks at both ends dropped) with the
// value, and the value must also stand in the guide's text right after the
// comment (up to the next blank line), so prose and program cannot part.
#include "app/headless_window.h"
#include "app/i18n.h"
#include "app/tform1.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>

using namespace kalmora;

namespace {

const std::string kSource = KALMORA_SOURCE_DIR;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Link targets of Markdown links and images, `](target)` and `<img src="target">`,
// outside code spans and fenced code blocks.
std::vector<std::string> linkTargets(const std::string& markdown) {
    std::vector<std::string> out;
    std::istringstream lines(markdown);
    std::string line;
    bool fenced = false;
    const std::regex link(R"(\]\(([^)\s]+)(\s+"[^"]*")?\))");
    const std::regex img(R"(<img[^>]*\ssrc="([^"]+)\")");
    const std::regex code("`[^`]*`");
    while (std::getline(lines, line)) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (fenced) continue;
        const std::string text = std::regex_replace(line, code, "");
        for (const std::regex* re : {&link, &img})
            for (std::sregex_iterator it(text.begin(), text.end(), *re), end; it != end; ++it)
                out.push_back((*it)[1]);
    }
    return out;
}

bool isLocal(const std::string& target) {
    return target.find("://") == std::string::npos && target.rfind("mailto:", 0) != 0 &&
           target.rfind('#', 0) != 0;
}

// True when `value` stands in `text` as a whole: not inside a longer number (a
// point that ends a sentence does not continue one).
bool quotes(const std::string& text, const std::string& value) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : ' '; };
    for (auto pos = text.find(value); pos != std::string::npos; pos = text.find(value, pos + 1)) {
        const std::size_t after = pos + value.size();
        const bool before =
            pos > 0 && digit(value.front()) &&
            (digit(text[pos - 1]) || (text[pos - 1] == '.' && pos > 1 && digit(text[pos - 2])));
        const bool behind =
            digit(value.back()) && (digit(at(after)) || (at(after) == '.' && digit(at(after + 1))));
        if (!before && !behind) return true;
    }
    return false;
}

class LinkedFiles : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(LinkedFiles, Exist) {
    const std::string doc = kSource + "/" + GetParam();
    const std::string text = readFile(doc);
    ASSERT_FALSE(text.empty()) << doc;
    const auto targets = linkTargets(text);
    EXPECT_FALSE(targets.empty());
    for (std::string target : targets) {
        if (!isLocal(target)) continue;
        target = target.substr(0, target.find('#'));
        EXPECT_TRUE(std::filesystem::is_regular_file(kSource + "/" + target))
            << GetParam() << " links to " << target << ", which does not exist";
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, LinkedFiles,
                         ::testing::Values("LIESMICH.md", "USERGUIDE.md", "README.md"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

TEST(LinkTargets, FoundInLinksAndImagesNotInCode) {
    const auto t = linkTargets("See [a](x/a.md), ![b](b.png \"B\") and <img src=\"c.png\" "
                               "width=\"10\">, not `[d](d.md)`\n```\n[e](e.md)\n```\n");
    EXPECT_EQ(t, (std::vector<std::string>{"x/a.md", "b.png", "c.png"}));
}

TEST(QuotedValue, StandsAsAWholeNumber) {
    EXPECT_TRUE(quotes("bei 97.1 mm", "97.1"));
    EXPECT_TRUE(quotes("EWD `-0.48`,", "-0.48"));
    EXPECT_FALSE(quotes("bei 197.1 mm", "97.1"));
    EXPECT_FALSE(quotes("bei 97.15 mm", "97.1"));
    EXPECT_TRUE(quotes("Spalten 0.4 bis 0.9 sind", "0.4 bis 0.9"));
    EXPECT_TRUE(quotes("ca 0.5 bis 1.2. Dort", "0.5 bis 1.2"));
    EXPECT_FALSE(quotes("ca 1.25 und", "1.2"));
}

namespace {

// The walk-through of the guide played on the in-memory form. Whatever does not
// go as the guide says lands in `problems`.
class Walkthrough {
  public:
    explicit Walkthrough(Language language = Language::German) : language_(language) {}

    std::vector<std::string> problems;

    void step(const std::string& stepText) {
        std::istringstream in(stepText);
        std::string verb, arg, value;
        in >> verb >> arg;
        std::getline(in, value);
        value = trim(value);
        if (verb == "open") {
            w_.dialogs.answers.push_back(kSource + "/" + arg);
            run(stepText, [&] { w_.f.ffnen1Click(); });
        } else if (verb == "airfoil") {
            w_.dialogs.answers.push_back(kSource + "/" + arg);
            run(stepText, [&] { w_.f.Button2MouseDown(); });
        } else if (verb == "Rechnen") {
            run(stepText, [&] { w_.f.Button1MouseDown(); });
        } else if (verb == "type" && (arg == "Edit8" || arg == "Edit9" || arg == "Edit10")) {
            const auto edit = static_cast<EditId>(std::stoi(arg.substr(4)));
            run(stepText, [&] {
                if (edit == EditId::Edit8) w_.f.Edit8MouseDown();
                if (edit == EditId::Edit9) w_.f.Edit9MouseDown();
                if (edit == EditId::Edit10) w_.f.Edit10MouseDown();
                w_.form.setText(edit, value);
            });
        } else if (verb == "pdf") {
            w_.dialogs.answers.push_back(scratch_.path("modell.pdf"));
            run(stepText, [&] { w_.f.AlsPDF1Click(); });
            if (w_.printer.pdfPaths.empty()) problems.push_back(stepText + ": no PDF written");
        } else if (verb == "save") {
            w_.dialogs.answers.push_back(scratch_.path("modell.dam"));
            run(stepText, [&] { w_.f.Speichernunter1Click(); });
            if (readFile(scratch_.path("modell.dam")).empty())
                problems.push_back(stepText + ": no model file written");
        } else {
            problems.push_back("unknown step: " + stepText);
        }
    }

    // The text of a control named as in the markup, as the window shows it in the
    // guide's language, blanks at both ends dropped.
    std::optional<std::string> value(const std::string& name) {
        auto v = shownValue(name);
        if (v) v = translate(*v, language_);
        return v;
    }

  private:
    std::optional<std::string> shownValue(const std::string& name) {
        std::smatch m;
        if (std::regex_match(name, m, std::regex(R"(Label(\d+))")))
            return trim(w_.form.caption(Label(std::stoi(m[1]))));
        if (std::regex_match(name, m, std::regex(R"(Edit(\d+))")))
            return trim(w_.form.text(static_cast<EditId>(std::stoi(m[1]))));
        if (std::regex_match(name, m, std::regex(R"(StringGrid([1-4])\((\d+),(\d+)\))")))
            return trim(w_.form.cell(static_cast<GridId>(std::stoi(m[1])), std::stoi(m[2]),
                                     std::stoi(m[3])));
        if (name == "highlight") {
            const GridRect r = w_.form.selection(GridId::StringGrid4);
            const bool english = language_ == Language::English;
            if (r == kNoSelection) return english ? "none" : "keine";
            return trim(w_.form.cell(GridId::StringGrid4, r.left, 0)) +
                   (english ? " to " : " bis ") +
                   trim(w_.form.cell(GridId::StringGrid4, r.right, 0));
        }
        return std::nullopt;
    }

    void run(const std::string& stepText, const std::function<void()>& handler) {
        w_.f.handle(handler);
        for (const std::string& m : w_.form.messages)
            problems.push_back(stepText + ": message " + m);
        w_.form.messages.clear();
    }

    Language language_;
    HeadlessWindow w_;
    kalmora::testing::TempDir scratch_;
};

// The guide's text after position `from` up to the next blank line, without
// HTML comments.
std::string blockAfter(const std::string& text, std::size_t from) {
    auto end = text.find("\n\n", from);
    if (end == std::string::npos) end = text.size();
    return std::regex_replace(text.substr(from, end - from), std::regex(R"(<!--[\s\S]*?-->)"), "");
}

struct GuideCheck {
    std::vector<std::string> problems;
    int steps = 0, checks = 0;
};

// Plays the marked steps of a guide in document order and compares every
// marked figure with the form and with the text after its mark.
GuideCheck checkGuide(const std::string& text, Language language = Language::German) {
    GuideCheck out;
    Walkthrough w(language);
    const std::regex marker(R"(<!--\s*check(-step)?:\s*([\s\S]*?)\s*-->)");
    for (std::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it) {
        const std::string body = (*it)[2];
        if ((*it)[1].matched) {
            w.step(body);
            ++out.steps;
            continue;
        }
        const std::string block =
            blockAfter(text, static_cast<std::size_t>(it->position() + it->length()));
        std::istringstream items(body);
        std::string item;
        while (std::getline(items, item, ';')) {
            ++out.checks;
            const auto eq = item.find('=');
            if (eq == std::string::npos) {
                out.problems.push_back("a check without \"=\": " + item);
                continue;
            }
            const std::string name = trim(item.substr(0, eq));
            const std::string expected = trim(item.substr(eq + 1));
            const auto shown = w.value(name);
            if (!shown)
                out.problems.push_back("unknown control in a check: " + name);
            else if (*shown != expected)
                out.problems.push_back(name + " shows " + *shown + ", the guide says " + expected);
            if (!quotes(block, expected))
                out.problems.push_back("the guide marks " + name + " = " + expected +
                                       " but does not quote it in the text after the mark:\n" +
                                       block);
        }
    }
    out.problems.insert(out.problems.begin(), w.problems.begin(), w.problems.end());
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

} // namespace

struct GuideFile {
    const char* file;
    Language language;
};

class Guide : public ::testing::TestWithParam<GuideFile> {};

TEST_P(Guide, WalkthroughGivesTheQuotedFigures) {
    const std::string text = readFile(kSource + "/" + GetParam().file);
    ASSERT_FALSE(text.empty());
    const GuideCheck result = checkGuide(text, GetParam().language);
    EXPECT_TRUE(result.problems.empty()) << joined(result.problems);
    // The markup itself must be found, or the test would pass on nothing.
    EXPECT_GT(result.steps, 0);
    EXPECT_GT(result.checks, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, Guide,
                         ::testing::Values(GuideFile{"LIESMICH.md", Language::German},
                                           GuideFile{"USERGUIDE.md", Language::English}),
                         [](const auto& info) {
                             return std::string(languageCode(info.param.language));
                         });

// Both guides walk the same way: the same steps, the same controls checked in the
// same order.
TEST(Guides, WalkTheSameWay) {
    const auto markup = [](const std::string& text) {
        std::vector<std::string> out;
        const std::regex marker(R"(<!--\s*check(-step)?:\s*([\s\S]*?)\s*-->)");
        for (std::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it) {
            if ((*it)[1].matched) {
                out.push_back("step " + (*it)[2].str());
                continue;
            }
            std::istringstream items((*it)[2].str());
            std::string item;
            while (std::getline(items, item, ';'))
                out.push_back(trim(item.substr(0, item.find('='))));
        }
        return out;
    };
    const auto german = markup(readFile(kSource + "/LIESMICH.md"));
    EXPECT_FALSE(german.empty());
    EXPECT_EQ(markup(readFile(kSource + "/USERGUIDE.md")), german);
}

// The checker itself: a figure that differs from the program, a figure the text
// does not quote, an unknown step or control and a failing command are found.
TEST(GuideChecker, FindsWhatDrifted) {
    const std::string steps = "<!-- check-step: open examples/segler.dam -->\n"
                              "<!-- check-step: airfoil examples/mh32.dat -->\n"
                              "<!-- check-step: Rechnen -->\n";
    EXPECT_TRUE(
        checkGuide(steps + "<!-- check: Label20 = 112.7 -->\nRußow 112.7 mm.\n").problems.empty());
    const auto wrong = checkGuide(steps + "<!-- check: Label20 = 112.8 -->\nRußow 112.8 mm.\n");
    ASSERT_EQ(wrong.problems.size(), 1u);
    EXPECT_NE(wrong.problems[0].find("shows 112.7"), std::string::npos) << wrong.problems[0];
    EXPECT_EQ(checkGuide(steps + "<!-- check: Label20 = 112.7 -->\nRußow 112.8 mm.\n\n112.7\n")
                  .problems.size(),
              1u);
    EXPECT_EQ(checkGuide(steps + "<!-- check: Label99x = 1 -->\n1\n").problems.size(), 1u);
    EXPECT_EQ(checkGuide("<!-- check-step: fly -->\n").problems.size(), 1u);
    const auto missing = checkGuide("<!-- check-step: open examples/fehlt.dam -->\n");
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems[0].find("message"), std::string::npos) << missing.problems[0];
}
