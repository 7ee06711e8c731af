#pragma once
// The airfoil window ("Profil"): shows what the handlers put into an AirfoilView
// (the section's picture, the table of quick and exact values, the hint) and
// saves the picture as PNG or SVG. Its buttons go to TForm1 through the main
// window's dispatcher.
#include "app/qt/anchored_layout.h"
#include "platform/airfoil_view.h"
#include "platform/file_access.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace kalmora::qt {

class PaintBox;

// The recorded picture of an airfoil view, lines and texts, drawn onto an image
// or an SVG file of kAirfoilDrawingWidth x kAirfoilDrawingHeight.
QImage renderAirfoilPicture(const RecordingCanvas& drawing);
void saveAirfoilSvg(const RecordingCanvas& drawing, const std::string& pathBytes,
                    FileSystem& fs = SystemFileSystem());

class AirfoilWindow : public QWidget {
    Q_OBJECT
  public:
    explicit AirfoilWindow(QWidget* parent);
    void showView(const AirfoilView& view);
    const AirfoilView& view() const { return view_; }
    // Writes the picture as SVG (a name ending in .svg) or else as PNG, under
    // the name's bytes; raises a FileError naming the cause when it cannot.
    void savePicture(const std::string& pathBytes, FileSystem& fs = SystemFileSystem()) const;
    // Shows the window's texts in the current language.
    void retranslate();
    QMap<QString, QWidget*> widgets;

    PaintBox* paintBox = nullptr;
    QLabel* hintLabel = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* loadButton = nullptr;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    // Escape closes the window as "Schließen" does.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    AnchoredLayout layout_;
    QLabel* quickA0_ = nullptr;
    QLabel* exactA0_ = nullptr;
    QLabel* quickCm0_ = nullptr;
    QLabel* exactCm0_ = nullptr;
    AirfoilView view_;
};

} // namespace kalmora::qt
