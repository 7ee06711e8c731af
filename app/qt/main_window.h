#pragma once
// The Qt main window: builds its widgets from the form table, implements the
// window operations the handlers use, and forwards every widget event to the
// matching TForm1 handler through one dispatcher.
#include "app/tform1.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_view.h"
#include "platform/recording.h"

#include <QDialog>
#include <QMainWindow>
#include <QMap>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QRadioButton;
class QAction;

namespace kalmora::qt {

class KEdit;
class KGrid;
class KButton;
class PaintBox;

// Canvas drawing into the image of the model-geometry window. It also keeps the
// commands of the picture since its last full background fill, so the window
// can write the same picture as SVG.
class ImageCanvas : public Canvas {
  public:
    explicit ImageCanvas(PaintBox& box) : box_(box) {}
    void setFillColor(Rgb c) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setPenColor(Rgb c) override;
    void setPenSolid() override { record_.setPenSolid(); }
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    const std::vector<CanvasOp>& picture() const { return record_.ops; }

  private:
    PaintBox& box_;
    RecordingCanvas record_;
    Rgb fill_{}, pen_{};
    int x_ = 0, y_ = 0;
};

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent);
    QPushButton* okButton = nullptr;
};

class GeometryWindow : public QWidget {
    Q_OBJECT
  public:
    explicit GeometryWindow(QWidget* parent);
    ~GeometryWindow() override;
    PaintBox* paintBox = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* saveButton = nullptr;
    ImageCanvas& canvas() { return *canvas_; }
    // Writes the picture as SVG (a name ending in .svg) or else as PNG; false
    // when the file cannot be written.
    bool savePicture(const QString& path) const;
    // "Bild speichern…": asks for the file, then saves.
    void savePictureAs();

  private:
    std::unique_ptr<ImageCanvas> canvas_;
};

class MainWindow : public QMainWindow, public FormView {
    Q_OBJECT
  public:
    MainWindow(Dialogs& dialogs, Printer& printer);
    ~MainWindow() override;

    TForm1& form1() { return *form1_; }
    // Runs a handler through TForm1's dispatcher (errors to the message box).
    void dispatch(const std::function<void()>& handler);

    // Messages go to a modal box unless a sink is set (the widget tests set one).
    std::function<void(const QString&)> messageSink;

    // The two hidden windows are made when first needed: nothing of them is seen
    // at start, and the main window maps sooner without them.
    AboutBox* aboutBox();
    GeometryWindow* geometryWindow();
    QAction* menuAction(const QString& name) const { return actions_.value(name); }

    // FormView
    std::string text(EditId id) const override;
    void setText(EditId id, std::string_view text) override;
    std::string caption(LabelId id) const override;
    void setCaption(LabelId id, std::string_view text) override;
    std::string cell(GridId id, int col, int row) const override;
    void setCell(GridId id, int col, int row, std::string_view text) override;
    void setColumnWidth(GridId id, int col, int width) override;
    void setRowHeight(GridId id, int row, int height) override;
    int rowHeight(GridId id, int row) const override;
    void setGridHeight(GridId id, int height) override;
    int gridHeight(GridId id) const override;
    void setSelection(GridId id, GridRect rect) override;
    GridRect selection(GridId id) const override;
    void setCellEditing(GridId id, bool on) override;
    bool cellEditing(GridId id) const override;
    GridCell currentCell(GridId id) const override;
    void setRadioChecked(RadioId id) override;
    void showAboutBox() override;
    void hideAboutBox() override;
    void showGeometryWindow() override;
    void hideGeometryWindow() override;
    void closeMainWindow() override;
    Canvas& geometryCanvas() override { return geometryWindow()->canvas(); }
    void showMessage(std::string_view text) override;
    void beep() override;

    KEdit* edit(EditId id) const;
    QLabel* label(LabelId id) const;
    KGrid* grid(GridId id) const;

  private:
    void buildControls();
    void buildMenu();
    void bindEvents();

    QWidget* central_ = nullptr;
    QMap<QString, QWidget*> widgets_;
    QMap<QString, QAction*> actions_;
    AboutBox* about_ = nullptr;
    GeometryWindow* geometry_ = nullptr;
    std::unique_ptr<TForm1> form1_;
};

} // namespace kalmora::qt
