#pragma once
// The building plan's paper: each paper with the sheets it takes, and a small
// map of those sheets for the paper chosen.
#include "platform/dialogs.h"

#include <QDialog>

#include <vector>

class QListWidget;

namespace kalmora::qt {

class SheetMapPreview;

class PaperDialog : public QDialog {
    Q_OBJECT
  public:
    PaperDialog(std::vector<PaperOption> options, PaperSize preset, QWidget* parent);
    PaperSize chosen() const;
    // The line shown for an option ("A4: 12 Blätter, quer").
    static QString optionText(const PaperOption& o);
    QListWidget* list = nullptr;
    SheetMapPreview* preview = nullptr;

  private:
    std::vector<PaperOption> options_;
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
