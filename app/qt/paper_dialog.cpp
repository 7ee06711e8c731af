/*
 * Lets the user choose the paper for the building plan and shows how its sheets lie. The options
 * for both tail placements are held together; the check box picks which of them shownOptions
 * returns, and a list row is an index into that selection, so it is built anew wherever a row is
 * looked up. Choosing a row updates paper_ and the map, while toggling the box refills the list
 * and looks for paper_ in it again. The preview keeps its own copy of the option and draws it when
 * Qt asks for a repaint.
 */
#include "app/qt/paper_dialog.h"

#include "app/qt/language.h"
#include "output/plan_sheets.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace kalmora::qt {

PaperDialog::PaperDialog(std::vector<PaperOption> options, PaperChoice preset, QWidget* parent)
    : QDialog(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("PaperDialog"));
    setWindowTitle(trq("Bauplan"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(trq("Papierformat der Blätter:"), this));
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("PaperList"));
    layout->addWidget(list);
    tailTrue = new QCheckBox(trq("Höhenleitwerk im wahren Abstand"), this);
    tailTrue->setObjectName(QStringLiteral("TailTrueDistance"));
    // Set before toggled is connected, so the preset does not start a refill; the first fillList
    // below reads it.
    tailTrue->setChecked(preset.tailAtTrueDistance);
    layout->addWidget(tailTrue);
    layout->addWidget(new QLabel(trq("Blätter des Bauplans:"), this));
    preview = new SheetMapPreview(this);
    preview->setObjectName(QStringLiteral("SheetMap"));
    layout->addWidget(preview, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list, &QListWidget::currentRowChanged, this, [this](int r) {
        const auto shown = shownOptions();
        // The row is -1 when the list has no current row.
        if (r < 0 || r >= static_cast<int>(shown.size())) return;
        paper_ = shown[static_cast<std::size_t>(r)]->paper;
        preview->show(*shown[static_cast<std::size_t>(r)]);
    });
    connect(list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // The same paper stays chosen; its count and map become the other plan's.
    connect(tailTrue, &QCheckBox::toggled, this, [this] { fillList(paper_); });
    // Needs the check box, the list and the preview to exist already, as it uses them all.
    fillList(preset.paper);
    // After the fill, since the row height is taken from the first entry. The limit of one row
    // more than the list has leaves the spare height to the map.
    list->setMaximumHeight(list->sizeHintForRow(0) * (list->count() + 1) + 4);
}

// The pointers lead into options_, which is not changed after construction, so they hold as long
// as the dialog does.
std::vector<const PaperOption*> PaperDialog::shownOptions() const {
    std::vector<const PaperOption*> shown;
    for (const PaperOption& o : options_)
        if (o.tailAtTrueDistance == tailTrue->isChecked()) shown.push_back(&o);
    return shown;
}

void PaperDialog::fillList(PaperSize select) {
    const auto shown = shownOptions();
    int row = 0;
    // Clearing and selecting would otherwise run the row handler and overwrite paper_ midway. With
    // the signals blocked, the handler's work is done by hand at the end.
    const QSignalBlocker block(list);
    list->clear();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        list->addItem(optionText(*shown[i]));
        // A paper that is not among the options shown leaves the first row selected.
        if (shown[i]->paper == select) row = static_cast<int>(i);
    }
    if (shown.empty()) return;
    list->setCurrentRow(row);
    paper_ = shown[static_cast<std::size_t>(row)]->paper;
    preview->show(*shown[static_cast<std::size_t>(row)]);
}

PaperChoice PaperDialog::chosen() const {
    const auto shown = shownOptions();
    const int r = list->currentRow();
    // Without a row the answer is A4, still with the state of the box.
    if (r < 0 || r >= static_cast<int>(shown.size())) return {PaperSize::A4, tailTrue->isChecked()};
    return {shown[static_cast<std::size_t>(r)]->paper, tailTrue->isChecked()};
}

QString PaperDialog::optionText(const PaperOption& o) {
    const std::string german = std::string(PaperName(o.paper)) + ": " + std::to_string(o.sheets) +
                               (o.sheets == 1 ? " Blatt" : " Blätter") +
                               (o.landscape ? ", quer" : ", hoch");
    return trq(german);
}

SheetMapPreview::SheetMapPreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(160, 110);
}

// This overload hides QWidget::show() for the class: it sets the option and asks for a repaint,
// but does not make the widget visible.
void SheetMapPreview::show(const PaperOption& option) {
    option_ = option;
    update();
}

void SheetMapPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const PaperOption& o = option_;
    // Without rows or columns the scale below would divide by zero; the empty background stays.
    if (o.rows <= 0 || o.cols <= 0) return;
    // Each sheet in its paper's shape, as many as fit.
    const PlanPoint d = PaperDimensions(o.paper);
    const double sw = o.landscape ? d.y : d.x, sh = o.landscape ? d.x : d.y;
    // The tighter direction decides, with 4 pixels free on both sides. In 220 × 160 pixels, 2 rows
    // of 3 sheets of 297 × 210 give min(212 / 891, 152 / 420) = 0.238, so cells of about 71 × 50.
    const double scale = std::min((width() - 8) / (o.cols * sw), (height() - 8) / (o.rows * sh));
    const double cw = sw * scale, ch = sh * scale;
    const double left = (width() - o.cols * cw) / 2, top = (height() - o.rows * ch) / 2;
    QFont f = font();
    f.setPixelSize(std::max(7, static_cast<int>(std::min(cw, ch) * 0.35)));
    p.setFont(f);
    int number = 0;
    for (int r = 0; r < o.rows; ++r)
        for (int c = 0; c < o.cols; ++c) {
            const QRectF cell(left + c * cw, top + r * ch, cw, ch);
            // Sheets are stored row by row; one beyond the end of the vector counts as not
            // printed.
            const std::size_t i = static_cast<std::size_t>(r * o.cols + c);
            const bool printed = i < o.printed.size() && o.printed[i];
            if (!printed) {
                p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(cell.adjusted(1, 1, -1, -1));
                continue;
            }
            p.setPen(palette().color(QPalette::Text));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(cell.adjusted(1, 1, -1, -1));
            // The number advances on printed sheets alone: if the first cell is blank, the second
            // one carries 1.
            p.drawText(cell, Qt::AlignCenter, QString::number(++number));
        }
}

} // namespace kalmora::qt
