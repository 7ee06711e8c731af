#pragma once
// What the handlers may do to the windows. Implemented by the Qt main window and
// by the in-memory form used in tests and in the command-line modes.
#include "calc/errors.h"
#include "platform/controls.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kalmora {

class Canvas;
struct AirfoilView;

// Receives the change events that the form raises when an edit's text changes.
class EditChangeSink {
  public:
    virtual ~EditChangeSink() = default;
    virtual void editChanged(EditId id) = 0;
    // A grid cell's text changed (typed by the user or set by a handler).
    virtual void cellChanged(GridId, int /*col*/, int /*row*/) {}
    // A key typed into a cell's open editor: `text` is what it shows, not yet
    // the cell's (Enter, Tab or another cell confirms it).
    virtual void cellEditorTyped(GridId, int /*col*/, int /*row*/, std::string_view /*text*/) {}
};

class GridIndexError : public KalmoraError {
  public:
    GridIndexError() : KalmoraError("Zelle außerhalb der Tabelle") {}
};

class FormView {
  public:
    virtual ~FormView() = default;

    // Edits. Setting a text that differs from the current one raises the edit's
    // change event synchronously, before setText returns.
    virtual std::string text(EditId id) const = 0;
    virtual void setText(EditId id, std::string_view text) = 0;

    // Labels.
    virtual std::string caption(LabelId id) const = 0;
    virtual void setCaption(LabelId id, std::string_view text) = 0;

    // Grids; cells addressed as (column, row), row 0 and column 0 the headings.
    // A cell, row or column outside the grid is a fault of the caller, never of
    // the user's input: every front end raises GridIndexError for it (reading
    // and writing alike), so a wrong index fails the tests on the in-memory form
    // exactly as it would in the window instead of vanishing on one of them.
    virtual std::string cell(GridId id, int col, int row) const = 0;
    virtual void setCell(GridId id, int col, int row, std::string_view text) = 0;
    virtual void setColumnWidth(GridId id, int col, int width) = 0;
    // Height 20 shows a row, -1 hides it.
    virtual void setRowHeight(GridId id, int row, int height) = 0;
    virtual int rowHeight(GridId id, int row) const = 0;
    virtual void setGridHeight(GridId id, int height) = 0;
    virtual int gridHeight(GridId id) const = 0;
    virtual void setSelection(GridId id, GridRect rect) = 0;
    virtual GridRect selection(GridId id) const = 0;
    virtual void setCellEditing(GridId id, bool on) = 0;
    virtual bool cellEditing(GridId id) const = 0;
    virtual GridCell currentCell(GridId id) const = 0;
    // A text typed into a cell's editor and not yet confirmed (Tab, Enter,
    // another cell) goes into its cell, as confirming it would, in this window
    // and its secondary ones. Commands that take the whole model (saving,
    // closing, "Neu", "Öffnen", "Rechnen") call it first.
    virtual void commitPendingEdits() = 0;

    virtual void setRadioChecked(RadioId id) = 0;
    // Gives the keyboard focus to the edit (its text selected).
    virtual void focusEdit(EditId id) = 0;

    // Windows.
    virtual void showAboutBox() = 0;
    virtual void hideAboutBox() = 0;
    virtual void showGeometryWindow() = 0;
    virtual void hideGeometryWindow() = 0;
    // Whether the model-geometry window is open (its drawing follows the inputs then).
    virtual bool geometryWindowShown() const = 0;
    virtual void closeMainWindow() = 0;
    // The drawing surface of the model-geometry window (735 x 689 pixels).
    virtual Canvas& geometryCanvas() = 0;
    // Writes the picture shown there into a file, SVG for a name ending in
    // ".svg", PNG otherwise; raises a FileError when it cannot be written.
    virtual void saveGeometryPicture(const std::string& path) = 0;
    // The airfoil window ("Profil"): shows it with this content, or hides it.
    virtual void showAirfoilWindow(const AirfoilView& view) = 0;
    virtual void hideAirfoilWindow() = 0;
    // The window "Rippen": shown (it reads the build data and the ribs from TForm1).
    virtual void showRibWindow() = 0;
    // The window "Massen": shown (it reads the masses and the results from TForm1).
    virtual void showMassWindow() = 0;
    // The window "V-Leitwerk und V-Form": shown (it reads the inputs out of the
    // wing's plane from TForm1).
    virtual void showShapeWindow() = 0;
    // Writes the section's picture shown there, as saveGeometryPicture does.
    virtual void saveAirfoilPicture(const std::string& path) = 0;

    // Modal message box, caption "Kalmora", one OK button.
    virtual void showMessage(std::string_view text) = 0;
    // The system's default alert sound.
    virtual void beep() = 0;
};

} // namespace kalmora
