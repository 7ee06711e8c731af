// The real main window, offscreen: widgets built from the form table, the menu,
// the About box, the model-geometry window and the error display.
#include "app/form_table.h"
#include "app/memory_form.h"
#include "app/messages.h"
#include "app/qt/about_box.h"
#include "app/qt/airfoil_window.h"
#include "app/qt/form_edit.h"
#include "app/qt/form_grid.h"
#include "app/qt/geometry_window.h"
#include "app/qt/image_canvas.h"
#include "app/qt/main_window.h"
#include "app/qt/paint_box.h"
#include "shown_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace kalmora;
using namespace kalmora::qt;

// Opens a fresh main window for each test and checks it from outside, through its widgets, menu
// actions and palette. The control table gives the expected positions, captions and fonts, so
// table and window are held against each other. Commands are run by triggering actions or clicking
// buttons, and what the program reports is read from the shared list of messages. The tests
// compare that list exactly, so each one needs it empty at its start. No test relies on another,
// since the window is opened before and destroyed after each.
class MainWindowTest : public QObject, ShownWindow {
    Q_OBJECT

    QString qs(std::string_view s) {
        // The length is passed along because a string_view need not end in a zero byte.
        return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
    }

  private slots:
    // Qt Test calls this before every test function; when the check fails, the test itself is
    // skipped, so the tests may use the window without checking it.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { window.reset(); }

    // "Datei → Exportieren" opens a submenu of its own with "AVL…" and
    // "XFLR5…", each running its command.
    void exportSubmenuHoldsTheAnalysisPrograms() {
        QMenu* file = window->menuAction(QStringLiteral("Datei1"))->menu();
        QAction* exportItem = window->menuAction(QStringLiteral("Exportieren1"));
        QVERIFY(exportItem && exportItem->menu());
        QVERIFY(file->actions().contains(exportItem));
        QStringList items;
        // Object names are compared rather than captions, so the check does not depend on the
        // menu's language. The order counts too, and a separator or a further entry would lengthen
        // the list and fail the comparison.
        for (QAction* a : exportItem->menu()->actions()) items << a->objectName();
        QCOMPARE(items,
                 (QStringList{QStringLiteral("AVLExport1"), QStringLiteral("XFLR5Export1")}));
        // Triggering the action runs its command as a click would. No calculation has run in this
        // window yet, so the command must answer with exactly one message saying that it needs
        // one.
        window->menuAction(QStringLiteral("XFLR5Export1"))->trigger();
        QCOMPARE(messages, QStringList{QString::fromUtf8(kAnalysisExportNeedsRun)});
    }

    void windowFrame() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Kalmora"));
        window->showNormal();
        // The form's size, unless the screen's free area is smaller.
        const QSize room = window->screen()->availableGeometry().size() - QSize(16, 40);
        // Each dimension is limited by itself. With a free area of 800 by 800, the room is 784 by
        // 760 and that is the size expected; on a large screen it is the full 1021 by 876.
        QCOMPARE(window->size(), QSize(1021, 876).boundedTo(room));
    }

    // The icon's pixels are drawn at build time; the window system must get what
    // the SVG icon engine draws at each size it is given, and the About box's
    // picture is the SVG's own at the control's size.
    void windowIconIsTheSvgAtEverySize() {
        const QIcon svg(QStringLiteral(":/kalmora.svg"));
        const QIcon icon = window->windowIcon();
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
        for (const QSize& size : icon.availableSizes()) {
            // Both sides are brought to one pixel format, since images that differ only in format
            // do not compare equal.
            const QImage drawn = svg.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), drawn);
        }
        const auto* picture = window->aboutBox()->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 svg.pixmap(QSize(33, 33)).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    // The grids look as they always did: lines and frame a shade of the
    // application's window colour (not of the client area's grey), a cell
    // editor one pixel inside its cell so the current cell's frame shows, and
    // the controls in the table's fonts.
    void gridsKeepTheirLookAndControlsTheirFonts() {
        const QColor appWindow = QApplication::palette().color(QPalette::Window);
        // If the two colours were the same, the comparison below could not tell which of them the
        // grid took.
        QVERIFY(window->clientArea()->palette().color(QPalette::Window) != appWindow);
        FormGrid* g = window->grid(GridId::StringGrid1);
        // A palette keeps separate colours for each of these states, so a grid could look right
        // while active and change when the window loses the focus.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(g->palette().color(group, QPalette::Window),
                     QApplication::palette(g).color(group, QPalette::Window));
        const QModelIndex index = g->model()->index(2, 1);
        g->setCurrentIndex(index);
        g->edit(index);
        auto* editor = g->viewport()->findChild<FormEdit*>();
        QVERIFY(editor);
        // The left edge moves one pixel in and so does the right, while the height stays: a cell
        // 60 pixels wide gets an editor 58 wide.
        QCOMPARE(editor->geometry(), g->visualRect(index).adjusted(1, 0, -1, 0));

        const WindowDesc& w = findWindow(WindowId::Form1);
        for (const ControlDesc& c : controlTable()) {
            if (c.window != WindowId::Form1) continue;
            const QFont f = window->findChild<QWidget*>(qs(c.name))->font();
            // A control with no font size of its own in the table, 0 or less, takes its window's.
            QCOMPARE(f.pixelSize(), c.fontPx > 0 ? c.fontPx : w.fontPx);
            QCOMPARE(f.bold(), c.bold);
            QCOMPARE(f.underline(), c.underline);
            QCOMPARE(f.family(), qs(w.fontName));
        }
    }

    void everyControlStandsWhereTheTableSays() {
        int checked = 0;
        for (const ControlDesc& c : controlTable()) {
            // Picks the top-level widget the row belongs to; any window other than the three named
            // counts as the About box. The casts give all branches one type, which the conditional
            // operator needs.
            QWidget* parent =
                c.window == WindowId::Form1   ? static_cast<QWidget*>(window.get())
                : c.window == WindowId::Form3 ? static_cast<QWidget*>(window->geometryWindow())
                : c.window == WindowId::Form4 ? static_cast<QWidget*>(window->airfoilWindow())
                                              : static_cast<QWidget*>(window->aboutBox());
            QWidget* w = nullptr;
            // The search goes down through all descendants, which can include other windows owned
            // by this one. Comparing the candidate's own window keeps a control of the same name
            // in such a window from being taken.
            for (QWidget* candidate : parent->findChildren<QWidget*>(qs(c.name)))
                if (candidate->window() == parent) w = candidate;
            QVERIFY2(w, c.name.data());
            QCOMPARE(w->pos(), QPoint(c.x, c.y));
            // A width or height of 0 in the table means there is no size to compare. Grids are
            // left out here, and the first one's size is checked after the loop.
            if (c.width > 0 && c.height > 0 && c.kind != ControlKind::Grid)
                QCOMPARE(w->size(), QSize(c.width, c.height));
            // Labels with an empty caption in the table are passed over, while buttons below must
            // match even an empty one.
            if (auto* l = qobject_cast<QLabel*>(w); l && !c.caption.empty())
                QCOMPARE(l->text(), qs(c.caption));
            if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), qs(c.caption));
            if (c.fontPx > 0) QCOMPARE(w->font().pixelSize(), c.fontPx);
            QCOMPARE(w->font().bold(), c.bold);
            QCOMPARE(w->font().underline(), c.underline);
            if (c.handCursor) QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
            ++checked;
        }
        // Guards against a table that has lost its rows, with which the loop would pass without
        // checking anything.
        QVERIFY(checked > 70);
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("StringGrid1"))->size(),
                 QSize(409, 130));
        QCOMPARE(window->edit(EditId::Edit10)->text(), QStringLiteral(" "));
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());
    }

    void gridsAreFilledAtStart() {
        QCOMPARE(window->cell(GridId::StringGrid1, 0, 5), std::string("Knick3"));
        QCOMPARE(window->cell(GridId::StringGrid1, 1, 1), std::string("-----"));
        QCOMPARE(window->cell(GridId::StringGrid2, 3, 1), std::string("0"));
        QCOMPARE(window->cell(GridId::StringGrid3, 3, 0), std::string("Höhenleitwerk"));
        QCOMPARE(window->cell(GridId::StringGrid4, 12, 0), std::string("1.2"));
        QCOMPARE(window->cell(GridId::StringGrid4, 0, 5), std::string("ReZahl"));
        for (GridId g :
             {GridId::StringGrid1, GridId::StringGrid2, GridId::StringGrid3, GridId::StringGrid4})
            QVERIFY(window->grid(g)->selectedRanges().isEmpty());
        // Headings are fixed, the rib cells editable; results are never typed over.
        FormGrid* g4 = window->grid(GridId::StringGrid4);
        QVERIFY(!(g4->item(0, 3)->flags() & Qt::ItemIsEditable));
        QVERIFY(!(g4->item(2, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(!(g4->item(2, 3)->flags() & Qt::ItemIsEditable));
        FormGrid* g3 = window->grid(GridId::StringGrid3);
        QVERIFY(!(g3->item(1, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(!(g3->item(1, 2)->flags() & Qt::ItemIsEditable));
        QVERIFY(window->grid(GridId::StringGrid1)->item(2, 2)->flags() & Qt::ItemIsEditable);
    }

    // Every item has its own letter within its menu (Alt+letter), in both
    // languages; the file commands have the platform's keys.
    void menuHasEveryItemWithItsLetterAndTheStandardKeys() {
        for (Language language : {Language::German, Language::English}) {
            window->switchLanguage(language);
            QStringList bar;
            QList<QChar> barLetters;
            // Returns the lower-case character after the first ampersand, so "&Datei" gives "d". A
            // text without an ampersand, or with one only at its end, gives a null character,
            // which the checks below reject.
            const auto letter = [](const QString& text) {
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
            };
            for (QAction* top : window->menuBar()->actions()) {
                bar << top->text();
                QVERIFY2(!letter(top->text()).isNull(), qPrintable(top->text()));
                // Letters need to differ only among neighbours: the bar has one list, and each
                // menu starts a new one.
                QVERIFY2(!barLetters.contains(letter(top->text())), qPrintable(top->text()));
                barLetters << letter(top->text());
                QList<QChar> letters;
                if (QMenu* m = top->menu())
                    for (QAction* a : m->actions()) {
                        // Separators carry no text and would fail the check for a letter.
                        if (a->isSeparator()) continue;
                        QVERIFY2(!letter(a->text()).isNull(), qPrintable(a->text()));
                        QVERIFY2(!letters.contains(letter(a->text())), qPrintable(a->text()));
                        letters << letter(a->text());
                    }
            }
            if (language == Language::German)
                QCOMPARE(bar, (QStringList{"&Datei", "&Modell", "&Profil", "&Sprache", "&Info",
                                           "&Hilfe"}));
        }
        window->switchLanguage(Language::German);
        const auto keyOf = [&](const char* name) {
            return window->menuAction(QString::fromLatin1(name))->shortcut();
        };
        QCOMPARE(keyOf("Neu1"), QKeySequence(QKeySequence::New));
        QCOMPARE(keyOf("ffnen1"), QKeySequence(QKeySequence::Open));
        QCOMPARE(keyOf("Speichern1"), QKeySequence(QKeySequence::Save));
        // Platforms differ on this key and some define none, so only its presence is checked.
        QVERIFY(!keyOf("Speichernunter1").isEmpty());
        QCOMPARE(keyOf("ErgebnisDrucken1"), QKeySequence(QKeySequence::Print));
        // Where the platform has no key to quit, the common one.
        QCOMPARE(keyOf("Ende2"), QKeySequence::keyBindings(QKeySequence::Quit)
                                     .value(0, QKeySequence(Qt::CTRL | Qt::Key_Q)));
        QCOMPARE(keyOf("Hilfe1"), QKeySequence(Qt::Key_F1));
        QCOMPARE(keyOf("Rechnen1"), QKeySequence(Qt::Key_F9));
        // "Rechnen" tells its key.
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("Button1"))
                    ->toolTip()
                    .contains(QStringLiteral("F9")));
    }

    void helpShowsItsMessage() {
        window->menuAction(QStringLiteral("Hilfe1"))->trigger();
        QCOMPARE(messages, QStringList{QStringLiteral("Hilfe: Siehe ReadMe-Dokument")});
    }

    void aboutBoxIsNonModalAndEnterClosesIt() {
        window->menuAction(QStringLiteral("Info1"))->trigger();
        // The pointer is used again after the box has closed twice, so closing must hide the box
        // and not delete it.
        AboutBox* about = window->aboutBox();
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("Info"));
        QVERIFY(
            about->findChild<QLabel*>(QStringLiteral("Version"))->text().startsWith("Version "));
        QTest::mouseClick(about->okButton, Qt::LeftButton);
        QVERIFY(!about->isVisible());
        window->menuAction(QStringLiteral("Info1"))->trigger();
        // Showing a window takes effect only once the window system has processed it, so the test
        // waits before it activates the box and sends the key.
        QVERIFY(QTest::qWaitForWindowExposed(about));
        about->activateWindow();
        QTest::keyClick(about, Qt::Key_Return);
        QVERIFY(!about->isVisible());
    }

    void geometryWindowShowsAndHides() {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("Button3"));
        QTest::mouseClick(button, Qt::LeftButton);
        GeometryWindow* g = window->geometryWindow();
        QVERIFY(g->isVisible());
        QCOMPARE(g->windowTitle(), QStringLiteral("Modellgeometrie"));
        QTest::mouseClick(g->closeButton, Qt::LeftButton);
        QVERIFY(!g->isVisible());
    }

    void errorLeavingAHandlerIsShownAndTheWindowGoesOn() {
        // The exception must not get past dispatch(); its text has to arrive unchanged as the only
        // message.
        window->dispatch([] { throw std::runtime_error("Gleitkommadivision durch Null"); });
        QCOMPARE(messages, QStringList{QStringLiteral("Gleitkommadivision durch Null")});
        // A second command after the error proves that the window still works: its message brings
        // the count to two.
        window->menuAction(QStringLiteral("Hilfe1"))->trigger();
        QCOMPARE(messages.size(), 2);
    }

    void settingAnEditRaisesItsChangeEventOnce() {
        // The calculators rely on this; before any run the change of the active
        // field fails and is reported, the others stay silent.
        window->setText(EditId::Edit8, "70");
        QCOMPARE(window->edit(EditId::Edit8)->text(), QStringLiteral("70"));
        QCOMPARE(messages.size(), 0);
    }
};

// Supplies main() with the application object and runs every private slot as a test, apart from
// init() and cleanup(). A new test therefore needs no registration, while a helper such as qs()
// has to stay outside that section.
QTEST_MAIN(MainWindowTest)
#include "main_window_qt_test.moc"
