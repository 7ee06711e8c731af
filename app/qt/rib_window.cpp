#include "app/qt/rib_window.h"

#include "app/qt/cell_table.h"
#include "app/qt/language.h"
#include "calc/number_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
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
#include <cstdlib>
#include <span>

namespace kalmora::qt {

namespace {

constexpr const char* kSideNames[] = {"oben", "unten", "beide", "durch"};
constexpr ribs::SparSide kSides[] = {ribs::SparSide::Top, ribs::SparSide::Bottom,
                                     ribs::SparSide::Both, ribs::SparSide::Through};
constexpr const char* kTrapezoidColumns[] = {"Rippenabstand (mm)", "Anzahl Rippen",
                                             "Schränkung (°)"};
constexpr const char* kSparColumns[] = {"Trapez",      "innen (mm)", "außen (mm)",
                                        "Breite (mm)", "Höhe (mm)",  "Lage"};
constexpr const char* kListColumns[] = {"Rippe", "Spannweite (mm)", "Profiltiefe (mm)"};

QString numberText(double v) {
    return QString::number(v, 'g', 10);
}

// A cell's number (decimal point or comma); nothing for any other text.
std::optional<double> cellNumber(const QTableWidget* t, int row, int col) {
    const QTableWidgetItem* it = t->item(row, col);
    return ParseTypedDecimal(it ? it->text().trimmed().toStdString() : std::string());
}

// A number field of the build data: a typed comma is a decimal point, as in
// the cells and the main window's fields (the C locale would take it for a
// thousands separator and read "2,5" as 25).
class DecimalBox : public QDoubleSpinBox {
  public:
    QValidator::State validate(QString& text, int& pos) const override {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(text, pos);
    }
    double valueFromText(const QString& text) const override {
        QString t = text;
        t.remove(prefix()).remove(suffix());
        return ParseTypedDecimal(t.trimmed().toStdString()).value_or(value());
    }
};

void setHeaders(QTableWidget* t, std::span<const char* const> german) {
    QStringList h;
    for (const char* g : german) h << trq(g);
    t->setHorizontalHeaderLabels(h);
}

QTableWidget* table(const QString& objectName, std::span<const char* const> columns) {
    auto* t = new CellTable(0, static_cast<int>(columns.size()));
    t->setObjectName(objectName);
    setHeaders(t, columns);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->verticalHeader()->setVisible(false);
    return t;
}

QComboBox* sideBox(ribs::SparSide side) {
    auto* box = new QComboBox;
    for (const char* n : kSideNames) box->addItem(trq(n));
    box->setCurrentIndex(static_cast<int>(std::find(std::begin(kSides), std::end(kSides), side) -
                                          std::begin(kSides)));
    return box;
}

} // namespace

RibPreview::RibPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ribPreview"));
    setMinimumSize(200, 80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void RibPreview::showRib(std::optional<ribs::Rib> rib) {
    rib_ = std::move(rib);
    update();
}

void RibPreview::paintEvent(QPaintEvent*) {
    if (!rib_ || rib_->outline.empty()) return;
    double x0 = rib_->outline[0].x, x1 = x0, y0 = rib_->outline[0].y, y1 = y0;
    for (const ribs::Point& p : rib_->outline) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The rib as large as the widget allows, its proportions kept, y upwards.
    const double margin = 10;
    const double scale = std::min((width() - 2 * margin) / std::max(x1 - x0, 1e-9),
                                  (height() - 2 * margin) / std::max(y1 - y0, 1e-9));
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
    for (const ribs::Polyline& hole : rib_->holes) {
        QPolygonF poly;
        for (const ribs::Point& p : hole) poly << at(p);
        painter.drawPolygon(poly);
    }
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

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("ribTabs"));
    auto* common = new QWidget;
    auto* form = new QFormLayout(common);
    const auto row = [&](const char* german, QWidget* field) {
        auto* label = new QLabel;
        captions_.emplace_back(label, german);
        form->addRow(label, field);
    };
    row("Materialstärke der Rippen (mm)",
        number(QStringLiteral("ribThickness"), 50, 2,
               [](auto& d) -> double& { return d.ribThickness; }));
    row("Endleiste mindestens (mm)", number(QStringLiteral("minTrailingEdge"), 20, 2,
                                            [](auto& d) -> double& { return d.minTrailingEdge; }));
    row("Drehachse der Schränkung (% Tiefe)",
        number(QStringLiteral("twistAxis"), 100, 1,
               [](auto& d) -> double& { return d.twistAxisPercent; }));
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
    dxf_->addItems({QStringLiteral("R2000"), QStringLiteral("R12")});
    row("DXF-Version", dxf_);
    tabs->addTab(common, QString());
    tabs->addTab(surfacePage(true), QString());
    tabs->addTab(surfacePage(false), QString());

    errorLabel = new QLabel;
    errorLabel->setObjectName(QStringLiteral("ribError"));
    errorLabel->setWordWrap(true);
    errorLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    ribList = table(QStringLiteral("ribList"), kListColumns);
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

    connect(pairs_, &QCheckBox::toggled, this, [this] { edited(); });
    connect(normalisedCores_, &QCheckBox::toggled, this, [this] { edited(); });
    connect(sheet_, &QLineEdit::textEdited, this, [this] { edited(); });
    connect(dxf_, &QComboBox::currentIndexChanged, this, [this] { edited(); });
    connect(ribList, &QTableWidget::itemSelectionChanged, this, [this] { showSelected(); });
    connect(saveRibsButton, &QPushButton::clicked, this,
            [this] { dispatch_([this] { form1_.RippenSpeichernClick(); }); });
    connect(saveCoresButton, &QPushButton::clicked, this,
            [this] { dispatch_([this] { form1_.KerneSpeichernClick(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    retranslate();
    reload();
}

QDoubleSpinBox* RibWindow::number(const QString& objectName, double max, int decimals,
                                  std::function<double&(ribs::RibBuildData&)> value) {
    auto* box = new DecimalBox;
    box->setObjectName(objectName);
    box->setLocale(QLocale::c()); // a decimal point, as in every other field
    box->setRange(0, max);
    box->setDecimals(decimals);
    numbers_.push_back({box, std::move(value)});
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { edited(); });
    return box;
}

QWidget* RibWindow::surfacePage(bool wing) {
    SurfaceFields& f = wing ? wing_ : tail_;
    const std::string p = wing ? "wing." : "tail.";
    const auto surface = [wing](ribs::RibBuildData& d) -> ribs::SurfaceBuild& {
        return wing ? d.wing : d.tail;
    };
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    const auto row = [&](const char* german, QWidget* field) {
        auto* label = new QLabel;
        captions_.emplace_back(label, german);
        form->addRow(label, field);
    };
    // Object names by the build data's keys ("wing.top.thickness").
    const auto name = [&](const char* key) { return QString::fromStdString(p + key); };
    f.airfoils = new QLineEdit;
    f.airfoils->setObjectName(QString::fromStdString(p + "airfoils"));
    auto* choose = new QPushButton(QStringLiteral("…"));
    auto* airfoilRow = new QHBoxLayout;
    airfoilRow->addWidget(f.airfoils, 1);
    airfoilRow->addWidget(choose);
    auto* airfoilLabel = new QLabel;
    captions_.emplace_back(airfoilLabel, "Profildateien (Wurzel, Knicke, Ende; mit ; getrennt)");
    form->addRow(airfoilLabel, airfoilRow);
    connect(f.airfoils, &QLineEdit::textEdited, this, [this] { edited(); });
    connect(choose, &QPushButton::clicked, this, [this, &f] {
        const QStringList files = QFileDialog::getOpenFileNames(
            this, trq("Profildatei"), QString(), trq("Profildatei(*.dat)") + QStringLiteral(";;*"));
        if (files.isEmpty()) return;
        f.airfoils->setText(files.join(QStringLiteral("; ")));
        edited();
    });
    row("Ohne Profildatei: ebene Platte (mm)",
        number(name("plate"), 50, 2,
               [surface](auto& d) -> double& { return surface(d).plateThickness; }));
    row("Beplankung oben (mm)", number(name("top.thickness"), 20, 2, [surface](auto& d) -> double& {
            return surface(d).top.thickness;
        }));
    row("von (% Tiefe)", number(name("top.from"), 100, 1, [surface](auto& d) -> double& {
            return surface(d).top.fromPercent;
        }));
    row("bis (% Tiefe)", number(name("top.to"), 100, 1, [surface](auto& d) -> double& {
            return surface(d).top.toPercent;
        }));
    row("Beplankung unten (mm)",
        number(name("bottom.thickness"), 20, 2,
               [surface](auto& d) -> double& { return surface(d).bottom.thickness; }));
    row("von (% Tiefe)", number(name("bottom.from"), 100, 1, [surface](auto& d) -> double& {
            return surface(d).bottom.fromPercent;
        }));
    row("bis (% Tiefe)", number(name("bottom.to"), 100, 1, [surface](auto& d) -> double& {
            return surface(d).bottom.toPercent;
        }));
    row("Gurte: Breite (mm)", number(name("caps.width"), 50, 2, [surface](auto& d) -> double& {
            return surface(d).caps.width;
        }));
    row("Gurte: Dicke (mm)", number(name("caps.thickness"), 20, 2, [surface](auto& d) -> double& {
            return surface(d).caps.thickness;
        }));
    row("Nasenleiste (mm)", number(name("leadingEdge"), 100, 2, [surface](auto& d) -> double& {
            return surface(d).leadingEdgeStock;
        }));
    row("Endleiste (mm)", number(name("trailingEdge"), 100, 2, [surface](auto& d) -> double& {
            return surface(d).trailingEdgeStock;
        }));
    f.trapezoids = table(name("trapezoids"), kTrapezoidColumns);
    f.spars = table(name("spars"), kSparColumns);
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
    connect(f.trapezoids, &QTableWidget::itemChanged, this, [this] { edited(); });
    connect(f.spars, &QTableWidget::itemChanged, this, [this] { edited(); });
    connect(add, &QPushButton::clicked, this, [this, &f] {
        const int r = f.spars->rowCount();
        filling_ = true;
        f.spars->insertRow(r);
        for (int c = 0; c < 5; ++c)
            f.spars->setItem(
                r, c, new QTableWidgetItem(c == 0 ? QStringLiteral("1") : QStringLiteral("0")));
        auto* side = sideBox(ribs::SparSide::Top);
        connect(side, &QComboBox::currentIndexChanged, this, [this] { edited(); });
        f.spars->setCellWidget(r, 5, side);
        filling_ = false;
        edited();
    });
    connect(remove, &QPushButton::clicked, this, [this, &f] {
        const int r = f.spars->currentRow() >= 0 ? f.spars->currentRow() : f.spars->rowCount() - 1;
        if (r < 0) return;
        f.spars->removeRow(r);
        edited();
    });
    return page;
}

void RibWindow::retranslate() {
    setWindowTitle(trq("Rippen"));
    for (auto [w, german] : captions_) {
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(trq(german));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(trq(german));
    }
    if (auto* tabs = findChild<QTabWidget*>(QStringLiteral("ribTabs"))) {
        tabs->setTabText(0, trq("Allgemein"));
        tabs->setTabText(1, trq("Flügel"));
        tabs->setTabText(2, trq("Höhenleitwerk"));
    }
    setHeaders(ribList, kListColumns);
    for (SurfaceFields* f : {&wing_, &tail_}) {
        setHeaders(f->trapezoids, kTrapezoidColumns);
        setHeaders(f->spars, kSparColumns);
        for (int r = 0; r < f->spars->rowCount(); ++r)
            if (auto* box = qobject_cast<QComboBox*>(f->spars->cellWidget(r, 5)))
                for (int i = 0; i < box->count(); ++i) box->setItemText(i, trq(kSideNames[i]));
    }
    showRibs();
}

void RibWindow::fill(const ribs::RibBuildData& d) {
    filling_ = true;
    ribs::RibBuildData copy = d;
    for (NumberField& n : numbers_) n.box->setValue(n.value(copy));
    pairs_->setChecked(d.pairs);
    normalisedCores_->setChecked(d.normalisedCores);
    sheet_->setText(QString::fromStdString(form1_.ribSheet));
    dxf_->setCurrentIndex(form1_.ribDxf == DxfVersion::R12 ? 1 : 0);
    for (bool wing : {true, false}) {
        const ribs::SurfaceBuild& s = wing ? d.wing : d.tail;
        SurfaceFields& f = wing ? wing_ : tail_;
        QStringList files;
        for (const std::string& a : s.airfoils) files << QString::fromStdString(a);
        f.airfoils->setText(files.join(QStringLiteral("; ")));
        // A row per trapezoid of the model (a shorter list repeats its last entry).
        const int rows =
            std::max({form1_.ribTrapezoids(wing), static_cast<int>(s.trapezoids.size()), 1});
        f.trapezoids->setRowCount(rows);
        f.spars->setRowCount(0);
        for (int r = 0; r < rows; ++r) {
            const ribs::TrapezoidBuild t =
                s.trapezoids.empty()
                    ? ribs::TrapezoidBuild{}
                    : s.trapezoids[std::min<std::size_t>(r, s.trapezoids.size() - 1)];
            f.trapezoids->setItem(r, 0, new QTableWidgetItem(numberText(t.spacing)));
            f.trapezoids->setItem(r, 1, new QTableWidgetItem(QString::number(t.count)));
            f.trapezoids->setItem(r, 2, new QTableWidgetItem(numberText(t.washout)));
            // Spars as the list holds them: a repeated entry repeats them too.
            if (r >= static_cast<int>(s.trapezoids.size())) continue;
            for (const ribs::Spar& sp : t.spars) {
                const int n = f.spars->rowCount();
                f.spars->insertRow(n);
                const double values[] = {double(r + 1), sp.rootPosition, sp.tipPosition, sp.width,
                                         sp.height};
                for (int c = 0; c < 5; ++c)
                    f.spars->setItem(n, c, new QTableWidgetItem(numberText(values[c])));
                auto* side = sideBox(sp.side);
                connect(side, &QComboBox::currentIndexChanged, this, [this] { edited(); });
                f.spars->setCellWidget(n, 5, side);
            }
        }
    }
    shownData_ = form1_.buildData();
    filling_ = false;
}

ribs::RibBuildData RibWindow::collect(std::string& bad) const {
    ribs::RibBuildData d = form1_.ribBuildData();
    for (const NumberField& n : numbers_) n.value(d) = n.box->value();
    d.pairs = pairs_->isChecked();
    d.normalisedCores = normalisedCores_->isChecked();
    for (bool wing : {true, false}) {
        ribs::SurfaceBuild& s = wing ? d.wing : d.tail;
        const SurfaceFields& f = wing ? wing_ : tail_;
        s.airfoils.clear();
        for (const QString& a : f.airfoils->text().split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!a.trimmed().isEmpty()) s.airfoils.push_back(a.trimmed().toStdString());
        s.trapezoids.assign(static_cast<std::size_t>(f.trapezoids->rowCount()), {});
        for (int r = 0; r < f.trapezoids->rowCount(); ++r) {
            ribs::TrapezoidBuild& t = s.trapezoids[static_cast<std::size_t>(r)];
            const auto v = [&](int c) {
                const auto x = cellNumber(f.trapezoids, r, c);
                if (!x && bad.empty()) bad = trq(kTrapezoidColumns[c]).toStdString();
                return x.value_or(0);
            };
            t.spacing = v(0);
            t.count = static_cast<int>(std::lround(std::clamp(v(1), 0.0, 5000.0)));
            t.washout = v(2);
        }
        for (int r = 0; r < f.spars->rowCount(); ++r) {
            const auto v = [&](int c) {
                const auto x = cellNumber(f.spars, r, c);
                if (!x && bad.empty()) bad = trq(kSparColumns[c]).toStdString();
                return x.value_or(0);
            };
            const int trapezoid = static_cast<int>(std::lround(v(0)));
            if (trapezoid < 1 || trapezoid > static_cast<int>(s.trapezoids.size())) {
                if (bad.empty()) bad = trq(kSparColumns[0]).toStdString();
                continue;
            }
            ribs::Spar sp;
            sp.rootPosition = v(1);
            sp.tipPosition = v(2);
            sp.width = v(3);
            sp.height = v(4);
            const auto* box = qobject_cast<const QComboBox*>(f.spars->cellWidget(r, 5));
            sp.side = kSides[box ? std::clamp(box->currentIndex(), 0, 3) : 0];
            s.trapezoids[static_cast<std::size_t>(trapezoid - 1)].spars.push_back(sp);
        }
    }
    return d;
}

void RibWindow::edited() {
    if (filling_) return;
    std::string bad;
    const ribs::RibBuildData d = collect(bad);
    dispatch_([&] {
        form1_.setBuildData(d);
        form1_.ribSheet = sheet_->text().trimmed().toStdString();
        form1_.ribDxf = dxf_->currentIndex() == 1 ? DxfVersion::R12 : DxfVersion::R2000;
    });
    shownData_ = form1_.buildData();
    showRibs();
    if (!bad.empty()) {
        errorLabel->setVisible(true);
        errorLabel->setText(
            QString::fromStdString(ribs::FillPattern(kalmora::tr(ribs::kBadBuildValue), {bad})));
    }
}

void RibWindow::reload() {
    fill(form1_.ribBuildData());
    showRibs();
}

void RibWindow::modelMayHaveChanged() {
    if (form1_.buildData() != shownData_)
        reload();
    else
        showRibs();
}

void RibWindow::showRibs() {
    const int selected = ribList->currentRow();
    view_ = form1_.ribView();
    errorLabel->setText(QString::fromStdString(view_.error));
    errorLabel->setVisible(!view_.error.empty());
    const QSignalBlocker block(ribList);
    ribList->setRowCount(static_cast<int>(view_.ribs.size()));
    for (int r = 0; r < ribList->rowCount(); ++r) {
        const ribs::Rib& rib = view_.ribs[static_cast<std::size_t>(r)];
        const QString cells[] = {QString::fromStdString(rib.label),
                                 QString::number(rib.span, 'f', 1),
                                 QString::number(rib.chord, 'f', 1)};
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            if (c > 0) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ribList->setItem(r, c, it);
        }
    }
    if (ribList->rowCount() > 0)
        ribList->selectRow(std::clamp(selected, 0, ribList->rowCount() - 1));
    showSelected();
}

void RibWindow::showSelected() {
    const int r = ribList->currentRow();
    if (r >= 0 && r < static_cast<int>(view_.ribs.size()))
        preview->showRib(view_.ribs[static_cast<std::size_t>(r)]);
    else
        preview->showRib(std::nullopt);
}

} // namespace kalmora::qt
