// Typing, pasting and dropping into the real widgets, offscreen: the count
// fields, the number filter of the fields and the rib grids (also inside a cell
// editor), and grids losing the focus.
#include "app/memory_form.h"
#include "app/qt/about_box.h"
#include "app/qt/form_edit.h"
#include "app/qt/form_grid.h"
#include "app/qt/geometry_window.h"
#include "app/qt/image_canvas.h"
#include "app/qt/main_window.h"
#include "app/qt/paint_box.h"
#include "shown_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

using namespace kalmora;
using namespace kalmora::qt;

class EditingTest : public QObject, ShownWindow {
    Q_OBJECT

    // Types into whatever has the keyboard focus, as the user does.
    void type(const QString& text) {
        for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    FormGrid* wingGrid() { return window->grid(GridId::StringGrid1); }
    std::vector<int> wingKinkRows() {
        return {window->rowHeight(GridId::StringGrid1, 3),
                window->rowHeight(GridId::StringGrid1, 4),
                window->rowHeight(GridId::StringGrid1, 5)};
    }
    void focus(QWidget* w) {
        w->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w);
    }
    // The cell editor of a wing cell (moving to a cell opens it).
    QWidget* editCell(int col, int row) {
        FormGrid* g = wingGrid();
        focus(g);
        g->setCurrentCell(row, col);
        if (QApplication::focusWidget() == g) g->editItem(g->item(row, col));
        QWidget* editor = QApplication::focusWidget();
        return editor != g && g->isAncestorOf(editor) ? editor : nullptr;
    }
    // The cell text once the editor closed (Enter commits on the next event turn).
    void expectCell(int col, int row, const char* text) {
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(wingGrid()));
        QCOMPARE(window->cell(GridId::StringGrid1, col, row), std::string(text));
    }

  private slots:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { window.reset(); }

    void countShrinksTheGridThenWarns() {
        FormEdit* e = window->edit(EditId::Edit1);
        QTest::mouseClick(e, Qt::LeftButton);
        focus(e);
        type(QStringLiteral("1"));
        QCOMPARE(wingKinkRows(), (std::vector<int>{-1, -1, -1}));
        QCOMPARE(wingGrid()->height(), 70);
        QVERIFY(messages.isEmpty());
        type(QStringLiteral("2"));
        QCOMPARE(messages, QStringList{QStringLiteral("Anzahl der Trapeze max. 4")});
        QCOMPARE(e->text(), QStringLiteral("12"));
        QCOMPARE(wingGrid()->height(), 70);
        // A click empties the field for a new count; the rows stay until a key.
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(e->text(), QString());
        type(QStringLiteral("3"));
        QCOMPARE(wingKinkRows(), (std::vector<int>{20, 20, -1}));
        QCOMPARE(wingGrid()->height(), 110);
    }

    void letterInTheCountIsAConversionError() {
        FormEdit* e = window->edit(EditId::Edit1);
        focus(e);
        type(QStringLiteral("a"));
        QCOMPARE(messages, QStringList{QStringLiteral("'a' ist kein gültiger Integerwert")});
        QCOMPARE(wingKinkRows(), (std::vector<int>{20, 20, 20}));
        QCOMPARE(wingGrid()->height(), 130);
    }

    void numericFieldTurnsCommaIntoPoint() {
        FormEdit* e = window->edit(EditId::Edit3);
        focus(e);
        type(QStringLiteral("1,5"));
        QCOMPARE(e->text(), QStringLiteral("1.5"));
        type(QStringLiteral("ab +e"));
        QCOMPARE(e->text(), QStringLiteral("1.5"));
        // Enter types nothing; it computes, as "Rechnen" does.
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(e->text(), QStringLiteral("1.5"));
        QCOMPARE(messages, QStringList{QStringLiteral("Anzahl der Trapeze min. 1")});
        messages.clear();
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), QStringLiteral("1."));
        QVERIFY(messages.isEmpty());
    }

    void pastingAndDroppingIsTypingToo() {
        FormEdit* e = window->edit(EditId::Edit5);
        focus(e);
        QApplication::clipboard()->setText(QStringLiteral("-0,05 x"));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("-0.05"));
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("-0.05"));

        FormEdit* weight = window->edit(EditId::Edit11);
        QMimeData data;
        data.setText(QStringLiteral("1,2 kg"));
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The event itself, as a drag from another program ends (sendEvent would
        // drop it: there is no drag in progress).
        static_cast<QObject*>(weight)->event(&drop);
        QCOMPARE(weight->text(), QStringLiteral("1.2"));
        // The paste of the context menu too.
        FormEdit* a0 = window->edit(EditId::Edit6);
        QApplication::clipboard()->setText(QStringLiteral("-2,5 Grad"));
        bool pasted = false;
        QTimer::singleShot(0, this, [&pasted] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QStringLiteral("&Paste"))) a->trigger(), pasted = true;
            menu->close();
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    a0->mapToGlobal(QPoint(2, 2)));
        static_cast<QObject*>(a0)->event(&menuEvent);
        QVERIFY(pasted);
        QCOMPARE(a0->text(), QStringLiteral("-2.5"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        // The model name takes any text.
        FormEdit* name = window->edit(EditId::Edit7);
        focus(name);
        QApplication::clipboard()->setText(QStringLiteral("Möwe 2,5"));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("Möwe 2,5"));
    }

    void wingCellTakesOnlyNumbers() {
        FormGrid* g = wingGrid();
        focus(g);
        g->setCurrentCell(2, 2);
        type(QStringLiteral("x1,5a"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        expectCell(2, 2, "1.5");
        // Enter confirms the cell and computes, here the model without counts.
        QTRY_COMPARE(messages, QStringList{QStringLiteral("Anzahl der Trapeze min. 1")});
    }

    void pasteIntoACellEditorIsFiltered() {
        QWidget* editor = editCell(2, 3);
        QVERIFY(editor);
        QApplication::clipboard()->setText(QStringLiteral("1,5"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("1.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        expectCell(2, 3, "1.5");

        // Dropping text on the editor is filtered as well.
        editor = editCell(2, 4);
        QVERIFY(qobject_cast<FormEdit*>(editor));
        QMimeData data;
        data.setText(QStringLiteral("2,5 mm"));
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(editor)->event(&drop);
        QTest::keyClick(editor, Qt::Key_Return);
        expectCell(2, 4, "2.5");

        editor = editCell(2, 3);
        QVERIFY(editor);
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        expectCell(2, 3, "1.5");
    }

    void rootSpanCellStaysAsItIs() {
        FormGrid* g = wingGrid();
        focus(g);
        g->setCurrentCell(1, 1);
        type(QStringLiteral("5"));
        QCOMPARE(window->cell(GridId::StringGrid1, 1, 1), std::string("-----"));
        QVERIFY(!g->cellEditing());
        // The root chord next to it is edited as usual.
        g->setCurrentCell(1, 2);
        type(QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        expectCell(2, 1, "2");
    }

    void gridLosingTheFocusHasNoHighlightedCell() {
        FormGrid* g = wingGrid();
        focus(g);
        g->setCurrentCell(2, 2);
        QVERIFY(!g->selectedRanges().isEmpty());
        QTest::mouseClick(window->edit(EditId::Edit3), Qt::LeftButton);
        focus(window->edit(EditId::Edit3));
        QVERIFY(g->selectedRanges().isEmpty());
        QCOMPARE(window->selection(GridId::StringGrid1), kNoSelection);

        // Also when the focus leaves from an open cell editor.
        QVERIFY(editCell(3, 2));
        focus(window->edit(EditId::Edit5));
        QVERIFY(g->selectedRanges().isEmpty());
    }

    void oeffnenFillsTheWindow() {
        QTemporaryDir dir;
        const std::string p = (dir.path() + QStringLiteral("/m.dam")).toStdString();
        {
            std::ofstream out(p, std::ios::binary);
            out << "Nurfl\xFCgel\r\n1\r\n";
            for (int i = 3; i <= 30; ++i) out << (i == 17 ? "1" : "7") << "\r\n";
        }
        dialogs.answers.push_back(p);
        window->menuAction(QStringLiteral("ffnen1"))->trigger();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(window->edit(EditId::Edit7)->text(), QStringLiteral("Nurflügel"));
        QCOMPARE(wingKinkRows(), (std::vector<int>{-1, -1, -1}));
        QCOMPARE(window->cell(GridId::StringGrid1, 2, 3), std::string());
        QCOMPARE(window->cell(GridId::StringGrid1, 2, 2), std::string("7"));
    }

    // A click into the distance (or a count) empties it for a new entry; Escape,
    // or Ctrl+Z once the field's own typing is undone, brings the text back.
    void escapeOrUndoBringsBackWhatAClickEmptied() {
        FormEdit* e = window->edit(EditId::Edit3);
        window->setText(EditId::Edit3, "800");
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(e->text(), QString());
        QTest::keyClick(e, Qt::Key_Escape);
        QCOMPARE(e->text(), QStringLiteral("800"));
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("800"));
        QTest::mouseClick(e, Qt::LeftButton);
        type(QStringLiteral("9"));
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), QString());
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("800"));
        // The wing's count: the rows follow the count brought back.
        window->setText(EditId::Edit1, "2");
        FormEdit* count = window->edit(EditId::Edit1);
        QTest::mouseClick(count, Qt::LeftButton);
        QTest::keyClick(count, Qt::Key_Escape);
        QCOMPARE(count->text(), QStringLiteral("2"));
        QCOMPARE(wingKinkRows(), (std::vector<int>{20, -1, -1}));
        QVERIFY(messages.isEmpty());
    }

    // A number typed into a cell and not confirmed with Tab or Enter: Ctrl+S
    // saves it, and closing the window asks about it.
    void aNumberStillInTheCellEditorCounts() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("m.dam"));
        QVERIFY(QFile::copy(
            QString::fromUtf8(KALMORA_SOURCE_DIR) + QStringLiteral("/examples/segler.dam"), file));
        window->dispatch([&] { window->form1().openModelFile(file.toStdString()); });
        QVERIFY(messages.isEmpty());
        auto* editor = qobject_cast<QLineEdit*>(editCell(2, 1));
        QVERIFY(editor);
        editor->selectAll();
        type(QStringLiteral("333"));
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\r\n333\r\n"));
        QCOMPARE(window->cell(GridId::StringGrid1, 2, 1), std::string("333"));

        editor = qobject_cast<QLineEdit*>(editCell(2, 2));
        QVERIFY(editor);
        editor->selectAll();
        type(QStringLiteral("444"));
        dialogs.saveChangesAnswers.push_back(SaveChangesAnswer::Cancel);
        window->close();
        QCOMPARE(dialogs.questions.size(), std::size_t(1));
        QVERIFY(window->isVisible());
        QCOMPARE(window->cell(GridId::StringGrid1, 2, 2), std::string("444"));
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(EditingTest)
#include "editing_qt_test.moc"
