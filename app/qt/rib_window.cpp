/*
 * Ties the widgets of the rib window to a RibEditor and shows the ribs that TForm1 makes. A change
 * by the user goes from the widget's signal to the editor; edited() then commits the build data to
 * TForm1 through dispatch_, and showRibs() fetches the view anew for list, error line and preview.
 * reload() goes the other way, from TForm1 through the editor into the widgets. Both ways share
 * filling_: while it is set, signals set off by the code's own writes are not taken for typing.
 * Code that writes into the bound tables must therefore set it first.
 */
#include "app/qt/rib_window.h"

#include "app/qt/cell_table.h"
#include "app/qt/language.h"
#include "app/qt/qt_platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalmora::qt {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A number field of the build data: its text is read by the editor's field (a
// typed comma is a decimal point, as in the cells and the main window's
// fields; the C locale would take it for a thousands separator and read "2,5"
// as 25).
class DecimalBox : public QDoubleSpinBox {
  public:
    explicit DecimalBox(NumberRule rule) : rule_(rule) {}
    QValidator::State validate(QString& text, int& pos) const override {
        // Changes the caller's text itself, so the field shows the point as soon as the comma is
        // typed. "2,5" becomes "2.5" at the same length, so pos still fits.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(text, pos);
    }
    double valueFromText(const QString& text) const override {
        QString t = text;
        t.remove(prefix()).remove(suffix());
        // Text the rule cannot read gives the value the box already has, so a half-typed number
        // does not jump to 0.
        return rule_.read(t.trimmed().toStdString()).value_or(value());
    }

  private:
    NumberRule rule_;
};

// The German captions of a table's columns (and any after them).
std::vector<std::string> captionsOf(const EditorTable& table,
                                    std::initializer_list<const char*> more = {}) {
    std::vector<std::string> german;
    for (const FieldKind& c : table.columns()) german.push_back(c.label);
    german.insert(german.end(), more.begin(), more.end());
    return german;
}

// kSparSideNames and kSparSides have to run in the same order: the position of a side in the one
// is the index of its entry in the box. showSparRow() turns the index back into a side the same
// way.
QComboBox* sideBox(ribs::SparSide side) {
    auto* box = new QComboBox;
    for (const char* n : kSparSideNames) box->addItem(trq(n));
    box->setCurrentIndex(static_cast<int>(std::find(kSparSides.begin(), kSparSides.end(), side) -
                                          kSparSides.begin()));
    return box;
}

} // namespace

RibPreview::RibPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ribPreview"));
    setMinimumSize(200, 80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without this the white set below would not show, since a child widget otherwise lets its
    // parent's background through.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void RibPreview::showRib(std::optional<ribs::Rib> rib) {
    rib_ = std::move(rib);
    // Only asks for a repaint; several calls before the next paint event are drawn once, with the
    // last rib.
    update();
}

void RibPreview::paintEvent(QPaintEvent*) {
    if (!rib_ || rib_->outline.empty()) return;
    // The bounds start from the first point and not from 0, so an outline far from the origin is
    // still measured by its own extent.
    double x0 = rib_->outline[0].x, x1 = x0, y0 = rib_->outline[0].y, y1 = y0;
    for (const ribs::Point& p : rib_->outline) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The rib as large as the widget allows, its proportions kept, y upwards.
    const double margin = 10;
    // The tighter direction decides. A rib of 200 x 20 in a widget of 420 x 220 gives min(400 /
    // 200, 200 / 20) = 2 pixels per unit. The 1e-9 keeps an outline without width or height from
    // dividing by zero.
    const double scale = std::min((width() - 2 * margin) / std::max(x1 - x0, 1e-9),
                                  (height() - 2 * margin) / std::max(y1 - y0, 1e-9));
    // Centres the rib: ox is its left edge and oy its lower edge in the widget. With the numbers
    // above ox = (420 - 400) / 2 = 10 and oy = (220 + 40) / 2 = 130, so the highest point lands at
    // 130 - 40 = 90.
    const double ox = (width() - scale * (x1 - x0)) / 2, oy = (height() + scale * (y1 - y0)) / 2;
    const auto at = [&](const ribs::Point& p) {
        return QPointF(ox + (p.x - x0) * scale, oy - (p.y - y0) * scale);
    };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 1.2));
    for (const ribs::Polyline* line : {&rib_->outline}) {
        QPolygonF poly;
        for (const ribs::Point& p : *line) poly << at(p);
        painter.drawPolygon(poly);
    }
    // The holes go through the same mapping as the outline but do not count for the bounds, so
    // they cannot change the scale.
    for (const ribs::Polyline& hole : rib_->holes) {
        QPolygonF poly;
        for (const ribs::Point& p : hole) poly << at(p);
        painter.drawPolygon(poly);
    }
    // Drawn last, so the label stays readable where the outline reaches the corner.
    painter.setPen(Qt::blue);
    painter.drawText(QRectF(0, 0, width(), height()).adjusted(4, 4, -4, -4),
                     Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(rib_->label) +
                         QStringLiteral("  %1 mm").arg(rib_->chord, 0, 'f', 1));
}

// A tool window of the main window: it stays in front of it, also when a save
// dialog gives the focus back to the main window.
RibWindow::RibWindow(QWidget* parent, TForm1& form1, Dispatch dispatch)
    : QWidget(parent, Qt::Tool), form1_(form1), dispatch_(std::move(dispatch)) {
    setObjectName(QStringLiteral("Rippen"));
    resize(1000, 640);

    // Widgets made here without a parent get one when a layout, tab or splitter takes them in, and
    // the window then deletes them with itself.
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("ribTabs"));
    auto* common = new QWidget;
    auto* form = new QFormLayout(common);
    // The label stays empty here; captions_ keeps its German text, from which retranslate() sets
    // the text in the present language.
    const auto row = [&](const std::string& german, QWidget* field) {
        auto* label = new QLabel;
        captions_.emplace_back(label, german);
        form->addRow(label, field);
    };
    // The key must be one the editor knows, since the result of field() is used without a test.
    const auto numberRow = [&](const std::string& key) {
        row(editor_.field(key)->kind.label, number(key));
    };
    for (const char* key :
         {"ribThickness", "minTrailingEdge", "twistAxis", "jigTabs.height", "jigTabs.width"})
        numberRow(key);
    pairs_ = new QCheckBox;
    pairs_->setObjectName(QStringLiteral("pairs"));
    captions_.emplace_back(pairs_, "Jede Rippe zweimal (rechts und links)");
    form->addRow(pairs_);
    normalisedCores_ = new QCheckBox;
    normalisedCores_->setObjectName(QStringLiteral("normalisedCores"));
    captions_.emplace_back(normalisedCores_, "Kernschnitte auf Profiltiefe 1");
    form->addRow(normalisedCores_);
    sheet_ = new QLineEdit;
    sheet_->setObjectName(QStringLiteral("sheet"));
    sheet_->setPlaceholderText(QStringLiteral("A4"));
    row("Blatt (A4, A3, BxH in mm)", sheet_);
    dxf_ = new QComboBox;
    dxf_->setObjectName(QStringLiteral("dxfVersion"));
    // The order counts: the handler below and fill() both take index 1 for R12 and index 0 for
    // R2000.
    dxf_->addItems({QStringLiteral("R2000"), QStringLiteral("R12")});
    row("DXF-Version", dxf_);
    // The tabs get their captions in retranslate(), which finds them by position: common first,
    // then wing, then tail.
    tabs->addTab(common, QString());
    tabs->addTab(surfacePage(true), QString());
    tabs->addTab(surfacePage(false), QString());

    errorLabel = new QLabel;
    errorLabel->setObjectName(QStringLiteral("ribError"));
    errorLabel->setWordWrap(true);
    errorLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    ribList =
        CaptionedTable(QStringLiteral("ribList"), {kRibListColumns.begin(), kRibListColumns.end()});
    ribList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ribList->setSelectionMode(QAbstractItemView::SingleSelection);
    ribList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview = new RibPreview(this);
    saveRibsButton = new QPushButton;
    saveRibsButton->setObjectName(QStringLiteral("saveRibs"));
    saveCoresButton = new QPushButton;
    saveCoresButton->setObjectName(QStringLiteral("saveCores"));
    closeButton = new QPushButton;
    closeButton->setObjectName(QStringLiteral("close"));
    captions_.emplace_back(saveRibsButton, "Rippen speichern…");
    captions_.emplace_back(saveCoresButton, "Kernschnitte speichern…");
    captions_.emplace_back(closeButton, "Schließen");

    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(ribList);
    right->addWidget(preview);
    right->setStretchFactor(1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveRibsButton);
    buttons->addWidget(saveCoresButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* rightBox = new QWidget;
    auto* rightLayout = new QVBoxLayout(rightBox);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(errorLabel);
    rightLayout->addWidget(right, 1);
    rightLayout->addLayout(buttons);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(tabs);
    split->addWidget(rightBox);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);

    // toggled also comes when fill() sets the box, hence the test of filling_.
    connect(pairs_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        editor_.setPairs(on);
        edited();
    });
    connect(normalisedCores_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        editor_.setNormalisedCores(on);
        edited();
    });
    // textEdited comes for typing only, not for setText(), so this handler needs no test of its
    // own.
    connect(sheet_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.setSheet(text.toStdString());
        edited();
    });
    connect(dxf_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (filling_) return;
        editor_.setDxf(index == 1 ? DxfVersion::R12 : DxfVersion::R2000);
        edited();
    });
    connect(ribList, &QTableWidget::itemSelectionChanged, this, [this] { showSelected(); });
    // The command runs inside the main window's dispatcher, like one of the main window's own, and
    // not straight from the click.
    connect(saveRibsButton, &QPushButton::clicked, this,
            [this] { dispatch_([this] { form1_.RippenSpeichernClick(); }); });
    connect(saveCoresButton, &QPushButton::clicked, this,
            [this] { dispatch_([this] { form1_.KerneSpeichernClick(); }); });
    // The window is only hidden, so its fields and the selected rib are still there when it is
    // shown again.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    // Both calls come last because they reach into the widgets built above. reload() ends by
    // showing the ribs once the fields hold the model's build data.
    retranslate();
    reload();
}

void RibWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Goes through the button, so the key keeps doing what the button does if more is
        // connected to it.
        closeButton->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

QDoubleSpinBox* RibWindow::number(const std::string& key) {
    // One rule serves twice: it sets the range and decimals here and reads the typed text in
    // DecimalBox, so both agree on what the field accepts.
    const NumberRule rule = editor_.field(key)->kind.rule;
    auto* box = new DecimalBox(rule);
    box->setObjectName(qs(key));
    box->setLocale(QLocale::c()); // a decimal point, as in every other field
    box->setRange(rule.min, rule.max);
    box->setDecimals(rule.decimals);
    // fill() finds the boxes through this list; a box left out of it would not follow a newly
    // opened model.
    numbers_.push_back({box, key});
    // Connected after the range is set: a minimum above 0 moves the box's first value, and that
    // must not count as typing. The editor gets the text and not the double, so it reads the
    // number by its own rule. The key is captured by value because the parameter is gone when the
    // signal comes.
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, box, key] {
        if (filling_) return;
        editor_.typeNumber(key, box->cleanText().toStdString());
        edited();
    });
    return box;
}

QWidget* RibWindow::surfacePage(bool wing) {
    // A reference to a member, not to a local, so the handlers below may hold it as long as the
    // window lives.
    SurfaceFields& f = wing ? wing_ : tail_;
    // The prefix makes one list of keys serve both surfaces: "top.from" becomes "wing.top.from" or
    // "tail.top.from".
    const std::string p = wing ? "wing." : "tail.";
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    const auto row = [&](const std::string& german, QWidget* field) {
        auto* label = new QLabel;
        captions_.emplace_back(label, german);
        form->addRow(label, field);
    };
    // Object names by the build data's keys ("wing.top.thickness").
    f.airfoils = new QLineEdit;
    f.airfoils->setObjectName(qs(p + "airfoils"));
    auto* choose = new QPushButton(QStringLiteral("…"));
    auto* airfoilRow = new QHBoxLayout;
    airfoilRow->addWidget(f.airfoils, 1);
    airfoilRow->addWidget(choose);
    auto* airfoilLabel = new QLabel;
    captions_.emplace_back(airfoilLabel, "Profildateien (Wurzel, Knicke, Ende; mit ; getrennt)");
    form->addRow(airfoilLabel, airfoilRow);
    connect(f.airfoils, &QLineEdit::textEdited, this, [this, wing](const QString& text) {
        editor_.setAirfoils(wing, text.toStdString());
        edited();
    });
    // The chosen files replace the whole list, joined as in "a.dat; b.dat"; a cancelled dialog
    // gives an empty list and leaves the field alone.
    connect(choose, &QPushButton::clicked, this, [this, &f, wing] {
        const QStringList files = QFileDialog::getOpenFileNames(
            this, trq("Profildatei"), QString(),
            toQtFilter("Profildatei(*.dat)|*.dat") + QStringLiteral(";;*"));
        if (files.isEmpty()) return;
        f.airfoils->setText(files.join(QStringLiteral("; ")));
        // setText() does not emit textEdited, so the editor has to be told here.
        editor_.setAirfoils(wing, f.airfoils->text().toStdString());
        edited();
    });
    for (const char* key :
         {"plate", "top.thickness", "top.from", "top.to", "bottom.thickness", "bottom.from",
          "bottom.to", "caps.width", "caps.thickness", "leadingEdge", "trailingEdge"})
        row(editor_.field(p + key)->kind.label, number(p + key));
    f.trapezoids = CaptionedTable(qs(p + "trapezoids"), captionsOf(editor_.trapezoids(wing)));
    // The spar table has one column more than the editor's: the side, which is held by a combo box
    // and not by a text cell.
    f.spars = CaptionedTable(qs(p + "spars"), captionsOf(editor_.spars(wing), {kSparSide}));
    auto* trapezoidLabel = new QLabel;
    captions_.emplace_back(trapezoidLabel, "Trapeze von der Wurzel an");
    form->addRow(trapezoidLabel);
    form->addRow(f.trapezoids);
    auto* sparLabel = new QLabel;
    captions_.emplace_back(sparLabel, "Holme (Lage ab Nasenleiste)");
    auto* add = new QPushButton;
    auto* remove = new QPushButton;
    captions_.emplace_back(add, "Holm hinzufügen");
    captions_.emplace_back(remove, "Holm entfernen");
    auto* sparButtons = new QHBoxLayout;
    sparButtons->addWidget(sparLabel, 1);
    sparButtons->addWidget(add);
    sparButtons->addWidget(remove);
    form->addRow(sparButtons);
    form->addRow(f.spars);
    // itemChanged also comes for every cell that fill() puts in. Rows and columns are those of the
    // editor's table, so the position of the cell is passed on unchanged.
    connect(f.trapezoids, &QTableWidget::itemChanged, this, [this, wing](QTableWidgetItem* it) {
        if (filling_) return;
        editor_.typeTrapezoid(wing, static_cast<std::size_t>(it->row()),
                              static_cast<std::size_t>(it->column()),
                              it->text().trimmed().toStdString());
        edited();
    });
    connect(f.spars, &QTableWidget::itemChanged, this, [this, wing](QTableWidgetItem* it) {
        if (filling_) return;
        editor_.typeSpar(wing, static_cast<std::size_t>(it->row()),
                         static_cast<std::size_t>(it->column()),
                         it->text().trimmed().toStdString());
        edited();
    });
    connect(add, &QPushButton::clicked, this, [this, wing] {
        // The editor comes first, because showSparRow() reads the new spar from it. With two spars
        // before, rows() is now 3 and the new one is row 2.
        editor_.addSpar(wing);
        showSparRow(wing, static_cast<int>(editor_.spars(wing).rows()) - 1);
        edited();
    });
    connect(remove, &QPushButton::clicked, this, [this, &f, wing] {
        // Without a current row the last spar goes; in an empty table r is -1 and nothing happens.
        const int r = f.spars->currentRow() >= 0 ? f.spars->currentRow() : f.spars->rowCount() - 1;
        if (r < 0) return;
        // Editor and table must lose the same row, or later edits would reach the wrong spar.
        editor_.removeSpar(wing, static_cast<std::size_t>(r));
        filling_ = true;
        f.spars->removeRow(r);
        filling_ = false;
        edited();
    });
    return page;
}

void RibWindow::retranslate() {
    setWindowTitle(trq("Rippen"));
    // The list holds labels and buttons as plain widgets, and only the cast that fits sets the
    // text.
    for (const auto& [w, german] : captions_) {
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(trq(german));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(trq(german));
    }
    if (auto* tabs = findChild<QTabWidget*>(QStringLiteral("ribTabs"))) {
        tabs->setTabText(0, trq("Allgemein"));
        tabs->setTabText(1, trq("Flügel"));
        tabs->setTabText(2, trq("Höhenleitwerk"));
    }
    SetCaptions(ribList, {kRibListColumns.begin(), kRibListColumns.end()});
    for (bool wing : {true, false}) {
        SurfaceFields& f = wing ? wing_ : tail_;
        SetCaptions(f.trapezoids, captionsOf(editor_.trapezoids(wing)));
        SetCaptions(f.spars, captionsOf(editor_.spars(wing), {kSparSide}));
        // The entries of the side boxes were translated when the boxes were made, so they are
        // renamed here one by one. The chosen index stays, and no spar changes its side.
        for (int r = 0; r < f.spars->rowCount(); ++r)
            if (auto* box = qobject_cast<QComboBox*>(f.spars->cellWidget(r, 5)))
                for (int i = 0; i < box->count(); ++i) box->setItemText(i, trq(kSparSideNames[i]));
    }
    showRibs();
}

void RibWindow::fill() {
    filling_ = true;
    // A field without a readable number leaves its box at the value it shows.
    for (NumberBox& n : numbers_)
        n.box->setValue(editor_.field(n.key)->value().value_or(n.box->value()));
    pairs_->setChecked(editor_.pairs());
    normalisedCores_->setChecked(editor_.normalisedCores());
    sheet_->setText(qs(editor_.sheet()));
    dxf_->setCurrentIndex(editor_.dxf() == DxfVersion::R12 ? 1 : 0);
    for (bool wing : {true, false}) {
        SurfaceFields& f = wing ? wing_ : tail_;
        f.airfoils->setText(qs(editor_.airfoils(wing)));
        const EditorTable& t = editor_.trapezoids(wing);
        // Setting an item deletes the one that was in the cell, so the rows need not be cleared
        // first.
        f.trapezoids->setRowCount(static_cast<int>(t.rows()));
        for (std::size_t r = 0; r < t.rows(); ++r)
            for (std::size_t c = 0; c < t.columns().size(); ++c)
                f.trapezoids->setItem(static_cast<int>(r), static_cast<int>(c),
                                      new QTableWidgetItem(qs(t.cell(r, c).text)));
        fillSpars(wing);
    }
    filling_ = false;
}

void RibWindow::fillSpars(bool wing) {
    QTableWidget* spars = (wing ? wing_ : tail_).spars;
    // Emptied first, since showSparRow() inserts rows and does not overwrite them; the old side
    // boxes go with their rows.
    spars->setRowCount(0);
    for (std::size_t r = 0; r < editor_.spars(wing).rows(); ++r)
        showSparRow(wing, static_cast<int>(r));
}

void RibWindow::showSparRow(bool wing, int row) {
    // Keeps the earlier state instead of clearing the flag at the end: called from fill(), it must
    // stay set for the widgets still to be filled.
    const bool wasFilling = std::exchange(filling_, true);
    QTableWidget* spars = (wing ? wing_ : tail_).spars;
    const EditorTable& t = editor_.spars(wing);
    spars->insertRow(row);
    for (std::size_t c = 0; c < t.columns().size(); ++c)
        spars->setItem(row, static_cast<int>(c),
                       new QTableWidgetItem(qs(t.cell(static_cast<std::size_t>(row), c).text)));
    auto* side = sideBox(editor_.sparSide(wing, static_cast<std::size_t>(row)));
    // The box's row now, which a removed row above it changes.
    connect(side, &QComboBox::currentIndexChanged, this, [this, spars, side, wing](int index) {
        if (filling_) return;
        // A box made in row 2 stands in row 1 once row 0 is removed, and then spar 1 is the one to
        // change. The clamp turns the index -1, which a box without a choice reports, into 0.
        for (int r = 0; r < spars->rowCount(); ++r)
            if (spars->cellWidget(r, 5) == side)
                editor_.setSparSide(wing, static_cast<std::size_t>(r),
                                    kSparSides[static_cast<std::size_t>(std::clamp(index, 0, 3))]);
        edited();
    });
    spars->setCellWidget(row, 5, side);
    filling_ = wasFilling;
}

void RibWindow::edited() {
    // Covers the handlers that do not test filling_ themselves.
    if (filling_) return;
    dispatch_([&] { editor_.commit(form1_); });
    showRibs();
    // Has to follow showRibs(), which sets or hides the label by the view's own error; a fault in
    // what was typed then takes its place.
    if (const std::optional<EditorMessage> bad = editor_.fault()) {
        errorLabel->setVisible(true);
        errorLabel->setText(qs(bad->text()));
    }
}

void RibWindow::reload() {
    editor_.load(form1_);
    fill();
    showRibs();
}

void RibWindow::modelMayHaveChanged() {
    // Filling the fields again would overwrite what is being typed, so it is done only when the
    // editor no longer matches the model. Otherwise the ribs alone are fetched anew.
    if (editor_.outOfDate(form1_))
        reload();
    else
        showRibs();
}

void RibWindow::showRibs() {
    // Read before the table is resized, because a shorter list can move or drop the current row.
    const int selected = ribList->currentRow();
    view_ = form1_.ribView();
    errorLabel->setText(QString::fromStdString(view_.error));
    errorLabel->setVisible(!view_.error.empty());
    // Keeps the selection signal from calling showSelected() while the rows are only partly
    // filled.
    const QSignalBlocker block(ribList);
    ribList->setRowCount(static_cast<int>(view_.ribs.size()));
    for (int r = 0; r < ribList->rowCount(); ++r) {
        const ribs::Rib& rib = view_.ribs[static_cast<std::size_t>(r)];
        const QString cells[] = {QString::fromStdString(rib.label),
                                 QString::number(rib.span, 'f', 1),
                                 QString::number(rib.chord, 'f', 1)};
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            // Right-aligned with one decimal each, so the decimal points of span and chord stand
            // below one another.
            if (c > 0) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ribList->setItem(r, c, it);
        }
    }
    // Keeps the selection as near as it can: row 7 of a list that now has 5 ribs becomes row 4,
    // and -1, nothing selected, becomes row 0.
    if (ribList->rowCount() > 0)
        ribList->selectRow(std::clamp(selected, 0, ribList->rowCount() - 1));
    // Called by hand because the list's signals are still blocked.
    showSelected();
}

void RibWindow::showSelected() {
    const int r = ribList->currentRow();
    // An empty list has the current row -1, which clears the preview. Otherwise the preview gets
    // its own copy of the rib and does not depend on view_ when that is replaced.
    if (r >= 0 && r < static_cast<int>(view_.ribs.size()))
        preview->showRib(view_.ribs[static_cast<std::size_t>(r)]);
    else
        preview->showRib(std::nullopt);
}

} // namespace kalmora::qt
