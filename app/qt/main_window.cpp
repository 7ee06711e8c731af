/*
 * Builds the main window and joins it to TForm1, whose methods handle its events. The menu and the
 * controls come from tables and are kept by name in actions_ and widgets_; bindEvents() connects
 * them so that a user's event runs its handler through dispatch(), which then refreshes the
 * caption and the visible secondary windows. In the other direction TForm1 reads and changes the
 * widgets through the methods that take an EditId, LabelId or GridId. Captions and cells keep
 * their German source beside the text shown, so a language switch can translate them again.
 * Secondary windows are made on first use, as children of this window.
 */
#include "app/qt/main_window.h"

#include "app/form_table.h"
#include "app/qt/about_box.h"
#include "app/qt/airfoil_window.h"
#include "app/qt/form_button.h"
#include "app/qt/form_edit.h"
#include "app/qt/form_grid.h"
#include "app/qt/geometry_window.h"
#include "app/qt/image_canvas.h"
#include "app/qt/language.h"
#include "app/qt/mass_window.h"
#include "app/qt/program_icon.h"
#include "app/qt/rib_window.h"
#include "app/qt/safe_file.h"
#include "app/qt/shape_window.h"
#include "app/qt/window_builder.h"
#include "calc/errors.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

namespace kalmora::qt {

// The order matters. The menu comes first because its height is taken off the form's, and the
// controls exist before bindEvents() looks them up. form1_ must be set before anything calls
// dispatch() or setText(), since both use it. FormCreate runs last of the set-up, when the changes
// it makes already reach the bound handlers.
MainWindow::MainWindow(Dialogs& dialogs, Printer& printer) {
    // The form's font is laid out for a narrow sans serif; where it is missing, a
    // metric-compatible one keeps the captions clear of their neighbours.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    const WindowDesc& w = findWindow(WindowId::Form1);
    setObjectName(qs(w.name));
    setWindowTitle(trq(w.caption));
    // Pixels drawn at build time: no SVG icon engine to load at start-up.
    setWindowIcon(programIcon());
    // An icon the application already has is kept; otherwise windows without one of their own get
    // this one.
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(windowIcon());
    buildMenu();
    // The form keeps its fixed layout; on a screen smaller than the form it
    // scrolls instead of being cut off.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ClientScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The scroll area stretches the client area to fill a larger window but never shrinks it below
    // the minimum size set further down; from there on it scrolls.
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus); // no stop of its own in the tab order
    central_ = new QWidget;
    central_->setObjectName(QStringLiteral("ClientArea"));
    central_->setAutoFillBackground(true);
    QPalette p = central_->palette();
    p.setColor(QPalette::Window, qc(w.background));
    central_->setPalette(p);
    scroll_->setPalette(p);
    central_->setContentsMargins(5, 5, 5, 5);
    // The table's height includes the menu bar, which lies outside the client area: a height of
    // 600 with a bar of 22 leaves 578 for the controls.
    const QSize form(w.width, w.height - menuBar()->sizeHint().height());
    central_->setMinimumSize(form);
    scroll_->setWidget(central_);
    setCentralWidget(scroll_);
    buildControls();
    resize(fittedSize(QSize(w.width, w.height)));

    form1_ = std::make_unique<TForm1>(*this, dialogs, printer);
    // Set before the first dispatch, so that an error during FormCreate already has somewhere to
    // be shown.
    form1_->errorDisplay = [this](const std::string& text) { showMessage(text); };
    bindEvents();
    dispatch([this] { form1_->FormCreate(); });
    // The first keystroke goes into the model name.
    edit(EditId::Edit7)->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() {
    // Destroying the widgets moves the focus and raises their events; no
    // handler may run once the window is going.
    for (QWidget* w : std::as_const(widgets_)) {
        w->disconnect(this);
        // The filter and undo callbacks are plain function objects, not signal connections, so
        // disconnect() does not reach them. They call into form1_, a member that is destroyed
        // before the child widgets are.
        if (auto* e = qobject_cast<FormEdit*>(w)) {
            e->keyFilter = nullptr;
            e->undoEmptying = nullptr;
        }
        if (auto* g = qobject_cast<FormGrid*>(w)) g->keyFilter = nullptr;
    }
}

// Limits the wanted size to the screen's free area less the frame allowance, but never to less
// than 320 by 240. With 1024 by 768 free, the room is 1008 by 728, so a wanted 1100 by 700 becomes
// 1008 by 700. With 300 by 200 free, the room of 284 by 160 is raised to 320 by 240.
QSize MainWindow::fittedSize(QSize wanted) const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return wanted;
    // The frame the window manager adds is not known before the window is shown:
    // leave room for a usual one.
    const QSize room = screen->availableGeometry().size() - QSize(16, 40);
    return wanted.boundedTo(room.expandedTo(QSize(320, 240)));
}

// The way from a user's event to a handler. Calls can nest: a handler that writes a cell of the
// first two grids raises itemChanged, which is bound to dispatch() as well. Hidden secondary
// windows are not told of changes here; the show methods reload them instead. A new entry point
// that can change the model should come through here, or the caption and the open windows fall
// behind.
void MainWindow::dispatch(const std::function<void()>& handler) {
    form1_->handle(handler);
    updateCaption();
    // Another model, or another planform: the rib window follows.
    if (ribs_ && ribs_->isVisible() && !inRibWindow_) ribs_->modelMayHaveChanged();
    // Another model's masses, or a run's results: the masses' window follows.
    if (masses_ && masses_->isVisible() && !inMassWindow_) masses_->modelMayHaveChanged();
    // Another model's V-tail and dihedral, or other trapezoids: their window follows.
    if (shapes_ && shapes_->isVisible() && !inShapeWindow_) shapes_->modelMayHaveChanged();
}

// Made on the first call and then reused; Qt deletes it with its parent, this window. The callback
// it gets is dispatch() with a flag around it.
RibWindow* MainWindow::ribWindow() {
    if (!ribs_)
        ribs_ = new RibWindow(this, *form1_, [this](const std::function<void()>& handler) {
            // The window's own edits: it shows their effect itself.
            inRibWindow_ = true;
            // While the flag is set, dispatch() leaves out the rib window only: an edit made there
            // still refreshes the mass and shape windows if they are visible.
            dispatch(handler);
            inRibWindow_ = false;
        });
    return ribs_;
}

MassWindow* MainWindow::massWindow() {
    if (!masses_)
        masses_ = new MassWindow(this, *form1_, [this](const std::function<void()>& handler) {
            // Keeps dispatch() from telling the mass window about an edit it made itself; the rib
            // and shape windows still hear of it.
            inMassWindow_ = true;
            dispatch(handler);
            inMassWindow_ = false;
        });
    return masses_;
}

ShapeWindow* MainWindow::shapeWindow() {
    if (!shapes_)
        shapes_ = new ShapeWindow(this, *form1_, [this](const std::function<void()>& handler) {
            // The same guard for the shape window's own edits.
            inShapeWindow_ = true;
            dispatch(handler);
            inShapeWindow_ = false;
        });
    return shapes_;
}

// Reloads before showing, because dispatch() passes over a hidden window and its contents may
// belong to an earlier state of the model. Calling shapeWindow() first also makes sure that
// shapes_ is set for the lines below.
void MainWindow::showShapeWindow() {
    shapeWindow()->reload();
    shapes_->show();
    shapes_->raise();
}

void MainWindow::showMassWindow() {
    // What changed while the window was hidden is caught up here.
    massWindow()->reload();
    masses_->show();
    masses_->raise();
}

void MainWindow::showRibWindow() {
    // Needed even if the window was open before, since changes made while it was hidden did not
    // reach it.
    ribWindow()->reload();
    ribs_->show();
    ribs_->raise();
    // Opened again while open (behind the main window): it takes the keyboard.
    ribs_->activateWindow();
}

// Starts from the translated caption of the window table each time and lets TForm1 make the full
// title from it. The title on screen is never used as input, so nothing piles up over repeated
// calls.
void MainWindow::updateCaption() {
    const std::string base = trq(findWindow(WindowId::Form1).caption).toStdString();
    setWindowTitle(QString::fromStdString(form1_->windowTitle(base)));
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // closeMainWindow() has set the flag, so the question in FormCloseQuery is not asked. The flag
    // is cleared at once: a later attempt to close asks again.
    if (closeConfirmed_) {
        closeConfirmed_ = false;
        e->accept();
        return;
    }
    // Starts as false, so the window closes only if FormCloseQuery has returned true.
    bool close = false;
    dispatch([&] { close = form1_->FormCloseQuery(); });
    if (close)
        e->accept();
    else
        e->ignore();
}

void MainWindow::buildControls() {
    // The client area carries the window's font; most controls inherit it.
    central_->setFont(windowFont(WindowId::Form1));
    // Fills widgets_, in which grid() and edit() look up their widgets by name; nothing below
    // works before this call.
    buildWindow(WindowId::Form1, central_, widgets_);
    // Tab walks the rib cells one by one (not the root's span, which shows only
    // "-----"); the result grids are no stops, nothing is typed there.
    grid(GridId::StringGrid1)->setTabThroughCells(true, {{1, 1}});
    grid(GridId::StringGrid2)->setTabThroughCells(true, {{1, 1}});
    grid(GridId::StringGrid3)->setTabThroughCells(false);
    grid(GridId::StringGrid4)->setTabThroughCells(false);
    // Results are shown, never typed over.
    grid(GridId::StringGrid3)->setReadOnly();
    grid(GridId::StringGrid4)->setReadOnly();
    QWidget* prev = nullptr;
    // Links each widget to the one before it. A name without a widget is skipped and prev stays as
    // it is, so for A, a missing B, and C the chain runs from A straight to C.
    for (std::string_view name : tabOrder()) {
        QWidget* wdg = widgets_.value(qs(name));
        if (prev && wdg) QWidget::setTabOrder(prev, wdg);
        if (wdg) prev = wdg;
    }
}

// Goes through the menu table once, in order. A row's parent must stand before it, because the
// submenu or item is added to the QMenu that the parent's row put into menus. Every row ends up in
// actions_ under its name, where the key bindings, bindEvents() and retranslate() find it.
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
                QMenu* menu = menuBar()->addMenu(trq(m.caption));
                menu->setObjectName(name);
                menus.insert(name, menu);
                // A menu is entered through its menuAction(), whose text is the menu's title. That
                // lets retranslate() treat menus and plain items alike.
                actions_.insert(name, menu->menuAction());
            } else {
                QAction* a = menuBar()->addAction(trq(m.caption));
                a->setObjectName(name);
                actions_.insert(name, a);
            }
        } else if (std::any_of(menuTable().begin(), menuTable().end(),
                               [&](const MenuDesc& x) { return x.parent == m.name; })) {
            // An item with items of its own opens a submenu ("Exportieren").
            QMenu* menu = menus.value(qs(m.parent))->addMenu(trq(m.caption));
            menu->setObjectName(name);
            menus.insert(name, menu);
            actions_.insert(name, menu->menuAction());
        } else {
            QMenu* menu = menus.value(qs(m.parent));
            // An empty caption stands for a separator. It gets a name and an entry like the
            // others, and retranslate() passes over it by the same test for an empty caption.
            QAction* a = m.caption.empty() ? menu->addSeparator() : menu->addAction(trq(m.caption));
            a->setObjectName(name);
            actions_.insert(name, a);
        }
    }
    // The language menu shows which language is on.
    auto* languages = new QActionGroup(this);
    // An action group is exclusive by default: checking one language takes the check mark off the
    // other. A name that is not in the menu table is skipped.
    for (const char* name : {"Deutsch1", "English1"}) {
        QAction* a = actions_.value(QString::fromLatin1(name));
        if (!a) continue;
        a->setCheckable(true);
        languages->addAction(a);
    }
    checkLanguageAction();
    // The platform's own keys for the file commands; F1 opens the guide's hint,
    // F9 computes. A key the platform has no binding for falls back to the
    // common one.
    const auto bind = [this](const char* name, QKeySequence::StandardKey key,
                             const QKeySequence& fallback) {
        QAction* a = actions_.value(QString::fromLatin1(name));
        if (!a) return;
        QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        // The fallback counts only if the platform lists no key at all. Otherwise all of its keys
        // are set, which may be several for one command. If Quit has none, for instance, Ctrl+Q is
        // used.
        if (keys.isEmpty() && !fallback.isEmpty()) keys << fallback;
        a->setShortcuts(keys);
    };
    bind("Neu1", QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    bind("ffnen1", QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    bind("Speichern1", QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    bind("Speichernunter1", QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    bind("ErgebnisDrucken1", QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    bind("Ende2", QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    bind("Hilfe1", QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
    if (QAction* a = actions_.value(QStringLiteral("Rechnen1"))) a->setShortcut(calculateKey());
    // F10 opens the menu bar, as in most desktop programs.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("MenuBarKey"));
    connect(f10, &QShortcut::activated, this, [this] {
        const QList<QAction*> top = menuBar()->actions();
        if (top.isEmpty()) return;
        menuBar()->setFocus(Qt::ShortcutFocusReason);
        menuBar()->setActiveAction(top.first());
    });
}

// The one place that names the key: the menu's shortcut and the button's tooltip both take it from
// here, so they agree.
QKeySequence MainWindow::calculateKey() {
    return QKeySequence(Qt::Key_F9);
}

// Gives, for example, "Rechnen (F9)". The word is translated, so this has to run again after a
// language switch; retranslate() does so once the widgets have their new texts.
void MainWindow::showCalculateKey() {
    // "Rechnen" names its key in its tooltip, as the menu shows it beside the item.
    if (QWidget* b = widgets_.value(QStringLiteral("Button1")))
        b->setToolTip(trq("Rechnen") + QStringLiteral(" (") +
                      calculateKey().toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

// Sets the check marks from the current language, with German marked for anything but English.
// setChecked() does not emit triggered, so this cannot start another switchLanguage().
void MainWindow::checkLanguageAction() {
    const bool english = currentLanguage() == Language::English;
    if (QAction* a = actions_.value(QStringLiteral("Deutsch1"))) a->setChecked(!english);
    if (QAction* a = actions_.value(QStringLiteral("English1"))) a->setChecked(english);
}

// The language is set first because retranslate() fetches its texts through trq(), which uses the
// current one. languageChosen is called last and may be unset; the program's start-up uses it to
// remember the choice.
void MainWindow::switchLanguage(Language language) {
    kalmora::setLanguage(language);
    installQtTranslations(language);
    retranslate();
    if (languageChosen) languageChosen(language);
}

// Gives the menu, the controls, the grids, the secondary windows made so far and the caption their
// texts in the current language. It translates from the German sources, never from what is on
// screen, so switching back and forth loses nothing.
void MainWindow::retranslate() {
    for (const MenuDesc& m : menuTable())
        if (QAction* a = actions_.value(qs(m.name)); a && !m.caption.empty())
            a->setText(trq(m.caption));
    checkLanguageAction();
    retranslateWidgets(WindowId::Form1, widgets_);
    showCalculateKey();
    for (GridId id :
         {GridId::StringGrid1, GridId::StringGrid2, GridId::StringGrid3, GridId::StringGrid4}) {
        FormGrid* g = grid(id);
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) {
                QTableWidgetItem* it = g->item(r, c);
                // The source role holds the German text that setCell() wrote, the shown role its
                // translation as last displayed. If the cell's text still equals the shown one,
                // nobody has typed over it. A cell shown as "Root" that now reads "12" is left
                // alone.
                const QVariant source = it->data(kSourceRole);
                // A cell the user typed into since keeps what was typed.
                if (source.isValid() && it->text() == it->data(kShownRole).toString()) {
                    const QString shown = trq(source.toString().toStdString());
                    it->setData(kShownRole, shown);
                    it->setText(shown);
                }
            }
    }
    // Windows not made yet get their texts when they are made.
    if (about_) about_->retranslate();
    if (geometry_) geometry_->retranslate();
    if (airfoil_) airfoil_->retranslate();
    if (ribs_) ribs_->retranslate();
    if (masses_) masses_->retranslate();
    if (shapes_) shapes_->retranslate();
    // The caption is not among the widgets' texts, and no dispatch() need follow a language
    // switch, so it is renewed here.
    updateCaption();
}

// Connects signals and callbacks to the TForm1 handlers, nearly all through dispatch(). The
// lookups by name are not checked for null here, so a name changed in the menu or window tables
// has to be changed in this method too. The casts likewise rely on the tables creating the widget
// type named.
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
    on(QStringLiteral("AVLExport1"), &TForm1::AVLExport1Click);
    on(QStringLiteral("XFLR5Export1"), &TForm1::XFLR5Export1Click);
    on(QStringLiteral("N1"), &TForm1::N1Click);
    on(QStringLiteral("Ende2"), &TForm1::Ende2Click);
    on(QStringLiteral("Profil1"), &TForm1::Profil1Click);
    // The menu item, the button, and Enter in a field or rib cell all run this same handler, so a
    // change to it affects every way of computing.
    on(QStringLiteral("Rechnen1"), &TForm1::Button1MouseDown);
    on(QStringLiteral("Modellgeometrie1"), &TForm1::Button3Click);
    on(QStringLiteral("Rippen1"), &TForm1::Rippen1Click);
    on(QStringLiteral("Massen1"), &TForm1::Massen1Click);
    on(QStringLiteral("VForm1"), &TForm1::VForm1Click);
    on(QStringLiteral("Info1"), &TForm1::Info1Click);
    on(QStringLiteral("Hilfe1"), &TForm1::Hilfe1Click);
    // The language items go to switchLanguage() without dispatch(): they leave the model alone,
    // and retranslate() brings the caption and the windows up to date itself.
    connect(actions_.value(QStringLiteral("Deutsch1")), &QAction::triggered, this,
            [this] { switchLanguage(Language::German); });
    connect(actions_.value(QStringLiteral("English1")), &QAction::triggered, this,
            [this] { switchLanguage(Language::English); });

    // Makes the slot for a handler without arguments. It captures the member pointer by value,
    // since it outlives this method.
    const auto call = [this](void (TForm1::*handler)()) {
        return [this, handler] { dispatch([this, handler] { (form1_.get()->*handler)(); }); };
    };
    const auto button = [this](const char* name) {
        return static_cast<FormButton*>(widgets_.value(QString::fromLatin1(name)));
    };
    // "Rechnen" and "Profildatei" act on the mouse press, or on Space or Enter
    // when they have the focus.
    const auto pressed = [&](const char* name, void (TForm1::*handler)()) {
        connect(button(name), &FormButton::mousePressed, this, call(handler));
        connect(button(name), &FormButton::keyPressed, this, call(handler));
    };
    pressed("Button1", &TForm1::Button1MouseDown);
    pressed("Button2", &TForm1::Button2MouseDown);
    connect(button("Button3"), &QPushButton::clicked, this, call(&TForm1::Button3Click));
    connect(button("Button4"), &QPushButton::clicked, this, call(&TForm1::Button4Click));
    showCalculateKey();
    // Enter in an input field computes, as "Rechnen" does.
    for (EditId id : {EditId::Edit1, EditId::Edit2, EditId::Edit3, EditId::Edit4, EditId::Edit5,
                      EditId::Edit6, EditId::Edit7, EditId::Edit11})
        connect(edit(id), &FormEdit::enterPressed, this, call(&TForm1::Button1MouseDown));

    connect(edit(EditId::Edit1), &FormEdit::mousePressed, this, call(&TForm1::Edit1MouseDown));
    connect(edit(EditId::Edit2), &FormEdit::mousePressed, this, call(&TForm1::Edit2MouseDown));
    connect(edit(EditId::Edit3), &FormEdit::mousePressed, this, call(&TForm1::Edit3MouseDown));
    for (EditId id :
         {model_edit::kWingTrapezoids, model_edit::kTailTrapezoids, model_edit::kTailDistance}) {
        // The field asks and gets an answer back, so this is a callback and not a signal. The
        // local result can be captured by reference because it is read only after dispatch() has
        // returned; it stays false if the handler sets nothing.
        edit(id)->undoEmptying = [this, id] {
            bool undone = false;
            dispatch([&] { undone = form1_->UndoEmptying(id); });
            return undone;
        };
        // Once the focus leaves the field, ForgetEmptying is called, so what UndoEmptying relies
        // on is tied to one stay in the field.
        connect(edit(id), &FormEdit::focusLeft, this,
                [this, id] { dispatch([this, id] { form1_->ForgetEmptying(id); }); });
    }
    connect(edit(EditId::Edit1), &FormEdit::keyReleased, this,
            [this](bool editing) { dispatch([this, editing] { form1_->Edit1KeyUp(editing); }); });
    connect(edit(EditId::Edit2), &FormEdit::keyReleased, this,
            [this](bool editing) { dispatch([this, editing] { form1_->Edit2KeyUp(editing); }); });
    connect(edit(EditId::Edit8), &FormEdit::mousePressed, this, call(&TForm1::Edit8MouseDown));
    connect(edit(EditId::Edit9), &FormEdit::mousePressed, this, call(&TForm1::Edit9MouseDown));
    connect(edit(EditId::Edit10), &FormEdit::mousePressed, this, call(&TForm1::Edit10MouseDown));
    connect(edit(EditId::Edit8), &FormEdit::focusEnteredByKey, this, call(&TForm1::Edit8Enter));
    connect(edit(EditId::Edit9), &FormEdit::focusEnteredByKey, this, call(&TForm1::Edit9Enter));
    connect(edit(EditId::Edit10), &FormEdit::focusEnteredByKey, this, call(&TForm1::Edit10Enter));
    // Typing into any field is its change event, as a handler's setText is: the
    // calculators compute, and an input's change takes away older results.
    for (int n = 1; n <= kEditCount; ++n) {
        const auto id = static_cast<EditId>(n);
        // textEdited comes only from the user's typing, not from QLineEdit::setText().
        // MainWindow::setText() therefore calls editChanged() itself, and each change is reported
        // once. With textChanged here, a text set by a handler would be reported twice.
        connect(edit(id), &QLineEdit::textEdited, this,
                [this, id] { dispatch([this, id] { form1_->editChanged(id); }); });
    }
    for (GridId id : {GridId::StringGrid1, GridId::StringGrid2}) {
        // Unlike textEdited, itemChanged also comes when the program writes a cell, so cellChanged
        // can run in the middle of another handler.
        connect(grid(id), &QTableWidget::itemChanged, this, [this, id](QTableWidgetItem* it) {
            dispatch([this, id, it] { form1_->cellChanged(id, it->column(), it->row()); });
        });
        connect(grid(id), &FormGrid::cellEditorTyped, this,
                [this, id](int col, int row, const QString& text) {
                    // The text travels with the signal, because the item does not hold an open
                    // editor's text until it is committed.
                    dispatch([&] { form1_->cellEditorTyped(id, col, row, text.toStdString()); });
                });
        // Enter in a rib cell computes, as in a field.
        connect(grid(id), &FormGrid::enterPressed, this, call(&TForm1::Button1MouseDown));
    }

    // Wraps a TForm1 key handler as a KeyFilter. The result starts empty, and an empty result
    // means that the key is dropped, so a handler that gives no answer inserts nothing.
    const auto filter = [this](std::optional<char> (TForm1::*handler)(char)) {
        return [this, handler](char c) {
            std::optional<char> result;
            dispatch([&] { result = (form1_.get()->*handler)(c); });
            return result;
        };
    };
    for (EditId id : {EditId::Edit3, EditId::Edit12, EditId::Edit5, EditId::Edit6, EditId::Edit11,
                      EditId::Edit8, EditId::Edit9, EditId::Edit10})
        edit(id)->keyFilter = filter(&TForm1::EditKeyPress);
    grid(GridId::StringGrid1)->keyFilter = filter(&TForm1::StringGrid1KeyPress);
    grid(GridId::StringGrid2)->keyFilter = filter(&TForm1::StringGrid2KeyPress);

    connect(grid(GridId::StringGrid1), &FormGrid::focusLost, this, call(&TForm1::StringGrid1Exit));
    connect(grid(GridId::StringGrid2), &FormGrid::focusLost, this, call(&TForm1::StringGrid2Exit));
    connect(grid(GridId::StringGrid3), &FormGrid::focusLost, this, call(&TForm1::StringGrid3Exit));
    connect(grid(GridId::StringGrid4), &FormGrid::focusLost, this, call(&TForm1::StringGrid4Exit));

    const auto radio = [this](const char* name) {
        return static_cast<QRadioButton*>(widgets_.value(QString::fromLatin1(name)));
    };
    connect(radio("RadioButton1"), &QRadioButton::clicked, this, call(&TForm1::Click1));
    connect(radio("RadioButton2"), &QRadioButton::clicked, this, call(&TForm1::Click2));
    connect(radio("RadioButton3"), &QRadioButton::clicked, this, call(&TForm1::Click3));

    (void)f;
}

// Builds the widget's name from the id's number, "Edit7" for EditId::Edit7, and looks it up.
// label() and grid() work the same way. The cast is unchecked, so the window table must create the
// matching type under each of these names.
FormEdit* MainWindow::edit(EditId id) const {
    return static_cast<FormEdit*>(widgets_.value(QStringLiteral("Edit%1").arg(index(id))));
}
QLabel* MainWindow::label(LabelId id) const {
    return static_cast<QLabel*>(widgets_.value(QStringLiteral("Label%1").arg(index(id))));
}
FormGrid* MainWindow::grid(GridId id) const {
    return static_cast<FormGrid*>(widgets_.value(QStringLiteral("StringGrid%1").arg(index(id))));
}

std::string MainWindow::text(EditId id) const {
    return edit(id)->text().toStdString();
}

void MainWindow::setText(EditId id, std::string_view text) {
    FormEdit* e = edit(id);
    const QString t = qs(text);
    // An equal text raises no change event. This also ends a chain of handlers that set each
    // other's fields, as soon as the values no longer change.
    if (e->text() == t) return;
    e->setText(t);
    e->setCursorPosition(0); // a text set by a command shows from its start
    // The change event runs at once, inside the handler that set the text.
    form1_->editChanged(id);
}

// Returns the German source kept as a property, not the translation on screen, so callers can
// compare captions whatever the language is.
std::string MainWindow::caption(LabelId id) const {
    return label(id)->property(kSourceProperty).toString().toStdString();
}

void MainWindow::setCaption(LabelId id, std::string_view text) {
    QLabel* l = label(id);
    setSourceText(l, text);
    // A new text may be wider than the old one and would be cut off at the label's former size.
    l->adjustSize();
}

namespace {

// Accepts 0 to rowCount() - 1: with 10 rows, 9 passes and 10 throws. Without the check, item()
// would return a null pointer, which the callers dereference.
int checkedRow(const FormGrid* g, int row) {
    if (row < 0 || row >= g->rowCount()) throw GridIndexError();
    return row;
}
int checkedColumn(const FormGrid* g, int col) {
    if (col < 0 || col >= g->columnCount()) throw GridIndexError();
    return col;
}

} // namespace

std::string MainWindow::cell(GridId id, int col, int row) const {
    FormGrid* g = grid(id);
    // The range check does not prove that there is an item: every cell of the grid must have been
    // given one beforehand.
    QTableWidgetItem* it = g->item(checkedRow(g, row), checkedColumn(g, col));
    const QVariant source = it->data(kSourceRole);
    // What the handlers wrote reads back in German; what the user typed as typed.
    if (source.isValid() && it->text() == it->data(kShownRole).toString())
        return source.toString().toStdString();
    return it->text().toStdString();
}

void MainWindow::setCell(GridId id, int col, int row, std::string_view text) {
    FormGrid* g = grid(id);
    QTableWidgetItem* it = g->item(checkedRow(g, row), checkedColumn(g, col));
    const QString shown = trq(text);
    // Both roles are stored before the display text, so the itemChanged that setText() raises
    // finds shown text and cell text equal, and cell() returns the German source at that point.
    it->setData(kSourceRole, qs(text));
    it->setData(kShownRole, shown);
    it->setText(shown);
}

void MainWindow::setColumnWidth(GridId id, int col, int width) {
    FormGrid* g = grid(id);
    g->setColumnWidth(checkedColumn(g, col), width);
}

void MainWindow::setRowHeight(GridId id, int row, int height) {
    FormGrid* g = grid(id);
    checkedRow(g, row);
    // A negative height hides the row, and rowHeight() reports a hidden row as -1, so a height
    // read there can be written back here.
    if (height < 0) {
        g->setRowHidden(row, true);
    } else {
        g->setRowHidden(row, false);
        g->setRowHeight(row, height);
    }
}

int MainWindow::rowHeight(GridId id, int row) const {
    FormGrid* g = grid(id);
    checkedRow(g, row);
    // Qt gives 0 as the height of a hidden row; -1 tells it apart from a row that is merely very
    // low.
    return g->isRowHidden(row) ? -1 : g->rowHeight(row);
}

void MainWindow::setGridHeight(GridId id, int height) {
    FormGrid* g = grid(id);
    g->resize(g->width(), height);
}

int MainWindow::gridHeight(GridId id) const {
    return grid(id)->height();
}

// Replaces the selection with the rectangle. A negative left or top selects nothing and drops the
// current cell too.
void MainWindow::setSelection(GridId id, GridRect rect) {
    FormGrid* g = grid(id);
    g->clearSelection();
    if (rect.left < 0 || rect.top < 0) {
        g->setCurrentItem(nullptr);
        return;
    }
    const int maxCol = g->columnCount() - 1, maxRow = g->rowCount() - 1;
    // The corners may come in either order, and the far side is cut to the grid. With 3 columns,
    // left 3 and right 1 give columns 1 to 2.
    const int l = std::min(rect.left, rect.right),
              r = std::min(std::max(rect.left, rect.right), maxCol);
    const int t = std::min(rect.top, rect.bottom),
              b = std::min(std::max(rect.top, rect.bottom), maxRow);
    // A rectangle that starts beyond the last column or row selects nothing; the old selection is
    // already cleared by then.
    if (l > maxCol || t > maxRow) return;
    g->setRangeSelected(QTableWidgetSelectionRange(t, l, b, r), true);
}

GridRect MainWindow::selection(GridId id) const {
    const auto ranges = grid(id)->selectedRanges();
    // Only the first range is reported; if several separate ranges are selected, the others are
    // left out.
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
    FormGrid* g = grid(id);
    return GridCell{g->currentColumn(), g->currentRow()};
}

// Writes the text of an open cell editor into its table. Does nothing if the focus is not inside a
// table of this window or of one of its child windows.
void MainWindow::commitPendingEdits() {
    // A shortcut (Ctrl+S, Ctrl+Q) or the title bar's close button leaves the
    // focus in the cell editor: nothing has confirmed its text yet. An editor
    // without the focus has confirmed it when it lost it. The tables of this
    // window and of its secondary ones (the rib window's) count alike.
    QWidget* focus = QApplication::focusWidget();
    // Climbs from the focused widget, because the focus may be on a part inside the cell's widget.
    // The widget looked for is the one whose parent is the table's viewport and whose grandparent
    // is the table itself.
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        auto* view = w->parentWidget() && w->parentWidget()->parentWidget()
                         ? qobject_cast<QAbstractItemView*>(w->parentWidget()->parentWidget())
                         : nullptr;
        if (!view || w->parentWidget() != view->viewport()) continue;
        // The secondary windows are this window's children, across windows.
        bool ours = false;
        // parentWidget() goes on past a window's edge, so a table in the rib window also leads up
        // to this one.
        for (QWidget* up = view; up && !ours; up = up->parentWidget()) ours = up == this;
        if (!ours) return;
        // Every table's cell editor is a line edit; a widget placed in a cell
        // for good (the spar's side, a combo box) has nothing to confirm.
        const QModelIndex at = view->currentIndex();
        if (!at.isValid() || !qobject_cast<QLineEdit*>(w)) return;
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(at);
        if (!delegate) return;
        // The delegate's signals make the view store the text and then close the editor. The
        // commit must come first, since closing alone would discard the text. NoHint keeps the
        // view from opening an editor in the next cell.
        emit delegate->commitData(w);
        emit delegate->closeEditor(w, QAbstractItemDelegate::NoHint);
        return;
    }
}

void MainWindow::focusEdit(EditId id) {
    FormEdit* e = edit(id);
    e->setFocus(Qt::OtherFocusReason);
    // With everything selected, the next typed character replaces the old value.
    e->selectAll();
}

// setChecked() does not emit clicked, the signal that bindEvents() listens to, so choosing a
// button from a handler does not run Click1 to Click3.
void MainWindow::setRadioChecked(RadioId id) {
    auto* r = static_cast<QRadioButton*>(
        widgets_.value(QStringLiteral("RadioButton%1").arg(static_cast<int>(id))));
    r->setChecked(true);
}

// Made on the first call. The button is connected only then; connecting it on every call would run
// the handler several times per click.
AboutBox* MainWindow::aboutBox() {
    if (!about_) {
        about_ = new AboutBox(this);
        connect(about_->okButton, &QPushButton::clicked, this,
                [this] { dispatch([this] { form1_->OKButtonClick(); }); });
    }
    return about_;
}

// The handler numbers do not follow the order of the buttons: apply is 1, save is 2, close is 3
// and load is 4.
AirfoilWindow* MainWindow::airfoilWindow() {
    if (!airfoil_) {
        airfoil_ = new AirfoilWindow(this);
        connect(airfoil_->applyButton, &QPushButton::clicked, this,
                [this] { dispatch([this] { form1_->Form4Button1Click(); }); });
        connect(airfoil_->closeButton, &QPushButton::clicked, this,
                [this] { dispatch([this] { form1_->Form4Button3Click(); }); });
        connect(airfoil_->saveButton, &QPushButton::clicked, this,
                [this] { dispatch([this] { form1_->Form4Button2Click(); }); });
        connect(airfoil_->loadButton, &QPushButton::clicked, this,
                [this] { dispatch([this] { form1_->Form4Button4Click(); }); });
    }
    return airfoil_;
}

void MainWindow::showAirfoilWindow(const AirfoilView& view) {
    // The window gets its contents before it is shown. If it is already open, the same call
    // updates it and brings it to the front.
    airfoilWindow()->showView(view);
    airfoil_->show();
    airfoil_->raise();
}

void MainWindow::hideAirfoilWindow() {
    // Hiding must not create the window, so this tests the pointer instead of calling
    // airfoilWindow().
    if (airfoil_) airfoil_->hide();
}

void MainWindow::saveAirfoilPicture(const std::string& path) {
    // Creates the window if need be, so a picture can be saved without the window ever having been
    // shown.
    airfoilWindow()->savePicture(path);
}

// Made once, like the other secondary windows. Handlers may cause this through geometryCanvas()
// before the window is first shown.
GeometryWindow* MainWindow::geometryWindow() {
    if (!geometry_) {
        geometry_ = new GeometryWindow(this);
        connect(geometry_->closeButton, &QPushButton::clicked, this,
                [this] { dispatch([this] { form1_->Form3Button1Click(); }); });
        connect(geometry_->saveButton, &QPushButton::clicked, this,
                [this] { dispatch([this] { form1_->Form3Button2Click(); }); });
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
    keepOnScreen(geometry_);
    geometry_->raise();
}
void MainWindow::hideGeometryWindow() {
    if (geometry_) geometry_->hide();
}
bool MainWindow::geometryWindowShown() const {
    // False both for a window not made yet and for a hidden one.
    return geometry_ && geometry_->isVisible();
}
void MainWindow::closeMainWindow() {
    // Must be set before close(), which calls closeEvent() before it returns. It lets a handler
    // close the window without FormCloseQuery being asked.
    closeConfirmed_ = true;
    close();
}

Canvas& MainWindow::geometryCanvas() {
    // The canvas belongs to the geometry window, so asking for it creates that window, still
    // hidden. The reference stays valid as long as the window exists.
    return geometryWindow()->canvas();
}

void MainWindow::saveGeometryPicture(const std::string& path) {
    // The note is fetched anew for each save and set before savePicture(), which writes it below
    // the drawing; otherwise the file would carry the name and scale of an earlier one.
    geometryWindow()->pictureNote = form1_->planformPictureNote();
    geometryWindow()->savePicture(path);
}

// Takes the German text and translates it here, so callers must not translate it first. TForm1's
// errorDisplay ends here too. If messageSink is set, it gets the text and no box opens; otherwise
// the call returns only when the user has closed the box.
void MainWindow::showMessage(std::string_view text) {
    if (messageSink) {
        messageSink(trq(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, trq("Kalmora"), trq(text), QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::beep() {
    QApplication::beep();
}

} // namespace kalmora::qt
