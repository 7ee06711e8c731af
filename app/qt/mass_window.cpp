/*
 * Keeps a form of tables and fields in step with a MassEditor. A user's change goes into the
 * editor first; edited() then commits the editor to TForm1 through the dispatcher and shows the
 * results, which are therefore read after the commit. In the other direction reload() loads the
 * editor from TForm1 and fill() writes it into the widgets, while filling_ and blocked signals
 * keep these writes from coming back as edits. Captions are stored in German beside their widgets,
 * so retranslate() can set them again after a change of language.
 */
#include "app/qt/mass_window.h"

#include "app/masses_report.h"
#include "app/qt/cell_table.h"
#include "app/qt/language.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace kalmora::qt {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The German captions of a table: the name, then the editor's columns.
std::vector<std::string> captionsOf(const EditorTable& table) {
    // The name comes first, so table column c + 1 shows editor column c; fillTable() and
    // cellEdited() count on this shift.
    std::vector<std::string> german{kMassColumnName};
    for (const FieldKind& c : table.columns()) german.push_back(c.label);
    return german;
}

} // namespace

// A tool window of the main window, as "Rippen".
MassWindow::MassWindow(QWidget* parent, TForm1& form1, Dispatch dispatch)
    : QWidget(parent, Qt::Tool), form1_(form1), dispatch_(std::move(dispatch)) {
    setObjectName(QStringLiteral("Massen"));
    resize(1000, 640);

    auto* inputs = new QWidget;
    auto* inputLayout = new QVBoxLayout(inputs);
    const auto group = [&](const char* german) {
        auto* box = new QGroupBox;
        // The box has no title yet: retranslate(), run at the end of the constructor, sets it from
        // the German text noted here.
        captions_.emplace_back(box, german);
        inputLayout->addWidget(box);
        return box;
    };
    const auto rowButtons = [&](QVBoxLayout* layout, const char* add, const char* remove,
                                const QString& name) {
        auto* row = new QHBoxLayout;
        auto* a = new QPushButton;
        a->setObjectName(QStringLiteral("add") + name);
        auto* r = new QPushButton;
        r->setObjectName(QStringLiteral("remove") + name);
        captions_.emplace_back(a, add);
        captions_.emplace_back(r, remove);
        row->addWidget(a);
        row->addWidget(r);
        row->addStretch();
        layout->addLayout(row);
        return std::pair{a, r};
    };

    auto* componentBox = group("Bauteile");
    auto* componentLayout = new QVBoxLayout(componentBox);
    components = CaptionedTable(QStringLiteral("components"), captionsOf(editor_.components()));
    componentLayout->addWidget(components);
    const auto [addComponent, removeComponent] = rowButtons(
        componentLayout, "Bauteil hinzufügen", "Bauteil entfernen", QStringLiteral("Component"));

    auto* trimBox = group("Trimmblei");
    auto* trimForm = new QFormLayout(trimBox);
    const auto row = [&](QFormLayout* form, const std::string& german, QWidget* field) {
        // A label of its own, rather than a text given to addRow(), so that captions_ can hold it.
        auto* label = new QLabel;
        captions_.emplace_back(label, german);
        form->addRow(label, field);
    };
    trimName = new QLineEdit;
    trimName->setObjectName(QStringLiteral("trim.name"));
    row(trimForm, kMassColumnName, trimName);
    // The result of field() is dereferenced unchecked, so the keys listed here must be known to
    // the editor.
    for (const char* key : {"trim.x", "trim.step", "trim.max"})
        row(trimForm, editor_.field(key)->kind.label, number(key));

    auto* ballastBox = group("Ballast");
    auto* ballastLayout = new QVBoxLayout(ballastBox);
    ballast = CaptionedTable(QStringLiteral("ballast"), captionsOf(editor_.ballast()));
    ballastLayout->addWidget(ballast);
    const auto [addSlot, removeSlot] =
        rowButtons(ballastLayout, "Platz hinzufügen", "Platz entfernen", QStringLiteral("Slot"));

    auto* targetBox = group("Ziel");
    auto* targetForm = new QFormLayout(targetBox);
    method = new QComboBox;
    method->setObjectName(QStringLiteral("target.np"));
    // The items follow the order of kTargetMethods, so an item's index is also the index into that
    // array; fill(), retranslate() and the handler of currentIndexChanged rely on it.
    for (NeutralPointMethod m : kTargetMethods) method->addItem(trq(MethodName(m)));
    row(targetForm, "Neutralpunkt", method);
    for (const char* key : {"target.margin", "target.tolerance", "target.loading"})
        row(targetForm, editor_.field(key)->kind.label, number(key));

    auto* weighingBox = group("Wägung");
    auto* weighingForm = new QFormLayout(weighingBox);
    for (const char* key : {"weighing.frontX", "weighing.rearX", "weighing.front", "weighing.rear"})
        row(weighingForm, editor_.field(key)->kind.label, number(key));

    errorLabel = new QLabel;
    errorLabel->setObjectName(QStringLiteral("massError"));
    errorLabel->setWordWrap(true);
    errorLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    results = new QPlainTextEdit;
    results->setObjectName(QStringLiteral("massResults"));
    results->setReadOnly(true);
    results->setLineWrapMode(QPlainTextEdit::NoWrap);
    results->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    closeButton = new QPushButton;
    closeButton->setObjectName(QStringLiteral("close"));
    captions_.emplace_back(closeButton, "Schließen");

    auto* rightBox = new QWidget;
    auto* rightLayout = new QVBoxLayout(rightBox);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(errorLabel);
    rightLayout->addWidget(results, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    rightLayout->addLayout(buttons);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(inputs);
    split->addWidget(rightBox);
    // Index 1 is the right-hand side: it takes the extra width when the window grows.
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);

    connect(components, &QTableWidget::cellChanged, this,
            [this](int r, int c) { cellEdited(true, r, c); });
    connect(ballast, &QTableWidget::cellChanged, this,
            [this](int r, int c) { cellEdited(false, r, c); });
    connect(addComponent, &QPushButton::clicked, this, [this] {
        // A new row changes the table's shape, so fill() rebuilds it from the editor before the
        // commit. Typing skips fill(), which leaves the user's text as it was typed.
        editor_.addComponent();
        fill();
        edited();
    });
    connect(removeComponent, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no cell is current; raised to 0 it names the first row, where
        // the bare cast would give a huge index.
        editor_.removeComponent(static_cast<std::size_t>(std::max(components->currentRow(), 0)));
        fill();
        edited();
    });
    connect(addSlot, &QPushButton::clicked, this, [this] {
        editor_.addSlot();
        fill();
        edited();
    });
    connect(removeSlot, &QPushButton::clicked, this, [this] {
        editor_.removeSlot(static_cast<std::size_t>(std::max(ballast->currentRow(), 0)));
        fill();
        edited();
    });
    connect(trimName, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.setTrimName(text.toStdString());
        edited();
    });
    connect(method, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Setting the index in fill() emits this signal too, and filling_ keeps that from counting
        // as a choice. Index -1 means no item and must not reach the array.
        if (filling_ || index < 0) return;
        editor_.setTargetMethod(kTargetMethods[static_cast<std::size_t>(index)]);
        edited();
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    // Captions first, then the content: reload() ends with the results of the loaded masses.
    retranslate();
    reload();
}

QLineEdit* MassWindow::number(const std::string& key) {
    auto* edit = new QLineEdit;
    edit->setObjectName(qs(key));
    numbers_.emplace_back(edit, key);
    // textEdited comes from the user's typing and not from setText(), so fill() does not trigger
    // it. The key is captured by value because the reference may end with this call.
    connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& text) {
        editor_.typeNumber(key, text.toStdString());
        edited();
    });
    return edit;
}

// Searches the pairs noted by number(); an unknown key gives nullptr.
QLineEdit* MassWindow::numberField(const std::string& key) const {
    for (const auto& [edit, k] : numbers_)
        if (k == key) return edit;
    return nullptr;
}

void MassWindow::retranslate() {
    setWindowTitle(trq("Massen"));
    // The casts pick the setter by widget kind; a widget of another kind would be passed over and
    // keep its text.
    for (const auto& [w, german] : captions_) {
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(trq(german));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(trq(german));
        if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(trq(german));
    }
    SetCaptions(components, captionsOf(editor_.components()));
    SetCaptions(ballast, captionsOf(editor_.ballast()));
    {
        const QSignalBlocker block(method);
        // Renaming the items in place keeps the chosen index.
        for (int i = 0; i < method->count(); ++i)
            method->setItemText(i, trq(MethodName(kTargetMethods[static_cast<std::size_t>(i)])));
    }
    showResults();
}

void MassWindow::fillTable(QTableWidget* t, const EditorTable& cells,
                           const std::vector<std::string>& names) {
    // Cells beyond the new row count are deleted, and setItem() takes ownership of the new item
    // and deletes the one it replaces. `names` needs an entry for every row of `cells`.
    t->setRowCount(static_cast<int>(cells.rows()));
    for (std::size_t r = 0; r < cells.rows(); ++r) {
        t->setItem(static_cast<int>(r), 0, new QTableWidgetItem(qs(names[r])));
        for (std::size_t c = 0; c < cells.columns().size(); ++c)
            t->setItem(static_cast<int>(r), static_cast<int>(c + 1),
                       new QTableWidgetItem(qs(cells.cell(r, c).text)));
    }
}

void MassWindow::fill() {
    filling_ = true;
    for (const auto& [edit, key] : numbers_) edit->setText(qs(editor_.field(key)->text));
    trimName->setText(qs(editor_.trimName()));
    for (std::size_t i = 0; i < std::size(kTargetMethods); ++i)
        if (kTargetMethods[i] == editor_.targetMethod())
            method->setCurrentIndex(static_cast<int>(i));
    std::vector<std::string> names, slotNames;
    for (std::size_t r = 0; r < editor_.components().rows(); ++r)
        names.push_back(editor_.componentName(r));
    for (std::size_t r = 0; r < editor_.ballast().rows(); ++r)
        slotNames.push_back(editor_.slotName(r));
    {
        // setItem() emits cellChanged, so without the blockers a half-filled table would report
        // its cells as edits.
        const QSignalBlocker a(components), b(ballast);
        fillTable(components, editor_.components(), names);
        fillTable(ballast, editor_.ballast(), slotNames);
    }
    filling_ = false;
}

// Column 0 goes to the name; any other column is shifted back by one, so table column 2 is the
// editor's column 1. A missing item counts as empty text.
void MassWindow::cellEdited(bool isComponent, int row, int col) {
    if (filling_ || row < 0) return;
    QTableWidget* t = isComponent ? components : ballast;
    const QTableWidgetItem* item = t->item(row, col);
    const std::string text = item ? item->text().toStdString() : std::string();
    const auto r = static_cast<std::size_t>(row);
    if (col == 0) {
        if (isComponent)
            editor_.setComponentName(r, text);
        else
            editor_.setSlotName(r, text);
    } else if (isComponent) {
        editor_.typeComponent(r, static_cast<std::size_t>(col - 1), text);
    } else {
        editor_.typeSlot(r, static_cast<std::size_t>(col - 1), text);
    }
    edited();
}

void MassWindow::edited() {
    if (filling_) return;
    // The lambda captures by reference, so the dispatcher has to run it before returning;
    // showResults() also needs the commit done by then.
    dispatch_([&] { editor_.commit(form1_); });
    showResults();
}

void MassWindow::reload() {
    editor_.load(form1_);
    fill();
    showResults();
}

// Refills the fields only when the editor no longer matches the model; otherwise text still being
// typed would be overwritten.
void MassWindow::modelMayHaveChanged() {
    if (editor_.outOfDate(form1_))
        reload();
    else
        showResults();
}

// Without a fault the label is emptied and hidden, so it takes no room. The results are written in
// both cases.
void MassWindow::showResults() {
    const std::optional<EditorMessage> bad = editor_.fault();
    errorLabel->setText(bad ? qs(bad->text()) : QString());
    errorLabel->setVisible(bad.has_value());
    results->setPlainText(qs(editor_.resultText(form1_.results())));
}

} // namespace kalmora::qt
