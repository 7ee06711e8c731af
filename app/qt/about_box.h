#pragma once
// The About box ("Info"), built from the form table.
#include <QDialog>

class QPushButton;

namespace kalmora::qt {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent);
    QPushButton* okButton = nullptr;
};

} // namespace kalmora::qt
