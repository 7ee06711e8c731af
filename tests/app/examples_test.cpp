// The sample models in examples/: each opens without a message, is written as
// the program writes model files, and "Rechnen" takes it without an error.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "modelfile/model_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace kalmora;
using kalmora::testing::readBytes;

namespace {

struct Example {
    const char* file;
    // Checked in both directions: true demands filled tail cells, false demands that the same
    // cells stay empty, so a stray tail result in a model without a tail fails too.
    bool withTail;
};
// GoogleTest finds this by argument-dependent lookup and prints the file name for a failing case
// instead of the struct's raw bytes.
void PrintTo(const Example& c, std::ostream* os) {
    *os << c.file;
}

class Examples : public ::testing::TestWithParam<Example> {};

} // namespace

TEST_P(Examples, OpensAndCalculates) {
    const std::string path = std::string(KALMORA_SOURCE_DIR) + "/examples/" + GetParam().file;
    const std::string bytes = readBytes(path);
    ASSERT_FALSE(bytes.empty()) << path;
    const ModelFileContents contents = ReadModelFile(path);
    // Has to be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(contents.texts);
    EXPECT_EQ(FormatModelFile(*contents.texts), bytes);

    HeadlessWindow w;
    MemoryForm& form = w.form;
    TForm1& f = w.f;
    f.handle([&] { f.openModelFile(path); });
    f.handle([&] { f.Button1MouseDown(); });
    // The streamed front() is evaluated just when the check fails, that is, when the list has an
    // element.
    EXPECT_TRUE(form.messages.empty()) << form.messages.front();
    for (int row = 1; row <= 4; ++row) {
        EXPECT_NE(form.cell(GridId::StringGrid3, 2, row), "") << row;
        EXPECT_EQ(form.cell(GridId::StringGrid3, 3, row) != "", GetParam().withTail) << row;
    }
    EXPECT_EQ(form.cell(GridId::StringGrid4, 1, 1) != "", GetParam().withTail);
    EXPECT_NE(form.caption(Label(18)), "");
}

INSTANTIATE_TEST_SUITE_P(Samples, Examples,
                         ::testing::Values(Example{"segler.dam", true},
                                           Example{"vierfach.dam", true},
                                           Example{"nurfluegel.dam", false}),
                         [](const auto& info) {
                             // GoogleTest allows letters, digits and underscores in a case name,
                             // so the extension goes: "segler.dam" becomes "segler".
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });
