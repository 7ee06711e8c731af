#pragma once
// The model-geometry window: the planform drawing and its two buttons.
#include "app/qt/anchored_layout.h"
#include "output/planform_drawing.h"
#include "platform/file_access.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

class QPushButton;

namespace kalmora::qt {

class ImageCanvas;
class PaintBox;

class GeometryWindow : public QWidget {
    Q_OBJECT
  public:
    explicit GeometryWindow(QWidget* parent);
    ~GeometryWindow() override;
    PaintBox* paintBox = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* saveButton = nullptr;
    ImageCanvas& canvas() { return *canvas_; }
    // Writes the picture as SVG (a name ending in .svg) or else as PNG, under
    // the name's bytes, with `pictureNote` below it; raises a FileError naming
    // the cause when it cannot.
    void savePicture(const std::string& pathBytes, FileSystem& fs = SystemFileSystem()) const;
    // The model's name and the scale the saved picture carries.
    PlanformPictureNote pictureNote;
    // Shows the window's texts in the current language.
    void retranslate();
    QMap<QString, QWidget*> widgets;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    // Escape closes the window as "Schließen" does.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    std::unique_ptr<ImageCanvas> canvas_;
    AnchoredLayout layout_;
};

} // namespace kalmora::qt
