#pragma once
// The building plan's paper: each paper with the sheets it takes, and a small
// map of those sheets for the paper chosen; a box puts the tail at its true
// distance, the counts and map then those of that plan.
#include "platform/dialogs.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QListWidget;

namespace kalmora::qt {

class SheetMapPreview;

class PaperDialog : public QDialog {
    Q_OBJECT
  public:
    PaperDialog(std::vector<PaperOption> options, PaperChoice preset, QWidget* parent);
    PaperChoice chosen() const;
    // The line shown for an option ("A4: 12 Blätter, quer").
    static QString optionText(const PaperOption& o);
    QListWidget* list = nullptr;
    SheetMapPreview* preview = nullptr;
    QCheckBox* tailTrue = nullptr;

  private:
    // The options of the placement ticked, in the list's order.
    std::vector<const PaperOption*> shownOptions() const;
    void fillList(PaperSize select);
    std::vector<PaperOption> options_;
    PaperSize paper_ = PaperSize::A4; // the paper of the row chosen
};

// The grid of sheets, the printed ones filled and numbered.
class SheetMapPreview : public QWidget {
    Q_OBJECT
  public:
    explicit SheetMapPreview(QWidget* parent);
    void show(const PaperOption& option);
    const PaperOption& shown() const { return option_; }
    QSize sizeHint() const override { return {220, 160}; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    PaperOption option_;
};

} // namespace kalmora::qt
