#pragma once
// The window "Rippen": shows the build data of the model in the main window
// (airfoil files, rib spacing, sheeting, spars, stock, washout), lists every rib
// with its span position and chord and draws the selected one, redrawn on every
// change. It reads, checks and computes nothing itself: its fields and tables
// are bound to a RibEditor, which every keystroke is forwarded to and which
// hands the build data to TForm1; TForm1 makes the ribs, and the buttons go to
// its handlers through the main window's dispatcher.
#include "app/rib_editor.h"
#include "app/tform1.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kalmora::qt {

// The selected rib, scaled to fit with its proportions kept.
class RibPreview : public QWidget {
  public:
    explicit RibPreview(QWidget* parent);
    void showRib(std::optional<ribs::Rib> rib);
    const std::optional<ribs::Rib>& rib() const { return rib_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::optional<ribs::Rib> rib_;
};

class RibWindow : public QWidget {
  public:
    using Dispatch = std::function<void(const std::function<void()>&)>;
    RibWindow(QWidget* parent, TForm1& form1, Dispatch dispatch);

    // Fields from the model's build data, then the list and the preview.
    void reload();
    // After a command of the main window: a model opened or made new brings
    // its build data; the planform may have changed the ribs.
    void modelMayHaveChanged();
    void retranslate();

    QTableWidget* ribList = nullptr;
    RibPreview* preview = nullptr;
    QLabel* errorLabel = nullptr;
    QPushButton* saveRibsButton = nullptr;
    QPushButton* saveCoresButton = nullptr;
    QPushButton* closeButton = nullptr;
    // What the list and the preview show.
    const RibView& view() const { return view_; }

    // What the fields are bound to.
    const RibEditor& editor() const { return editor_; }

  protected:
    // Escape closes the window as "Schließen" does (a cell editor takes it first).
    void keyPressEvent(QKeyEvent* e) override;

  private:
    struct NumberBox {
        QDoubleSpinBox* box;
        std::string key;
    };
    struct SurfaceFields {
        QLineEdit* airfoils = nullptr;
        QTableWidget* trapezoids = nullptr;
        QTableWidget* spars = nullptr;
    };
    QWidget* surfacePage(bool wing);
    // The spin box of the editor's number field `key`, in range and decimals as
    // the field keeps its number.
    QDoubleSpinBox* number(const std::string& key);
    // The widgets from the editor's texts.
    void fill();
    void fillSpars(bool wing);
    // The editor's spar `row` inserted into the table, with its side box.
    void showSparRow(bool wing, int row);
    // A field changed: the build data to TForm1, then the list and preview.
    void edited();
    void showRibs();
    void showSelected();

    TForm1& form1_;
    Dispatch dispatch_;
    RibEditor editor_;
    std::vector<NumberBox> numbers_;
    std::vector<std::pair<QWidget*, std::string>> captions_; // labels and their German text
    QCheckBox* pairs_ = nullptr;
    QCheckBox* normalisedCores_ = nullptr;
    QLineEdit* sheet_ = nullptr;
    QComboBox* dxf_ = nullptr;
    SurfaceFields wing_, tail_;
    bool filling_ = false;
    RibView view_;
};

} // namespace kalmora::qt
