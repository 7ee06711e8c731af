// The main window with the keyboard alone, offscreen: Tab walks the editable
// rib cells and then the form's controls, the buttons answer Space and Enter,
// and a key released in a field that never saw its press runs no handler.
#include "app/qt/form_button.h"
#include "app/qt/form_edit.h"
#include "app/qt/form_grid.h"
#include "app/qt/geometry_window.h"
#include "app/qt/main_window.h"
#include "shown_window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace kalmora;
using namespace kalmora::qt;

class KeyboardTest : public QObject, ShownWindow {
    Q_OBJECT

    QWidget* focused() { return QApplication::focusWidget(); }
    // A key as a user presses it: the release goes to whatever has the focus
    // once the press was handled.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyPress(focused(), k, m);
        QTest::keyRelease(focused(), k, m);
    }
    void tab() { key(Qt::Key_Tab); }
    void backtab() { key(Qt::Key_Backtab, Qt::ShiftModifier); }
    void type(const QString& text) {
        for (QChar c : text) QTest::keyClick(focused(), c.toLatin1());
    }
    // The grid and cell the focus is in (its cell editor or the grid itself).
    std::pair<FormGrid*, QPoint> cellOfFocus() {
        for (GridId id : {GridId::StringGrid1, GridId::StringGrid2}) {
            FormGrid* g = window->grid(id);
            if (focused() == g || g->isAncestorOf(focused()))
                return {g, QPoint(g->currentColumn(), g->currentRow())};
        }
        return {nullptr, {}};
    }
    bool open() {
        if (!openWindow()) return false;
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

  private slots:
    void init() { QVERIFY(open()); }

    void tabWalksTheEditableRibCellsThenLeaves() {
        // At start the model name has the focus; Tab goes to the wing's count,
        // then into the wing grid's first editable cell.
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit7)));
        tab();
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit1)));
        tab();
        QList<QPoint> walked;
        for (int i = 0; i < 20 && cellOfFocus().first == window->grid(GridId::StringGrid1); ++i) {
            walked << cellOfFocus().second;
            tab();
        }
        QList<QPoint> expected{{2, 1}, {3, 1}};
        for (int row = 2; row <= 5; ++row)
            for (int col = 1; col <= 3; ++col) expected << QPoint(col, row);
        QCOMPARE(walked, expected);
        // Then the tail's count and the tail grid's first cell.
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit2)));
        tab();
        QCOMPARE(cellOfFocus().first, window->grid(GridId::StringGrid2));
        QCOMPARE(cellOfFocus().second, QPoint(2, 1));
        // Shift+Tab goes back over the count to the wing grid's last cell.
        backtab();
        backtab();
        QCOMPARE(cellOfFocus().first, window->grid(GridId::StringGrid1));
        QCOMPARE(cellOfFocus().second, QPoint(3, 5));
        // No heading was ever the current cell, and the walk typed nothing.
        QCOMPARE(messages, QStringList());
    }

    // The controls in the order a reader meets them: down the input side, the
    // weight before "Rechnen", then the results and the single values.
    void tabFollowsTheReadingOrder() {
        QStringList walked{focused()->objectName()};
        for (int i = 0; i < 80 && walked.size() < 40; ++i) {
            tab();
            QWidget* w = focused();
            for (GridId id : {GridId::StringGrid1, GridId::StringGrid2})
                if (window->grid(id)->isAncestorOf(w)) w = window->grid(id);
            if (w->objectName() != walked.last()) walked << w->objectName();
            if (w == window->edit(EditId::Edit7)) break;
        }
        const QStringList expected{"Edit7",   "Edit1",  "StringGrid1",  "Edit2",   "StringGrid2",
                                   "Edit3",   "Edit12", "Button2",      "Button4", "Edit4",
                                   "Edit5",   "Edit6",  "RadioButton1", "Button3", "Edit11",
                                   "Button1", "Edit8",  "Edit9",        "Edit10",  "Edit7"};
        QCOMPARE(walked.join(' '), expected.join(' '));
        QCOMPARE(messages, QStringList());
    }

    // Alt+letter opens its menu (and types nothing), the standard keys run
    // their commands, F10 opens the menu bar, F9 and Enter in a field compute.
    void mnemonicsShortcutsAndEnter() {
        FormEdit* name = window->edit(EditId::Edit7);
        QCOMPARE(focused(), static_cast<QWidget*>(name));
        QTest::keyClick(name, Qt::Key_D, Qt::AltModifier);
        QMenu* file = window->menuAction(QStringLiteral("Datei1"))->menu();
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(name->text(), QString());
        QTest::keyClick(file, Qt::Key_Escape);
        QTest::keyClick(window->menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());

        name->setFocus();
        QTRY_COMPARE(focused(), static_cast<QWidget*>(name));
        dialogs.answers.push_back(std::nullopt); // the open dialog, cancelled
        QTest::keyClick(name, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.requests.size(), std::size_t(1));
        QCOMPARE(dialogs.requests.back().first, DialogId::OpenDialog1);
        dialogs.answers.push_back(std::nullopt); // "Speichern" without a name asks
        QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.requests.size(), std::size_t(2));
        QCOMPARE(dialogs.requests.back().first, DialogId::SaveDialog1);

        QTest::keyClick(name, Qt::Key_F1);
        QCOMPARE(messages.value(0), QStringLiteral("Hilfe: Siehe ReadMe-Dokument"));
        messages.clear();
        QTest::keyClick(name, Qt::Key_F9);
        QCOMPARE(messages, QStringList{QStringLiteral("Anzahl der Trapeze min. 1")});
        messages.clear();
        for (EditId id : {EditId::Edit7, EditId::Edit3, EditId::Edit11}) {
            window->edit(id)->setFocus();
            QTRY_COMPARE(focused(), static_cast<QWidget*>(window->edit(id)));
            key(Qt::Key_Return);
            QCOMPARE(messages, QStringList{QStringLiteral("Anzahl der Trapeze min. 1")});
            messages.clear();
        }

        QTest::keyClick(focused(), Qt::Key_F10);
        QTRY_COMPARE(window->menuBar()->activeAction(),
                     window->menuAction(QStringLiteral("Datei1")));
    }

    void enterOnACountMessageDoesNotBringItBack() {
        // The real message box, answered with Enter as a user would.
        window->messageSink = nullptr;
        int shown = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++shown;
                QTest::keyPress(box, Qt::Key_Return);
            }
        });
        closer.start(20);
        FormEdit* count = window->edit(EditId::Edit1);
        count->setFocus();
        QTRY_COMPARE(focused(), static_cast<QWidget*>(count));
        QTest::keyClick(count, '5'); // "Anzahl der Trapeze max. 4"
        QCOMPARE(shown, 1);
        // The release of the Enter that closed the box lands in the field.
        QTest::keyRelease(count, Qt::Key_Return);
        QTest::keyRelease(count, Qt::Key_Escape);
        QTest::qWait(60);
        QCOMPARE(shown, 1);
        closer.stop();
    }

    void tabArrivingInACountFieldRunsNoHandler() {
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit7)));
        tab(); // its release lands in the empty wing count
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit1)));
        QCOMPARE(messages, QStringList());
        // A key pressed and released in the field still runs it: Backspace
        // edits the empty field and says nothing, a cursor key asks for a click.
        key(Qt::Key_Backspace);
        QCOMPARE(messages, QStringList());
        key(Qt::Key_Left);
        QCOMPARE(messages, QStringList{QStringLiteral("Zum Ändern mit Mouse anklicken")});
    }

    void newPutsTheCursorInTheName() {
        FormEdit* distance = window->edit(EditId::Edit3);
        distance->setFocus();
        QTRY_COMPARE(focused(), static_cast<QWidget*>(distance));
        key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit7)));
        QCOMPARE(messages, QStringList());
    }

    void buttonsAnswerSpaceAndEnter() {
        auto* run = window->findChild<FormButton*>(QStringLiteral("Button1"));
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            messages.clear();
            run->setFocus();
            QTRY_COMPARE(focused(), static_cast<QWidget*>(run));
            key(k);
            // "Rechnen" on the empty form.
            QCOMPARE(messages, QStringList{QStringLiteral("Anzahl der Trapeze min. 1")});
        }
        auto* geometry = window->findChild<FormButton*>(QStringLiteral("Button3"));
        geometry->setFocus();
        QTRY_COMPARE(focused(), static_cast<QWidget*>(geometry));
        key(Qt::Key_Return);
        QVERIFY(window->geometryWindow()->isVisible());
        // Escape closes it again.
        QTest::keyClick(window->geometryWindow(), Qt::Key_Escape);
        QVERIFY(!window->geometryWindow()->isVisible());
    }

    // One whole model typed and computed without the mouse, in reading order.
    void wholeModelWithTheKeyboardAlone() {
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit7)));
        type("Tastatur");
        tab();
        type("2");
        tab();
        QCOMPARE(cellOfFocus().second, QPoint(2, 1));
        // Wing: root chord, sweep; tip span, chord, sweep; kink span, chord, sweep.
        for (const char* t : {"200", "0", "1000", "150", "30", "600", "180", "10"}) {
            type(t);
            tab();
        }
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit2)));
        type("1");
        tab();
        // Tail: root chord, sweep; tip span, chord, sweep.
        for (const char* t : {"120", "0", "300", "90", "20"}) {
            type(t);
            tab();
        }
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit3)));
        type("700"); // tail distance
        tab();
        // The tail's height keeps its 0.
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit12)));
        tab();
        tab(); // over "Profildatei"
        tab(); // and "Aus den Rippenprofilen"
        type("MH 32");
        tab();
        type("-0,05"); // cm0, the comma becomes a point
        tab();
        type("-2");
        for (int i = 0; i < 3; ++i) tab(); // over the ranges and "Modellgeometrie"
        QCOMPARE(focused(), static_cast<QWidget*>(window->edit(EditId::Edit11)));
        type("1,2");
        tab();
        QCOMPARE(focused(), window->findChild<QWidget*>(QStringLiteral("Button1")));
        key(Qt::Key_Space);

        QCOMPARE(messages, QStringList());
        QCOMPARE(window->cell(GridId::StringGrid1, 1, 3), std::string("600"));
        QCOMPARE(window->cell(GridId::StringGrid2, 3, 2), std::string("20"));
        QCOMPARE(window->text(EditId::Edit5), std::string("-0.05"));
        QCOMPARE(window->text(EditId::Edit11), std::string("1.2"));
        QVERIFY(!window->cell(GridId::StringGrid3, 2, 1).empty());  // wing area
        QVERIFY(!window->caption(Label(20)).empty());               // after Rußow
        QVERIFY(!window->cell(GridId::StringGrid4, 12, 5).empty()); // last Reynolds number
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_qt_test.moc"
