#pragma once
// Thin widget subclasses that report the events the handlers need (mouse press
// with any button, key release, typed characters, focus lost). They change no
// data themselves: every event goes to the main window's dispatcher.
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <optional>

namespace kalmora::qt {

// Decides what a typed character becomes: the character to insert, or nothing.
using KeyFilter = std::function<std::optional<char>(char)>;

class KEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;
    KeyFilter keyFilter;

  signals:
    void mousePressed();
    void keyReleased();

  protected:
    // Every way text gets in (typing, pasting by key, context menu or middle
    // button, dropping, an input method) goes through the key filter.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void pasteFiltered(const QString& text);
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
};

class KGrid : public QTableWidget {
    Q_OBJECT
  public:
    KGrid(int cols, int rows, QWidget* parent);
    ~KGrid() override;
    KeyFilter keyFilter;
    // Cell editing on or off (the root rib's span cell switches it off).
    void setCellEditing(bool on);
    bool cellEditing() const { return editing_; }
    // Whether the cell (col, row) is one of the fixed heading cells.
    bool isFixed(int col, int row) const { return row < 1 || col < fixedCols_; }
    void setFixedColumns(int n);

  signals:
    void focusLost();

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    friend class GridDelegate;
    // What a character typed (or pasted, dropped) into the cell editor becomes.
    std::optional<char> editorKey(char c);
    bool editing_ = true;
    int fixedCols_ = 1;
};

class KButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;
  signals:
    void mousePressed();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// The drawing area of the model-geometry window. It keeps its picture in an
// image, so it survives being covered, minimised or resized.
class PaintBox : public QWidget {
    Q_OBJECT
  public:
    PaintBox(int width, int height, QWidget* parent);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QImage image_;
};

} // namespace kalmora::qt
