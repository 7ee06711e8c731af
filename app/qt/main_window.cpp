#include "app/qt/main_window.h"

#include "app/form_table.h"
#include "app/qt/painter_canvas.h"
#include "app/qt/safe_file.h"
#include "app/qt/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>

namespace kalmora::qt {

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QColor qc(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QFont fontFor(const WindowDesc& w, const ControlDesc& c) {
    QFont f(qs(w.fontName));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(c.fontPx > 0 ? c.fontPx : w.fontPx);
    f.setBold(c.bold);
    f.setUnderline(c.underline);
    return f;
}

// Creates the widgets of one window from the form table.
void buildWindow(WindowId id, QWidget* parent, QMap<QString, QWidget*>& out) {
    const WindowDesc& w = findWindow(id);
    for (const ControlDesc& c : controlTable()) {
        if (c.window != id) continue;
        QWidget* host = c.parent.empty() ? parent : out.value(qs(c.parent), parent);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::StaticText: {
            auto* l = new QLabel(qs(c.caption), host);
            if (c.color) {
                QPalette p = l->palette();
                p.setColor(QPalette::WindowText, qc(*c.color));
                l->setPalette(p);
            }
            if (c.width > 0) {
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            widget = l;
            break;
        }
        case ControlKind::Edit: {
            auto* e = new KEdit(qs(c.caption), host);
            if (c.color) {
                QPalette p = e->palette();
                p.setColor(QPalette::Base, qc(*c.color));
                e->setPalette(p);
            }
            widget = e;
            break;
        }
        case ControlKind::Grid: {
            auto* g = new KGrid(c.cols, c.rows, host);
            if (c.name == "StringGrid3") g->setFixedColumns(2);
            for (int col = 0; col < c.cols; ++col)
                g->setColumnWidth(col, defaultColumnWidth(c.name));
            const bool scroll = c.name == "StringGrid1";
            g->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            g->horizontalHeader()->setSectionsMovable(false);
            widget = g;
            break;
        }
        case ControlKind::Button:
            widget = new KButton(qs(c.caption), host);
            break;
        case ControlKind::RadioButton:
            widget = new QRadioButton(qs(c.caption), host);
            break;
        case ControlKind::Shape: {
            auto* f = new QFrame(host);
            f->setAutoFillBackground(true);
            QPalette p = f->palette();
            p.setColor(QPalette::Window, qc(c.color.value_or(kGrey)));
            f->setPalette(p);
            widget = f;
            break;
        }
        case ControlKind::PaintBox:
            widget = new PaintBox(c.width, c.height, host);
            break;
        case ControlKind::Panel: {
            auto* f = new QFrame(host);
            f->setFrameStyle(QFrame::Panel | QFrame::Raised);
            f->setLineWidth(2);
            widget = f;
            break;
        }
        case ControlKind::Image: {
            auto* l = new QLabel(host);
            l->setPixmap(QApplication::windowIcon().pixmap(c.width, c.height));
            l->setScaledContents(true);
            widget = l;
            break;
        }
        }
        widget->setObjectName(qs(c.name));
        widget->setFont(fontFor(w, c));
        if (c.width > 0 && c.height > 0) {
            widget->setGeometry(c.x, c.y, c.width, c.height);
        } else {
            widget->adjustSize();
            widget->move(c.x, c.y);
            if (c.width > 0) widget->resize(c.width, widget->height());
        }
        if (c.handCursor) widget->setCursor(Qt::PointingHandCursor);
        out.insert(qs(c.name), widget);
    }
}

} // namespace

void ImageCanvas::setFillColor(Rgb c) {
    fill_ = c;
    record_.setFillColor(c);
}

void ImageCanvas::setPenColor(Rgb c) {
    pen_ = c;
    record_.setPenColor(c);
}

void ImageCanvas::fillRect(int x1, int y1, int x2, int y2) {
    const QSize size = box_.image().size();
    if (x1 <= 1 && y1 <= 1 && x2 >= size.width() && y2 >= size.height()) {
        // A new picture: everything before is covered.
        record_.ops.clear();
        record_.setPenColor(pen_);
        record_.moveTo(x_, y_);
        record_.setFillColor(fill_);
    }
    record_.fillRect(x1, y1, x2, y2);
    QPainter p(&box_.image());
    PainterCanvas c(p);
    c.setFillColor(fill_);
    c.fillRect(x1, y1, x2, y2);
    box_.update();
}

void ImageCanvas::moveTo(int x, int y) {
    record_.moveTo(x, y);
    x_ = x;
    y_ = y;
}

void ImageCanvas::lineTo(int x, int y) {
    record_.lineTo(x, y);
    QPainter p(&box_.image());
    PainterCanvas c(p);
    c.setPenColor(pen_);
    c.moveTo(x_, y_);
    c.lineTo(x, y);
    x_ = x;
    y_ = y;
    box_.update();
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    const WindowDesc& w = findWindow(WindowId::AboutBox1);
    setObjectName(qs(w.name));
    setWindowTitle(qs(w.caption));
    setFixedSize(w.width, w.height);
    setModal(false);
    QMap<QString, QWidget*> widgets;
    buildWindow(WindowId::AboutBox1, this, widgets);
    okButton = qobject_cast<QPushButton*>(widgets.value(QStringLiteral("OKButton")));
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
}

GeometryWindow::GeometryWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    const WindowDesc& w = findWindow(WindowId::Form3);
    setObjectName(qs(w.name));
    setWindowTitle(qs(w.caption));
    resize(w.width, w.height);
    move(71, 62);
    QMap<QString, QWidget*> widgets;
    buildWindow(WindowId::Form3, this, widgets);
    paintBox = static_cast<PaintBox*>(widgets.value(QStringLiteral("PaintBox1")));
    closeButton = qobject_cast<QPushButton*>(widgets.value(QStringLiteral("Button1")));
    saveButton = qobject_cast<QPushButton*>(widgets.value(QStringLiteral("Button2")));
    canvas_ = std::make_unique<ImageCanvas>(*paintBox);
    connect(saveButton, &QPushButton::clicked, this, &GeometryWindow::savePictureAs);
}

GeometryWindow::~GeometryWindow() = default;

bool GeometryWindow::savePicture(const QString& path) const {
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return saveDrawingSvg(canvas_->picture(), paintBox->palette().color(QPalette::Window),
                              path);
    return saveDrawingPng(paintBox->image(), path);
}

void GeometryWindow::savePictureAs() {
    const QString png = QStringLiteral("PNG-Bild (*.png)");
    const QString svg = QStringLiteral("SVG-Grafik (*.svg)");
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Bild speichern"), QString(),
                                                png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!savePicture(path)) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kalmora"),
                        QString::fromStdString(notWrittenMessage(path)), QMessageBox::Ok, this);
        box.exec();
    }
}

MainWindow::MainWindow(Dialogs& dialogs, Printer& printer) {
    // The form's font is laid out for a narrow sans serif; where it is missing, a
    // metric-compatible one keeps the captions clear of their neighbours.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    const WindowDesc& w = findWindow(WindowId::Form1);
    setObjectName(qs(w.name));
    setWindowTitle(qs(w.caption));
    setWindowIcon(QIcon(QStringLiteral(":/kalmora.svg")));
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(windowIcon());
    resize(w.width, w.height);
    buildMenu();
    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("ClientArea"));
    central_->setAutoFillBackground(true);
    QPalette p = central_->palette();
    p.setColor(QPalette::Window, qc(w.background));
    central_->setPalette(p);
    central_->setContentsMargins(5, 5, 5, 5);
    setCentralWidget(central_);
    buildControls();

    form1_ = std::make_unique<TForm1>(*this, dialogs, printer);
    form1_->errorDisplay = [this](const std::string& text) { showMessage(text); };
    bindEvents();
    dispatch([this] { form1_->FormCreate(); });
}

MainWindow::~MainWindow() {
    // Destroying the widgets moves the focus and raises their events; no
    // handler may run once the window is going.
    for (QWidget* w : std::as_const(widgets_)) {
        w->disconnect(this);
        if (auto* e = qobject_cast<KEdit*>(w)) e->keyFilter = nullptr;
        if (auto* g = qobject_cast<KGrid*>(w)) g->keyFilter = nullptr;
    }
}

void MainWindow::dispatch(const std::function<void()>& handler) {
    form1_->handle(handler);
}

void MainWindow::buildControls() {
    buildWindow(WindowId::Form1, central_, widgets_);
    QWidget* prev = nullptr;
    for (std::string_view name : tabOrder()) {
        QWidget* wdg = widgets_.value(qs(name));
        if (prev && wdg) QWidget::setTabOrder(prev, wdg);
        if (wdg) prev = wdg;
    }
}

void MainWindow::buildMenu() {
    QMap<QString, QMenu*> menus;
    for (const MenuDesc& m : menuTable()) {
        const QString name = qs(m.name);
        if (m.parent.empty()) {
            // "Datei" opens a menu; "Info" and "Hilfe" are commands on the bar itself.
            const bool hasChildren =
                std::any_of(menuTable().begin(), menuTable().end(),
                            [&](const MenuDesc& x) { return x.parent == m.name; });
            if (hasChildren) {
                QMenu* menu = menuBar()->addMenu(qs(m.caption));
                menu->setObjectName(name);
                menus.insert(name, menu);
                actions_.insert(name, menu->menuAction());
            } else {
                QAction* a = menuBar()->addAction(qs(m.caption));
                a->setObjectName(name);
                actions_.insert(name, a);
            }
        } else {
            QMenu* menu = menus.value(qs(m.parent));
            QAction* a = m.caption.empty() ? menu->addSeparator() : menu->addAction(qs(m.caption));
            a->setObjectName(name);
            actions_.insert(name, a);
        }
    }
}

void MainWindow::bindEvents() {
    TForm1& f = *form1_;
    const auto on = [this](const QString& action, void (TForm1::*handler)()) {
        connect(actions_.value(action), &QAction::triggered, this,
                [this, handler] { dispatch([this, handler] { (form1_.get()->*handler)(); }); });
    };
    on(QStringLiteral("Neu1"), &TForm1::Neu1Click);
    on(QStringLiteral("ffnen1"), &TForm1::ffnen1Click);
    on(QStringLiteral("Speichern1"), &TForm1::Speichern1Click);
    on(QStringLiteral("Speichernunter1"), &TForm1::Speichernunter1Click);
    on(QStringLiteral("ErgebnisDrucken1"), &TForm1::ErgebnisDrucken1Click);
    on(QStringLiteral("AlsPDF1"), &TForm1::AlsPDF1Click);
    on(QStringLiteral("BauplanDrucken1"), &TForm1::BauplanDrucken1Click);
    on(QStringLiteral("BauplanPDF1"), &TForm1::BauplanPDF1Click);
    on(QStringLiteral("BauplanExportieren1"), &TForm1::BauplanExportieren1Click);
    on(QStringLiteral("N1"), &TForm1::N1Click);
    on(QStringLiteral("Ende2"), &TForm1::Ende2Click);
    on(QStringLiteral("Info1"), &TForm1::Info1Click);
    on(QStringLiteral("Hilfe1"), &TForm1::Hilfe1Click);

    const auto call = [this](void (TForm1::*handler)()) {
        return [this, handler] { dispatch([this, handler] { (form1_.get()->*handler)(); }); };
    };
    const auto button = [this](const char* name) {
        return static_cast<KButton*>(widgets_.value(QString::fromLatin1(name)));
    };
    connect(button("Button1"), &KButton::mousePressed, this, call(&TForm1::Button1MouseDown));
    connect(button("Button2"), &KButton::mousePressed, this, call(&TForm1::Button2MouseDown));
    connect(button("Button3"), &QPushButton::clicked, this, call(&TForm1::Button3Click));

    connect(edit(EditId::Edit1), &KEdit::mousePressed, this, call(&TForm1::Edit1MouseDown));
    connect(edit(EditId::Edit2), &KEdit::mousePressed, this, call(&TForm1::Edit2MouseDown));
    connect(edit(EditId::Edit3), &KEdit::mousePressed, this, call(&TForm1::Edit3MouseDown));
    connect(edit(EditId::Edit1), &KEdit::keyReleased, this, call(&TForm1::Edit1KeyUp));
    connect(edit(EditId::Edit2), &KEdit::keyReleased, this, call(&TForm1::Edit2KeyUp));
    connect(edit(EditId::Edit8), &KEdit::mousePressed, this, call(&TForm1::Edit8MouseDown));
    connect(edit(EditId::Edit9), &KEdit::mousePressed, this, call(&TForm1::Edit9MouseDown));
    connect(edit(EditId::Edit10), &KEdit::mousePressed, this, call(&TForm1::Edit10MouseDown));
    for (EditId id : {EditId::Edit8, EditId::Edit9, EditId::Edit10}) {
        connect(edit(id), &QLineEdit::textEdited, this,
                [this, id] { dispatch([this, id] { form1_->editChanged(id); }); });
    }

    const auto filter = [this](std::optional<char> (TForm1::*handler)(char)) {
        return [this, handler](char c) {
            std::optional<char> result;
            dispatch([&] { result = (form1_.get()->*handler)(c); });
            return result;
        };
    };
    for (EditId id : {EditId::Edit3, EditId::Edit5, EditId::Edit6, EditId::Edit11})
        edit(id)->keyFilter = filter(&TForm1::EditKeyPress);
    grid(GridId::StringGrid1)->keyFilter = filter(&TForm1::StringGrid1KeyPress);
    grid(GridId::StringGrid2)->keyFilter = filter(&TForm1::StringGrid2KeyPress);

    connect(grid(GridId::StringGrid1), &KGrid::focusLost, this, call(&TForm1::StringGrid1Exit));
    connect(grid(GridId::StringGrid2), &KGrid::focusLost, this, call(&TForm1::StringGrid2Exit));
    connect(grid(GridId::StringGrid3), &KGrid::focusLost, this, call(&TForm1::StringGrid3Exit));
    connect(grid(GridId::StringGrid4), &KGrid::focusLost, this, call(&TForm1::StringGrid4Exit));

    const auto radio = [this](const char* name) {
        return static_cast<QRadioButton*>(widgets_.value(QString::fromLatin1(name)));
    };
    connect(radio("RadioButton1"), &QRadioButton::clicked, this, call(&TForm1::Click1));
    connect(radio("RadioButton2"), &QRadioButton::clicked, this, call(&TForm1::Click2));
    connect(radio("RadioButton3"), &QRadioButton::clicked, this, call(&TForm1::Click3));

    (void)f;
}

KEdit* MainWindow::edit(EditId id) const {
    return static_cast<KEdit*>(widgets_.value(QStringLiteral("Edit%1").arg(index(id))));
}
QLabel* MainWindow::label(LabelId id) const {
    return static_cast<QLabel*>(widgets_.value(QStringLiteral("Label%1").arg(index(id))));
}
KGrid* MainWindow::grid(GridId id) const {
    return static_cast<KGrid*>(widgets_.value(QStringLiteral("StringGrid%1").arg(index(id))));
}

std::string MainWindow::text(EditId id) const {
    return edit(id)->text().toStdString();
}

void MainWindow::setText(EditId id, std::string_view text) {
    KEdit* e = edit(id);
    const QString t = qs(text);
    if (e->text() == t) return;
    e->setText(t);
    e->setCursorPosition(0); // a text set by a command shows from its start
    // The change event runs at once, inside the handler that set the text.
    form1_->editChanged(id);
}

std::string MainWindow::caption(LabelId id) const {
    return label(id)->text().toStdString();
}

void MainWindow::setCaption(LabelId id, std::string_view text) {
    QLabel* l = label(id);
    l->setText(qs(text));
    l->adjustSize();
}

namespace {

int checkedRow(const KGrid* g, int row) {
    if (row < 0 || row >= g->rowCount()) throw GridIndexError();
    return row;
}
int checkedColumn(const KGrid* g, int col) {
    if (col < 0 || col >= g->columnCount()) throw GridIndexError();
    return col;
}

} // namespace

std::string MainWindow::cell(GridId id, int col, int row) const {
    KGrid* g = grid(id);
    return g->item(checkedRow(g, row), checkedColumn(g, col))->text().toStdString();
}

void MainWindow::setCell(GridId id, int col, int row, std::string_view text) {
    KGrid* g = grid(id);
    g->item(checkedRow(g, row), checkedColumn(g, col))->setText(qs(text));
}

void MainWindow::setColumnWidth(GridId id, int col, int width) {
    KGrid* g = grid(id);
    g->setColumnWidth(checkedColumn(g, col), width);
}

void MainWindow::setRowHeight(GridId id, int row, int height) {
    KGrid* g = grid(id);
    checkedRow(g, row);
    if (height < 0) {
        g->setRowHidden(row, true);
    } else {
        g->setRowHidden(row, false);
        g->setRowHeight(row, height);
    }
}

int MainWindow::rowHeight(GridId id, int row) const {
    KGrid* g = grid(id);
    checkedRow(g, row);
    return g->isRowHidden(row) ? -1 : g->rowHeight(row);
}

void MainWindow::setGridHeight(GridId id, int height) {
    KGrid* g = grid(id);
    g->resize(g->width(), height);
}

int MainWindow::gridHeight(GridId id) const {
    return grid(id)->height();
}

void MainWindow::setSelection(GridId id, GridRect rect) {
    KGrid* g = grid(id);
    g->clearSelection();
    if (rect.left < 0 || rect.top < 0) {
        g->setCurrentItem(nullptr);
        return;
    }
    const int maxCol = g->columnCount() - 1, maxRow = g->rowCount() - 1;
    const int l = std::min(rect.left, rect.right),
              r = std::min(std::max(rect.left, rect.right), maxCol);
    const int t = std::min(rect.top, rect.bottom),
              b = std::min(std::max(rect.top, rect.bottom), maxRow);
    if (l > maxCol || t > maxRow) return;
    g->setRangeSelected(QTableWidgetSelectionRange(t, l, b, r), true);
}

GridRect MainWindow::selection(GridId id) const {
    const auto ranges = grid(id)->selectedRanges();
    if (ranges.isEmpty()) return kNoSelection;
    const auto& s = ranges.first();
    return GridRect{s.leftColumn(), s.topRow(), s.rightColumn(), s.bottomRow()};
}

void MainWindow::setCellEditing(GridId id, bool on) {
    grid(id)->setCellEditing(on);
}
bool MainWindow::cellEditing(GridId id) const {
    return grid(id)->cellEditing();
}

GridCell MainWindow::currentCell(GridId id) const {
    KGrid* g = grid(id);
    return GridCell{g->currentColumn(), g->currentRow()};
}

void MainWindow::setRadioChecked(RadioId id) {
    auto* r = static_cast<QRadioButton*>(
        widgets_.value(QStringLiteral("RadioButton%1").arg(static_cast<int>(id))));
    r->setChecked(true);
}

AboutBox* MainWindow::aboutBox() {
    if (!about_) {
        about_ = new AboutBox(this);
        connect(about_->okButton, &QPushButton::clicked, this,
                [this] { dispatch([this] { form1_->OKButtonClick(); }); });
    }
    return about_;
}

GeometryWindow* MainWindow::geometryWindow() {
    if (!geometry_) {
        geometry_ = new GeometryWindow(this);
        connect(geometry_->closeButton, &QPushButton::clicked, this,
                [this] { dispatch([this] { form1_->Form3Button1Click(); }); });
    }
    return geometry_;
}

void MainWindow::showAboutBox() {
    aboutBox()->show();
    about_->raise();
}
void MainWindow::hideAboutBox() {
    if (about_) about_->hide();
}
void MainWindow::showGeometryWindow() {
    geometryWindow()->show();
    geometry_->raise();
}
void MainWindow::hideGeometryWindow() {
    if (geometry_) geometry_->hide();
}
void MainWindow::closeMainWindow() {
    close();
}

void MainWindow::showMessage(std::string_view text) {
    if (messageSink) {
        messageSink(qs(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kalmora"), qs(text), QMessageBox::Ok,
                    this);
    box.exec();
}

void MainWindow::beep() {
    QApplication::beep();
}

} // namespace kalmora::qt
