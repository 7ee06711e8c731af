/*
 * Shows the recorded drawing in a resizable window and saves it as a picture. The constructor
 * builds the widgets from the Form3 description, looks some up by name and registers them with the
 * layout, which resizeEvent applies to each new size. The drawing stays in canvas_ as operations,
 * which painting replays and the SVG output writes out.
 */
#include "app/qt/geometry_window.h"

#include "app/form_table.h"
#include "app/qt/image_canvas.h"
#include "app/qt/language.h"
#include "app/qt/paint_box.h"
#include "app/qt/painter_canvas.h"
#include "app/qt/window_builder.h"
#include "output/output_files.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace kalmora::qt {

GeometryWindow::GeometryWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      layout_(QSize(findWindow(WindowId::Form3).width, findWindow(WindowId::Form3).height)) {
    const WindowDesc& w = findWindow(WindowId::Form3);
    setObjectName(qs(w.name));
    resize(w.width, w.height);
    move(71, 62);
    // Fills `widgets`, so it has to run before retranslate() and the lookups by name.
    buildWindow(WindowId::Form3, this, widgets);
    retranslate();
    paintBox = static_cast<PaintBox*>(widgets.value(qs(geometry_window_control::kDrawing)));
    closeButton = qobject_cast<QPushButton*>(widgets.value(qs(geometry_window_control::kClose)));
    saveButton =
        qobject_cast<QPushButton*>(widgets.value(qs(geometry_window_control::kSavePicture)));
    canvas_ = std::make_unique<ImageCanvas>(*paintBox);
    // Any size: the drawing follows it, to scale.
    layout_.drawing(paintBox);
    layout_.below(closeButton, AnchoredLayout::Side::Centre);
    layout_.below(saveButton, AnchoredLayout::Side::Right);
    // The operations are read when the box paints, not now, so a later drawing in canvas_ needs no
    // new callback.
    paintBox->drawPicture = [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        PainterCanvas c(p, 0.5);
        replay(canvas_->picture(), c);
    };
    setMinimumSize(400, 300);
    resize(fittedToScreen(this, size()));
}

void GeometryWindow::resizeEvent(QResizeEvent*) {
    layout_.apply(size());
}

// Defined here because destroying canvas_ needs ImageCanvas as a complete type.
GeometryWindow::~GeometryWindow() = default;

void GeometryWindow::retranslate() {
    setWindowTitle(trq(findWindow(WindowId::Form3).caption));
    retranslateWidgets(WindowId::Form3, widgets);
}

void GeometryWindow::savePicture(const std::string& pathBytes, FileSystem& fs) const {
    // Every ending other than svg takes the PNG branch, which saves the box's image instead of the
    // operations.
    if (FileEnding(pathBytes) == "svg")
        saveDrawingSvg(canvas_->picture(), paintBox->palette().color(QPalette::Window), pathBytes,
                       fs, &pictureNote);
    else
        saveDrawingPng(
            withNote(paintBox->image(), pictureNote, paintBox->palette().color(QPalette::Window)),
            pathBytes, fs);
}

void GeometryWindow::keyPressEvent(QKeyEvent* e) {
    // With a modifier held, Escape goes to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        closeButton->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kalmora::qt
