#pragma once
// The window "Massen": the components of the empty model, the trim lead, the
// ballast slots, the target and the weighing of the model in the main window,
// and beside them the results (empty model, margins, loadings, lead, ballast
// plan, split, FAI limits) as the user types. It reads, checks and computes
// nothing itself: its fields and tables are bound to a MassEditor, which every
// keystroke is forwarded to and which hands the masses to TForm1 through the
// main window's dispatcher.
#include "app/mass_editor.h"
#include "app/tform1.h"

#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace kalmora::qt {

class MassWindow : public QWidget {
  public:
    using Dispatch = std::function<void(const std::function<void()>&)>;
    MassWindow(QWidget* parent, TForm1& form1, Dispatch dispatch);

    // Fields from the model's masses, then the results.
    void reload();
    // After a command of the main window: another model brings its masses; a
    // run brings new results.
    void modelMayHaveChanged();
    void retranslate();

    QTableWidget* components = nullptr; // name, mass, x
    QTableWidget* ballast = nullptr;    // name, x, unit, most pieces
    QLineEdit* trimName = nullptr;
    QComboBox* method = nullptr;
    QPlainTextEdit* results = nullptr;
    QLabel* errorLabel = nullptr;
    QPushButton* closeButton = nullptr;
    // The line edit of the editor's single field `key`.
    QLineEdit* numberField(const std::string& key) const;
    const MassEditor& editor() const { return editor_; }

  private:
    QLineEdit* number(const std::string& key);
    void fill();
    void fillTable(QTableWidget* table, const EditorTable& cells,
                   const std::vector<std::string>& names);
    // A cell typed into: column 0 is the name, the others the editor's numbers.
    void cellEdited(bool components, int row, int col);
    // A field changed: the masses to TForm1, then the results.
    void edited();
    void showResults();

    TForm1& form1_;
    Dispatch dispatch_;
    MassEditor editor_;
    std::vector<std::pair<QLineEdit*, std::string>> numbers_;
    std::vector<std::pair<QWidget*, std::string>> captions_; // labels and their German text
    bool filling_ = false;
};

} // namespace kalmora::qt
