/*
 * Shows one AirfoilView: the recorded drawing, the value labels, the hint and the state of the
 * buttons that depend on it. showView takes in new content and keeps a copy in view_, from which
 * the on-screen drawing, the SVG file and a change of language are served later. It also renders a
 * pixel image into the paint box, and that image is what a PNG is saved from. One paint routine
 * serves all these outputs, with a different line offset and exactness.
 */
#include "app/qt/airfoil_window.h"

#include "app/form_table.h"
#include "app/qt/language.h"
#include "app/qt/main_window.h"
#include "app/qt/paint_box.h"
#include "app/qt/painter_canvas.h"
#include "app/qt/safe_file.h"
#include "app/qt/window_builder.h"
#include "calc/errors.h"
#include "output/airfoil_drawing.h"
#include "output/output_files.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPushButton>

namespace kalmora::qt {

namespace {

// `exact`: the curves at their exact places (SVG, a scaled view), not on pixels.
void paint(QPainter& p, const RecordingCanvas& drawing, double lineOffset, bool exact = false) {
    p.setRenderHint(QPainter::Antialiasing, exact);
    // The clip is in the drawing's own coordinates, so a curve running past the frame is cut at
    // the same place whatever the scale.
    p.setClipRect(0, 0, kAirfoilDrawingWidth, kAirfoilDrawingHeight);
    PainterCanvas canvas(p, lineOffset, exact);
    replay(drawing.ops, canvas);
    QFont font(QStringLiteral("MS Sans Serif"));
    // A pixel size, not a point size, keeps the texts in proportion to the drawing whatever the
    // resolution of the device.
    font.setPixelSize(12);
    p.setFont(font);
    for (const CanvasText& t : drawing.texts) {
        p.setPen(QColor(t.color.r, t.color.g, t.color.b));
        p.drawText(QRect(t.x, t.y, kAirfoilDrawingWidth, 20), Qt::AlignLeft | Qt::AlignTop,
                   trq(t.text));
    }
}

} // namespace

QImage renderAirfoilPicture(const RecordingCanvas& drawing) {
    QImage image(kAirfoilDrawingWidth, kAirfoilDrawingHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paint(p, drawing, 0);
    return image;
}

void saveAirfoilSvg(const RecordingCanvas& drawing, const std::string& pathBytes, FileSystem& fs) {
    // Drawn in memory first, then written whole: a failed write never passes
    // for success and never costs the file that was there.
    const QByteArray content = svgContent(
        QSize(kAirfoilDrawingWidth, kAirfoilDrawingHeight), trq("Profil"), [&](QPainter& p) {
            p.fillRect(QRect(0, 0, kAirfoilDrawingWidth, kAirfoilDrawingHeight), Qt::white);
            paint(p, drawing, 0.5, true);
        });
    if (content.isEmpty()) throw notMadeError(pathBytes);
    writeOutput(pathBytes, content, fs);
}

// A tool window of the main window: it stays in front of it, also when a
// dialog it opened gives the focus back to the main window.
AirfoilWindow::AirfoilWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      layout_(QSize(findWindow(WindowId::Form4).width, findWindow(WindowId::Form4).height)) {
    const WindowDesc& w = findWindow(WindowId::Form4);
    setObjectName(qs(w.name));
    resize(w.width, w.height);
    buildWindow(WindowId::Form4, this, widgets);
    using namespace airfoil_window_control;
    const auto label = [&](std::string_view name) {
        return qobject_cast<QLabel*>(widgets.value(qs(name)));
    };
    const auto button = [&](std::string_view name) {
        return qobject_cast<QPushButton*>(widgets.value(qs(name)));
    };
    // This cast is unchecked: the form table must create a PaintBox under this name. The label and
    // button lookups give null for a widget of another type.
    paintBox = static_cast<PaintBox*>(widgets.value(qs(kDrawing)));
    quickA0_ = label(kQuickA0);
    exactA0_ = label(kExactA0);
    quickCm0_ = label(kQuickCm0);
    exactCm0_ = label(kExactCm0);
    hintLabel = label(kHint);
    applyButton = button(kApplyExact);
    saveButton = button(kSavePicture);
    closeButton = button(kClose);
    loadButton = button(kOpenFile);
    // Any size: the section follows it, to scale; the table and the buttons
    // stay below it.
    layout_.drawing(paintBox);
    // below records the geometry a widget has at the moment of the call, so these calls must come
    // before the layout is first applied; otherwise shifted positions would be taken for the
    // design.
    for (std::string_view name :
         {std::string_view("Label1"), std::string_view("Label2"), std::string_view("Label3"),
          kQuickA0, kExactA0, std::string_view("Label6"), kQuickCm0, kExactCm0, kApplyExact,
          kOpenFile})
        layout_.below(widgets.value(qs(name)));
    layout_.below(hintLabel, AnchoredLayout::Side::Stretch);
    layout_.below(saveButton, AnchoredLayout::Side::Right);
    layout_.below(closeButton, AnchoredLayout::Side::Right);
    // The lambda reads view_ at each repaint, so showView only has to replace view_ and call
    // update.
    paintBox->drawPicture = [this](QPainter& p) {
        p.fillRect(QRect(0, 0, kAirfoilDrawingWidth, kAirfoilDrawingHeight), Qt::white);
        paint(p, view_.drawing, 0.5, true);
    };
    setMinimumSize(640, 320);
    // Qt holds a resize to the minimum size, so the 640 x 320 above wins even where fittedToScreen
    // returns less, which can go down to 320 x 240.
    resize(fittedToScreen(this, size()));
    showView(AirfoilView{});
}

void AirfoilWindow::resizeEvent(QResizeEvent*) {
    layout_.apply(size());
}

void AirfoilWindow::showView(const AirfoilView& view) {
    // retranslate passes view_ itself, so this can be a self-assignment.
    view_ = view;
    const QString title = trq(findWindow(WindowId::Form4).caption);
    setWindowTitle(view.fileName.empty() ? title
                                         : title + QStringLiteral(" \u2013 ") + qs(view.fileName));
    quickA0_->setText(qs(view.quickA0));
    exactA0_->setText(qs(view.exactA0));
    quickCm0_->setText(qs(view.quickCm0));
    exactCm0_->setText(qs(view.exactCm0));
    hintLabel->setText(trq(view.hint));
    // Red (the table's colour) for a warning only; a confirmation reads plain.
    QPalette hint = hintLabel->palette();
    // The plain colour is set explicitly from the window's palette, because the label would
    // otherwise stay red after an earlier warning.
    hint.setColor(QPalette::WindowText,
                  view.hintIsWarning ? qc(kMarkRed) : palette().color(QPalette::WindowText));
    hintLabel->setPalette(hint);
    applyButton->setEnabled(view.canApply);
    saveButton->setEnabled(!view.drawing.ops.empty());
    // Without a recorded drawing a white image takes the place of the last section's picture,
    // which would otherwise remain as the PNG source.
    paintBox->image() = view.drawing.ops.empty() ? [&] {
        QImage blank(kAirfoilDrawingWidth, kAirfoilDrawingHeight, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }()
                                                 : renderAirfoilPicture(view.drawing);
    paintBox->update();
}

// The SVG is replayed from view_, while the PNG takes the pixels rendered by the last showView.
// Its size is therefore the fixed drawing size, however large the window is.
void AirfoilWindow::savePicture(const std::string& pathBytes, FileSystem& fs) const {
    if (FileEnding(pathBytes) == "svg")
        saveAirfoilSvg(view_.drawing, pathBytes, fs);
    else
        saveDrawingPng(paintBox->image(), pathBytes, fs);
}

void AirfoilWindow::retranslate() {
    retranslateWidgets(WindowId::Form4, widgets);
    // Translated texts are part of the rendered image's pixels, so the image has to be made anew,
    // not just the labels.
    showView(view_); // the title, the hint and the picture's texts
}

void AirfoilWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Going through click runs whatever is connected to the button; hiding the window here
        // would bypass it.
        closeButton->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kalmora::qt
