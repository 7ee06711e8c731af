#pragma once
// The window "V-Leitwerk und V-Form": the tail's V angle, the fin, the
// dihedral of each wing trapezoid and the design helper (wanted horizontal and
// vertical areas into a V angle). It reads and checks nothing itself: every
// keystroke goes to a ShapeEditor, whose inputs reach TForm1 through the main
// window's dispatcher and whose message the window shows.
#include "app/shape_editor.h"
#include "app/tform1.h"

#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QFormLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmora::qt {

class ShapeWindow : public QWidget {
  public:
    using Dispatch = std::function<void(const std::function<void()>&)>;
    ShapeWindow(QWidget* parent, TForm1& form1, Dispatch dispatch);

    // Fields from the model in the main window.
    void reload();
    // After a command of the main window: another model, or other trapezoids,
    // bring their own fields.
    void modelMayHaveChanged();
    void retranslate();

    QLabel* errorLabel = nullptr;
    QLabel* designLabel = nullptr; // the designed V-tail
    QPushButton* applyDesignButton = nullptr;
    QPushButton* closeButton = nullptr;
    // The line edit of the editor's field `key`; nullptr when there is none.
    QLineEdit* field(const std::string& key) const;
    const ShapeEditor& editor() const { return editor_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The rows of the editor's fields, built anew (the wing's trapezoids vary).
    void build();
    void fill();
    // A field typed into: the inputs to TForm1, then the message.
    void edited();
    void showState();

    TForm1& form1_;
    Dispatch dispatch_;
    ShapeEditor editor_;
    QFormLayout* form_ = nullptr;
    QFormLayout* designLayout_ = nullptr;
    std::vector<std::pair<QLineEdit*, std::string>> fields_;
    std::vector<std::pair<QLabel*, std::string>> labels_;    // a field's label and its key
    std::vector<std::pair<QWidget*, std::string>> captions_; // fixed texts in German
    bool filling_ = false;
};

} // namespace kalmora::qt
