// The window "V-Leitwerk und V-Form", bound to a ShapeEditor: a row per field,
// the editor's message, the designed V-tail and the button that takes its V
// angle.
#include "app/qt/shape_window.h"

#include "app/i18n.h"
#include "app/qt/language.h"
#include "calc/number_text.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalmora::qt {

namespace {

// These fixed texts are in German and serve as the keys that trq() and translateMessage() look up,
// so changing the wording here also changes what is looked up.
constexpr const char* kWindowTitle = "V-Leitwerk und V-Form";
constexpr const char* kDesignGroup = "Entwurfshelfer";
constexpr const char* kApplyDesign = "Γ übernehmen";
constexpr const char* kDesignLine = "V-Leitwerk: Fläche S_V = %s dm², Γ = %s°";

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A number in a German line (a decimal comma; English shows a point).
std::string decimal(double v) {
    std::string t = FormatFixed(v, 0, 1);
    for (char& ch : t)
        if (ch == '.') ch = ',';
    return t;
}

// The caption of a field in the language shown; a trapezoid's names its number.
QString caption(const EditorField& f) {
    // Cutting the last character, the 0, off the key for trapezoid 0 leaves the start that the
    // trapezoid keys share. What follows it in a key is the number shown: were the key for 0 "x0",
    // then "x2" would give "2".
    const std::string prefix = WingDihedralKey(0).substr(0, WingDihedralKey(0).size() - 1);
    if (f.kind.key.rfind(prefix, 0) == 0)
        return qs(translateMessage(kWingTrapezoidDihedral, {f.kind.key.substr(prefix.size())},
                                   currentLanguage()));
    return trq(f.kind.label);
}

// Tells the helper's two wanted areas from the other fields: build() puts them in the group box,
// and modelMayHaveChanged() doesn't compare their texts.
bool designField(const std::string& key) {
    return key == kShapeDesignHorizontal || key == kShapeDesignVertical;
}

} // namespace

// A tool window of the main window, as "Massen".
ShapeWindow::ShapeWindow(QWidget* parent, TForm1& form1, Dispatch dispatch)
    : QWidget(parent, Qt::Tool), form1_(form1), dispatch_(std::move(dispatch)) {
    // The title, group box and buttons get no text here. captions_ pairs the latter two with their
    // German text, and retranslate() fills them in, first through the reload() at the end.
    setObjectName(QStringLiteral("VForm"));
    auto* layout = new QVBoxLayout(this);
    auto* inputs = new QWidget;
    form_ = new QFormLayout(inputs);
    layout->addWidget(inputs);
    errorLabel = new QLabel;
    errorLabel->setObjectName(QStringLiteral("shapeError"));
    errorLabel->setWordWrap(true);
    errorLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(errorLabel);
    auto* design = new QGroupBox;
    design->setObjectName(QStringLiteral("design"));
    captions_.emplace_back(design, kDesignGroup);
    auto* designBox = new QVBoxLayout(design);
    designLayout_ = new QFormLayout;
    designBox->addLayout(designLayout_);
    designLabel = new QLabel;
    designLabel->setObjectName(QStringLiteral("designResult"));
    designBox->addWidget(designLabel);
    applyDesignButton = new QPushButton;
    applyDesignButton->setObjectName(QStringLiteral("applyDesign"));
    captions_.emplace_back(applyDesignButton, kApplyDesign);
    auto* applyRow = new QHBoxLayout;
    applyRow->addWidget(applyDesignButton);
    applyRow->addStretch();
    designBox->addLayout(applyRow);
    layout->addWidget(design);
    closeButton = new QPushButton;
    closeButton->setObjectName(QStringLiteral("close"));
    captions_.emplace_back(closeButton, "Schließen");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(applyDesignButton, &QPushButton::clicked, this, [this] {
        // When applyDesign() reports false, the fields and the model are left alone. Otherwise
        // fill() shows the new texts, and since setText() doesn't emit textEdited, edited() has to
        // be called by hand to pass the angle on.
        if (!editor_.applyDesign()) return;
        fill();
        edited();
    });
    // Closing only hides the window, so the editor and what was typed remain until the next
    // reload().
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    // Must stay last: it adds rows to both form layouts and sets the labels and buttons created
    // above.
    reload();
}

// Escape without a modifier takes the same path as a click on the close button; other keys keep
// Qt's handling.
void ShapeWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        closeButton->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ShapeWindow::build() {
    while (form_->rowCount() > 0) form_->removeRow(0);
    while (designLayout_->rowCount() > 0) designLayout_->removeRow(0);
    // removeRow() has deleted the line edits and labels, so the pointers kept here are dropped
    // before anything can follow them.
    fields_.clear();
    labels_.clear();
    for (const EditorField& f : editor_.fields()) {
        auto* edit = new QLineEdit;
        edit->setObjectName(qs(f.kind.key));
        auto* label = new QLabel;
        label->setBuddy(edit);
        // The handler gets its own copy of the key, because a later load may replace the field
        // that f refers to.
        const std::string key = f.kind.key;
        // textEdited comes from the user's typing only, not from setText(), so filling the fields
        // doesn't write back to the editor.
        connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& text) {
            editor_.type(key, text.toStdString());
            edited();
        });
        fields_.emplace_back(edit, key);
        labels_.emplace_back(label, key);
        (designField(key) ? designLayout_ : form_)->addRow(label, edit);
    }
}

// The pointer is good until the next build(), which deletes the line edits.
QLineEdit* ShapeWindow::field(const std::string& key) const {
    for (const auto& [edit, k] : fields_)
        if (k == key) return edit;
    return nullptr;
}

void ShapeWindow::retranslate() {
    setWindowTitle(trq(kWindowTitle));
    for (const auto& [w, german] : captions_) {
        // Each cast gives nullptr for the other kind of widget, so a button gets a text and a
        // group box a title.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(trq(german));
        if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(trq(german));
    }
    for (const auto& [label, key] : labels_)
        if (const EditorField* f = editor_.field(key)) label->setText(caption(*f));
    // The message and the design line are composed in the current language, so they are made anew
    // too.
    showState();
}

// The editor's field is used without a null check: fields_ must come from a build() on the same
// set of fields, which is why reload() builds before it fills.
void ShapeWindow::fill() {
    filling_ = true;
    for (const auto& [edit, key] : fields_) edit->setText(qs(editor_.field(key)->text));
    filling_ = false;
}

void ShapeWindow::edited() {
    if (filling_) return;
    // While the editor has a fault nothing is dispatched, so the model keeps its last accepted
    // inputs and only the message changes.
    if (!editor_.fault())
        dispatch_([this] {
            // The action fetches the model when it runs and commits into a copy; TForm1 changes
            // only through setOutOfPlaneInputs().
            AircraftModel model = form1_.currentModel();
            editor_.commit(model);
            form1_.setOutOfPlaneInputs(model);
        });
    showState();
}

void ShapeWindow::reload() {
    editor_.load(form1_.currentModel());
    build();
    fill();
    retranslate();
}

void ShapeWindow::modelMayHaveChanged() {
    // Another model, or other trapezoids: the fields as the model has them.
    ShapeEditor fresh;
    fresh.load(form1_.currentModel());
    // Different counts settle it at once, and they keep the index below within both lists.
    bool same = fresh.fields().size() == editor_.fields().size();
    for (std::size_t i = 0; same && i < fresh.fields().size(); ++i) {
        const EditorField &a = fresh.fields()[i], &b = editor_.fields()[i];
        // A wanted area typed into the helper is no sign of another model, so only its key counts.
        // A dihedral that reads "3" here and "2" in the model does lead to a reload.
        same = a.kind.key == b.kind.key && (designField(a.kind.key) || a.text == b.text);
    }
    // Reloading deletes the line edits, and with them focus and cursor, so it is done only on a
    // real difference.
    if (!same) reload();
}

// Derives the message, the design line and the button from the editor each time, so no copy of its
// state can go stale. Fault and design are asked for separately.
void ShapeWindow::showState() {
    const std::optional<EditorMessage> bad = editor_.fault();
    errorLabel->setText(bad ? qs(bad->text()) : QString());
    errorLabel->setVisible(bad.has_value());
    const std::optional<VTailDesign> d = editor_.design();
    designLabel->setText(
        d ? qs(translateMessage(kDesignLine, {decimal(d->area), decimal(d->dihedralDeg)},
                                currentLanguage()))
          : QString());
    // The button can be pressed only while there is a design to take over.
    applyDesignButton->setEnabled(d.has_value());
}

} // namespace kalmora::qt
