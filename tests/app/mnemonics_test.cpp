// Mnemonics of a question box's buttons: one letter each, none twice.
#include "app/mnemonics.h"

#include <gtest/gtest.h>

using namespace kalmora;

namespace {

struct MnemonicCase {
    const char* name;
    std::vector<std::string> captions;
    std::vector<std::string> marked;
};

void PrintTo(const MnemonicCase& c, std::ostream* os) {
    *os << c.name;
}

class Mnemonics : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(Mnemonics, TakeTheFirstFreeLetter) {
    EXPECT_EQ(WithMnemonics(GetParam().captions), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Mnemonics,
    ::testing::Values(
        MnemonicCase{
            "SaveQuestionGerman", {"Ja", "Nein", "Abbrechen"}, {"&Ja", "&Nein", "&Abbrechen"}},
        MnemonicCase{"SaveQuestionEnglish", {"Yes", "No", "Cancel"}, {"&Yes", "&No", "&Cancel"}},
        // The same first letter, in either case: the next free one.
        MnemonicCase{"SameInitial",
                     {"Speichern", "schließen", "Sonst"},
                     {"&Speichern", "s&chließen", "S&onst"}},
        // A letter given keeps its caption and is taken before the others choose.
        MnemonicCase{
            "OwnMnemonicFirst", {"Nicht speichern", "&Nein"}, {"N&icht speichern", "&Nein"}},
        // Umlauts and signs are passed over; "&&" is an ampersand, no mnemonic.
        MnemonicCase{"NoLetterOrAmpersand", {"Über", "1 && 2", "--"}, {"Ü&ber", "1 && 2", "--"}},
        MnemonicCase{"NoFreeLetter", {"Ab", "ba", "AB"}, {"&Ab", "&ba", "AB"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
