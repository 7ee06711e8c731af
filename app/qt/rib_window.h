#pragma once
// The window "Rippen": edits the build data of the model in the main window
// (airfoil files, rib spacing, sheeting, spars, stock, washout), lists every rib
// with its span position and chord and draws the selected one, redrawn on every
// change. It computes nothing itself: TForm1 keeps the build data and makes the
// ribs; its buttons go to TForm1's handlers through the main window's dispatcher.
#include "app/tform1.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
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

  private:
    struct NumberField {
        QDoubleSpinBox* box;
        std::function<double&(ribs::RibBuildData&)> value;
    };
    struct SurfaceFields {
        QLineEdit* airfoils = nullptr;
        QTableWidget* trapezoids = nullptr;
        QTableWidget* spars = nullptr;
    };
    QWidget* surfacePage(bool wing);
    QDoubleSpinBox* number(const QString& objectName, double max, int decimals,
                           std::function<double&(ribs::RibBuildData&)> value);
    // The build data as the fields hold it; a cell that does not read names
    // itself in `bad`.
    ribs::RibBuildData collect(std::string& bad) const;
    void fill(const ribs::RibBuildData& d);
    // A field changed: the build data to TForm1, then the list and preview.
    void edited();
    void showRibs();
    void showSelected();

    TForm1& form1_;
    Dispatch dispatch_;
    std::vector<NumberField> numbers_;
    std::vector<std::pair<QWidget*, const char*>> captions_; // labels and their German text
    QCheckBox* pairs_ = nullptr;
    QCheckBox* normalisedCores_ = nullptr;
    QLineEdit* sheet_ = nullptr;
    QComboBox* dxf_ = nullptr;
    SurfaceFields wing_, tail_;
    bool filling_ = false;
    std::optional<ribs::RibBuildData> shownData_; // what the fields were filled from
    RibView view_;
};

} // namespace kalmora::qt
