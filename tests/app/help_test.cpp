// "Hilfe": the guide of the window's language from the documentation folders,
// the HTML made from it first, opened in the system's viewer; the message
// names the file when it cannot be opened, and says where to look without one.
#include "app/headless_window.h"
#include "app/help.h"
#include "app/i18n.h"
#include "app/tform1.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace kalmora;

namespace {

struct Help : ::testing::Test, HeadlessWindow {
    kalmora::testing::TempDir installed, own;
    std::vector<std::string> opened;
    bool opens = true;
    Help() {
        f.guideFolders = {installed.path(""), own.path("")};
        f.openDocument = [this](const std::string& p) {
            opened.push_back(p);
            return opens;
        };
    }
    ~Help() override { setLanguage(Language::German); }
};

TEST_F(Help, OpensTheGuideOfTheLanguageFromTheFirstFolderHoldingIt) {
    own.write("LIESMICH.md", "# Kalmora");
    own.write("USERGUIDE.md", "# Kalmora");
    run(&TForm1::Hilfe1Click);
    EXPECT_EQ(opened, std::vector<std::string>{own.path("LIESMICH.md")});
    // The installed folder comes first, and there the HTML before the Markdown.
    installed.write("LIESMICH.md", "# Kalmora");
    installed.write("LIESMICH.html", "<h1>Kalmora</h1>");
    run(&TForm1::Hilfe1Click);
    EXPECT_EQ(opened.back(), installed.path("LIESMICH.html"));
    setLanguage(Language::English);
    run(&TForm1::Hilfe1Click);
    EXPECT_EQ(opened.back(), own.path("USERGUIDE.md"));
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(Help, NamesTheGuideItCannotOpenAndSaysWhereToLookWithoutOne) {
    run(&TForm1::Hilfe1Click);
    EXPECT_EQ(form.messages, std::vector<std::string>{"Hilfe: Siehe ReadMe-Dokument"});
    // Only the other language's guide: better than none.
    own.write("USERGUIDE.md", "# Kalmora");
    opens = false;
    form.messages.clear();
    run(&TForm1::Hilfe1Click);
    EXPECT_EQ(opened, std::vector<std::string>{own.path("USERGUIDE.md")});
    EXPECT_EQ(form.messages, std::vector<std::string>{"Hilfe: Siehe " + own.path("USERGUIDE.md")});
}

} // namespace
