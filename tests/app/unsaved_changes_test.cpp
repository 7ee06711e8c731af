// The question before typed inputs are discarded: "Ende", closing the main
// window, "Neu" and "Öffnen", each with "Ja", "Nein" and "Abbrechen"; and a
// number still in a cell editor counting for them, for saving and for "Rechnen".
#include "app/headless_window.h"
#include "app/tform1.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace kalmora;
using kalmora::testing::readBytes;
using kalmora::testing::TempDir;

namespace {

// Both examples are opened straight from the source tree, so no test may save to these paths. A
// test that writes first copies the file into its TempDir or saves under a name there.
const std::string kExample = std::string(KALMORA_SOURCE_DIR) + "/examples/segler.dam";
const std::string kOther = std::string(KALMORA_SOURCE_DIR) + "/examples/nurfluegel.dam";

// A new value here needs a case in run(), a case in the checks of the test body and a row for each
// answer in the table below.
enum class Command { Ende, CloseWindow, Neu, Oeffnen };

// What the command does after the question, for each answer.
struct Row {
    // Becomes the last part of the test's name, where GoogleTest accepts only ASCII letters,
    // digits and underscores and wants each name once; hence "Oeffnen" without the umlaut.
    const char* name;
    Command command;
    SaveChangesAnswer answer;
    // Separate from goesOn because "Nein" splits the two: nothing is written, yet the command does
    // its work. "Ja" sets both, "Abbrechen" neither.
    bool saved;  // the model file holds the changed name afterwards
    bool goesOn; // the command did its work (closed, emptied, opened)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class UnsavedChanges : public ::testing::TestWithParam<Row>, public HeadlessWindow {
  protected:
    TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    std::string file = dir.path("segler.dam");

    void SetUp() override {
        std::filesystem::copy_file(kExample, file);
        // Dialog answers are scripted: they have to be queued before the command that opens the
        // dialog.
        dialogs.answers.push_back(file);
        f.handle([&] { f.ffnen1Click(); });
        // The test body compares the whole lists of messages and questions, so opening the file
        // must leave both empty.
        ASSERT_EQ(form.messages, std::vector<std::string>());
        ASSERT_TRUE(dialogs.questions.empty());
        // Typed after opening, so it differs from the file. Edit7 is written as the first line of
        // the model file, which is where the test looks for it.
        form.setText(EditId::Edit7, "Geaendert");
    }

    // Runs the command; for the title bar, whether the window may close.
    bool run(Command c) {
        // Stays false for "Neu" and "Öffnen"; the test looks at it only for the two closing
        // commands.
        bool closes = false;
        f.handle([&] {
            switch (c) {
            case Command::Ende:
                f.Ende2Click();
                closes = form.mainClosed;
                break;
            case Command::CloseWindow:
                closes = f.FormCloseQuery();
                break;
            case Command::Neu:
                f.Neu1Click();
                break;
            case Command::Oeffnen:
                // Queued for every answer, also for "Abbrechen", where the file dialog must not
                // come up to take it.
                dialogs.answers.push_back(kOther);
                f.ffnen1Click();
                break;
            }
        });
        return closes;
    }
};

TEST_P(UnsavedChanges, AsksAndActsOnTheAnswer) {
    const Row& row = GetParam();
    // Read after SetUp, whose edit is only in the window, so this is the file as it was copied.
    const std::string before = readBytes(file);
    dialogs.saveChangesAnswers.push_back(row.answer);
    const bool closes = run(row.command);

    ASSERT_EQ(dialogs.questions,
              std::vector<std::string>{
                  "Die Änderungen an „segler.dam“ sind nicht gespeichert. Jetzt speichern?"});
    EXPECT_EQ(form.messages, std::vector<std::string>());
    const std::string after = readBytes(file);
    if (row.saved) {
        // Nine letters plus CR and LF make the 11 characters compared, so the name must fill the
        // whole first line.
        EXPECT_EQ(after.substr(0, 11), "Geaendert\r\n");
    } else {
        EXPECT_EQ(after, before);
    }

    switch (row.command) {
    case Command::Ende:
    case Command::CloseWindow:
        EXPECT_EQ(closes, row.goesOn);
        break;
    case Command::Neu:
        EXPECT_EQ(form.text(EditId::Edit7), row.goesOn ? "" : "Geaendert");
        break;
    // SetUp's own opening has already made one request. Going on adds a second, while "Abbrechen"
    // leaves the count at one.
    case Command::Oeffnen:
        // Cancelled before the file dialog: it is never shown.
        EXPECT_EQ(dialogs.requests.size(), row.goesOn ? 2u : 1u);
        EXPECT_EQ(f.modelFileName(), row.goesOn ? kOther : file);
        // Compares two truth values, so the test need not know the name stored in the other
        // example.
        EXPECT_EQ(form.text(EditId::Edit7) == "Geaendert", !row.goesOn);
        break;
    }
    // Saved, or replaced by a new or opened model, nothing counts as changed.
    const bool replaced = row.command == Command::Neu || row.command == Command::Oeffnen;
    // Ende_Nein closes without saving or replacing, so the model still counts as changed; Neu_Nein
    // discards the edit and leaves an unchanged empty model; Neu_Abbrechen keeps the edit and
    // stays changed.
    EXPECT_EQ(f.modelChanged(), !row.saved && !(replaced && row.goesOn));
}

using A = SaveChangesAnswer;
// Four commands times three answers give twelve rows.
INSTANTIATE_TEST_SUITE_P(
    EveryCommandEveryAnswer, UnsavedChanges,
    ::testing::Values(Row{"Ende_Ja", Command::Ende, A::Yes, true, true},
                      Row{"Ende_Nein", Command::Ende, A::No, false, true},
                      Row{"Ende_Abbrechen", Command::Ende, A::Cancel, false, false},
                      Row{"Schliessen_Ja", Command::CloseWindow, A::Yes, true, true},
                      Row{"Schliessen_Nein", Command::CloseWindow, A::No, false, true},
                      Row{"Schliessen_Abbrechen", Command::CloseWindow, A::Cancel, false, false},
                      Row{"Neu_Ja", Command::Neu, A::Yes, true, true},
                      Row{"Neu_Nein", Command::Neu, A::No, false, true},
                      Row{"Neu_Abbrechen", Command::Neu, A::Cancel, false, false},
                      Row{"Oeffnen_Ja", Command::Oeffnen, A::Yes, true, true},
                      Row{"Oeffnen_Nein", Command::Oeffnen, A::No, false, true},
                      Row{"Oeffnen_Abbrechen", Command::Oeffnen, A::Cancel, false, false}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A number typed into a cell and not yet confirmed (Tab, Enter) is part of the
// model for every command that takes the whole model.
enum class PendingCommand { Speichern, Ende, CloseWindow, Neu, Oeffnen, Rechnen };

// Holds no expected outcome: the test answers "Abbrechen" throughout and picks its checks by
// command.
struct PendingRow {
    const char* name;
    PendingCommand command;
};

void PrintTo(const PendingRow& row, std::ostream* os) {
    *os << row.name;
}

class PendingCellEdit : public ::testing::TestWithParam<PendingRow>, public HeadlessWindow {
  protected:
    TempDir dir;
    std::string file = dir.path("segler.dam");
};

TEST_P(PendingCellEdit, CountsBeforeTheCommand) {
    std::filesystem::copy_file(kExample, file);
    // The copy is opened, not the example, because "Speichern" writes back to the opened file.
    dialogs.answers.push_back(file);
    f.handle([&] { f.ffnen1Click(); });
    ASSERT_EQ(form.messages, std::vector<std::string>());
    const std::string before = readBytes(file);
    // The root chord (file line 7), typed but not confirmed.
    form.typeIntoCellEditor(GridId::StringGrid1, 2, 1, "333");
    // Guards the premise: the number is still only in the editor. If typing reached the cell at
    // once, the later check of the cell would prove nothing about the command.
    ASSERT_NE(form.cell(GridId::StringGrid1, 2, 1), "333");
    // With "Abbrechen" the model stays in the window, so the cell can be checked after every
    // command; "Nein" would let "Neu" empty it.
    dialogs.saveChangesAnswers.push_back(SaveChangesAnswer::Cancel);
    f.handle([&] {
        switch (GetParam().command) {
        case PendingCommand::Speichern:
            f.Speichern1Click();
            break;
        case PendingCommand::Ende:
            f.Ende2Click();
            break;
        case PendingCommand::CloseWindow:
            // Checked on the spot because the return value is gone after the switch, and
            // mainClosed is no substitute for it.
            EXPECT_FALSE(f.FormCloseQuery());
            break;
        case PendingCommand::Neu:
            f.Neu1Click();
            break;
        case PendingCommand::Oeffnen:
            dialogs.answers.push_back(kOther);
            f.ffnen1Click();
            break;
        case PendingCommand::Rechnen:
            f.Button1MouseDown();
            break;
        }
    });
    EXPECT_EQ(form.messages, std::vector<std::string>());
    // Holds for the cancelled commands too, so the number goes into the cell even when the command
    // then stops.
    EXPECT_EQ(form.cell(GridId::StringGrid1, 2, 1), "333");
    switch (GetParam().command) {
    case PendingCommand::Speichern: {
        const std::string after = readBytes(file);
        EXPECT_NE(after, before);
        // The line ends on both sides demand a line of its own; 1333 or 3335 would not match.
        EXPECT_NE(after.find("\r\n333\r\n"), std::string::npos);
        EXPECT_FALSE(f.modelChanged());
        break;
    }
    case PendingCommand::Rechnen:
        // Computed from the inputs with the typed chord.
        EXPECT_NE(f.results(), nullptr);
        break;
    // Ende, CloseWindow, Neu and Oeffnen. Nothing else was edited, so the pending number alone has
    // to bring up the question.
    default:
        // The question came, and "Abbrechen" kept the typed number.
        EXPECT_EQ(dialogs.questions.size(), 1u);
        EXPECT_FALSE(form.mainClosed);
        EXPECT_EQ(f.modelFileName(), file);
        EXPECT_EQ(readBytes(file), before);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, PendingCellEdit,
                         ::testing::Values(PendingRow{"Speichern", PendingCommand::Speichern},
                                           PendingRow{"Ende", PendingCommand::Ende},
                                           PendingRow{"Schliessen", PendingCommand::CloseWindow},
                                           PendingRow{"Neu", PendingCommand::Neu},
                                           PendingRow{"Oeffnen", PendingCommand::Oeffnen},
                                           PendingRow{"Rechnen", PendingCommand::Rechnen}),
                         [](const ::testing::TestParamInfo<PendingRow>& info) {
                             return std::string(info.param.name);
                         });

// Starts with the untouched window and no opened file, unlike the fixtures above.
struct UnsavedChangesRules : ::testing::Test, HeadlessWindow {
    TempDir dir;
};

// The steps run in one window and the list of questions is checked once at the end, so a question
// from any of them fails the test.
TEST_F(UnsavedChangesRules, NoQuestionWhenNothingChanged) {
    // At start, after "Neu", after opening and after saving.
    f.handle([&] { f.Neu1Click(); });
    dialogs.answers.push_back(kExample);
    f.handle([&] { f.ffnen1Click(); });
    // A real change, so that the save below has something to clear. It goes into the copy, not
    // into the example.
    form.setText(EditId::Edit11, "2");
    const std::string copy = dir.path("kopie.dam");
    dialogs.answers.push_back(copy);
    f.handle([&] { f.Speichernunter1Click(); });
    // Typed and typed back is no change either.
    const std::string name = form.text(EditId::Edit7);
    // Being changed must depend on the contents compared with the last saved state; a mark set by
    // each edit would bring up the question here.
    form.setText(EditId::Edit7, "x");
    form.setText(EditId::Edit7, name);
    f.handle([&] { f.Ende2Click(); });
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(form.mainClosed);
    EXPECT_EQ(form.messages, std::vector<std::string>());
}

// Calculated results and Edit8 are not part of the saved model, in contrast to Edit1, Edit7 and
// Edit11.
TEST_F(UnsavedChangesRules, ResultsAndCalculatorsAreNoChange) {
    dialogs.answers.push_back(kExample);
    f.handle([&] { f.ffnen1Click(); });
    f.handle([&] { f.Button1MouseDown(); });
    form.setText(EditId::Edit8, "100");
    EXPECT_FALSE(f.modelChanged());
}

// With no file name yet, the question names the model by Edit7, and "Ja" leads on to the save
// dialog before the window closes. The two answers sit in separate queues.
TEST_F(UnsavedChangesRules, YesWithoutFileNameSavesUnderANewName) {
    form.setText(EditId::Edit7, "Neues Modell");
    dialogs.saveChangesAnswers.push_back(SaveChangesAnswer::Yes);
    const std::string target = dir.path("neu.dam");
    dialogs.answers.push_back(target);
    f.handle([&] { f.Ende2Click(); });
    ASSERT_EQ(dialogs.questions,
              std::vector<std::string>{
                  "Die Änderungen an „Neues Modell“ sind nicht gespeichert. Jetzt speichern?"});
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].first, DialogId::SaveDialog1);
    // "Neues Modell" has 12 characters, with CR and LF 14.
    EXPECT_EQ(readBytes(target).substr(0, 14), "Neues Modell\r\n");
    EXPECT_TRUE(form.mainClosed);
}

// "Ja" followed by a cancelled file dialog must act like "Abbrechen": the input stays and, as the
// user chose this, no message appears. With Edit7 empty too, the question falls back to
// "Unbenannt".
TEST_F(UnsavedChangesRules, CancelledSaveCancelsTheCommand) {
    form.setText(EditId::Edit1, "2");
    dialogs.saveChangesAnswers.push_back(SaveChangesAnswer::Yes);
    dialogs.answers.push_back(std::nullopt); // "Speichern unter" cancelled
    f.handle([&] { f.Neu1Click(); });
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(form.text(EditId::Edit1), "2");
    EXPECT_EQ(form.messages, std::vector<std::string>());
    EXPECT_EQ(dialogs.questions[0],
              "Die Änderungen an „Unbenannt“ sind nicht gespeichert. Jetzt speichern?");
}

TEST_F(UnsavedChangesRules, FailedSaveCancelsTheCommandWithItsMessage) {
    form.setText(EditId::Edit1, "2");
    dialogs.saveChangesAnswers.push_back(SaveChangesAnswer::Yes);
    // The folders in this path do not exist in the fresh temporary directory, so the file cannot
    // be created.
    dialogs.answers.push_back(dir.path("kein/ordner/modell.dam"));
    f.handle([&] { f.Ende2Click(); });
    EXPECT_FALSE(form.mainClosed);
    ASSERT_EQ(form.messages.size(), 1u);
    // The inputs still count as changed after the failed save, so the next attempt to close has
    // reason to ask again.
    EXPECT_TRUE(f.modelChanged());
}

} // namespace
