#pragma once
// The About box ("Info"), built from the form table.
#include <QDialog>
#include <QMap>
#include <QString>

class QPushButton;

namespace kalmora::qt {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent);
    QPushButton* okButton = nullptr;
    // Shows the window's texts in the current language.
    void retranslate();
    QMap<QString, QWidget*> widgets;
};

} // namespace kalmora::qt
