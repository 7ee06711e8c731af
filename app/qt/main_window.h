#pragma once
// The Qt main window: builds its widgets from the form table, implements the
// window operations the handlers use, and forwards every widget event to the
// matching TForm1 handler through one dispatcher.
#include "app/i18n.h"
#include "app/tform1.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_view.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMap>

#include <functional>
#include <memory>

class QLabel;
class QAction;
class QScrollArea;

namespace kalmora::qt {

class AboutBox;
class FormEdit;
class FormGrid;
class GeometryWindow;
class AirfoilWindow;
class RibWindow;
class MassWindow;
class ShapeWindow;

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
    AirfoilWindow* airfoilWindow();
    QAction* menuAction(const QString& name) const { return actions_.value(name); }
    // The form's own area (inside the scroll area that holds it).
    QWidget* clientArea() const { return central_; }
    // The key of "Rechnen" (menu and tooltip).
    static QKeySequence calculateKey();

    // "Sprache": shows every text of the windows in the language, also what the
    // handlers have written, and tells languageChosen (which remembers it).
    void switchLanguage(Language language);
    std::function<void(Language)> languageChosen;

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
    void commitPendingEdits() override;
    void setRadioChecked(RadioId id) override;
    void focusEdit(EditId id) override;
    void showAboutBox() override;
    void hideAboutBox() override;
    void showGeometryWindow() override;
    void hideGeometryWindow() override;
    bool geometryWindowShown() const override;
    void closeMainWindow() override;
    Canvas& geometryCanvas() override;
    void saveGeometryPicture(const std::string& path) override;
    void showAirfoilWindow(const AirfoilView& view) override;
    void hideAirfoilWindow() override;
    void showRibWindow() override;
    RibWindow* ribWindow();
    void showMassWindow() override;
    MassWindow* massWindow();
    void showShapeWindow() override;
    ShapeWindow* shapeWindow();
    void saveAirfoilPicture(const std::string& path) override;
    void showMessage(std::string_view text) override;
    void beep() override;

    FormEdit* edit(EditId id) const;
    QLabel* label(LabelId id) const;
    FormGrid* grid(GridId id) const;

  protected:
    // Closing by the title bar asks about unsaved changes as "Ende" does.
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildControls();
    // The caption names the open model file, as desktop programs do.
    void updateCaption();
    void buildMenu();
    void bindEvents();
    void retranslate();
    void checkLanguageAction();
    // `wanted`, made no larger than the screen's free area.
    QSize fittedSize(QSize wanted) const;
    void showCalculateKey();

    QScrollArea* scroll_ = nullptr;
    QWidget* central_ = nullptr;
    QMap<QString, QWidget*> widgets_;
    QMap<QString, QAction*> actions_;
    AboutBox* about_ = nullptr;
    GeometryWindow* geometry_ = nullptr;
    AirfoilWindow* airfoil_ = nullptr;
    RibWindow* ribs_ = nullptr;
    bool inRibWindow_ = false;
    MassWindow* masses_ = nullptr;
    bool inMassWindow_ = false;
    ShapeWindow* shapes_ = nullptr;
    bool inShapeWindow_ = false;
    std::unique_ptr<TForm1> form1_;
    bool closeConfirmed_ = false; // "Ende" has asked already
};

} // namespace kalmora::qt
