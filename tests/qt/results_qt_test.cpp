// Results belong to the model on screen, in the real window: opening another
// model leaves none on the page, the single-value fields use the model's own
// neutral point, take a comma and the Tab key, result cells take no typing, a
// rib cell being typed takes the results and Enter in it computes, and the rib
// grids show their rows after opening.
#include "app/memory_form.h"
#include "app/messages.h"
#include "app/qt/form_edit.h"
#include "app/qt/form_grid.h"
#include "app/qt/main_window.h"
#include "platform/grid_layout.h"
#include "shown_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <string>

using namespace kalmora;
using namespace kalmora::qt;

// Drives the real main window the way a user does, with queued dialog answers, mouse clicks and
// single key events, and reads the outcome from cells, fields and the recorded print page. A test
// usually opens an example, presses the compute button, then changes one thing and checks which
// results survive. The helpers share the window, dialogs, printer and messages inherited from
// ShownWindow. Keys go to whichever widget has the focus, so the window must be active and the
// focus settled before anything is typed.
class ResultsTest : public QObject, ShownWindow {
    Q_OBJECT

    static std::string example(const char* file) {
        return std::string(KALMORA_SOURCE_DIR) + "/examples/" + file;
    }
    // The answer is queued before the trigger because the action runs synchronously and asks for
    // its file name while trigger() is still on the stack.
    void open(const char* file) {
        dialogs.answers.push_back(example(file));
        window->findChild<QAction*>(QStringLiteral("ffnen1"))->trigger();
    }
    void compute() {
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Button1")), Qt::LeftButton);
    }
    // Waits for the focus to arrive, as type() sends its keys to the focused widget. On a timeout
    // the macro returns from this helper only, not from the calling test.
    void focus(QWidget* w) {
        w->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w);
    }
    // The focused widget is looked up again for each character, because the first key in a grid
    // can open a cell editor and move the focus into it. Characters must exist in Latin-1.
    void type(const QString& text) {
        for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // An all-blank string becomes empty: the first erase gets npos and removes everything, and the
    // second then starts at npos + 1, which is 0.
    static std::string trimmed(std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    // Compares whole trimmed texts, not parts of them, so "148.70" on the page would not count as
    // "48.70".
    bool pageShows(const std::string& text) const {
        const auto& t = printer.canvas.texts;
        return std::any_of(t.begin(), t.end(),
                           [&](const PageText& p) { return trimmed(p.text) == text; });
    }
    // Takes column before row, the reverse of the row, column order of the Qt calls on the grids
    // below.
    std::string cell(GridId g, int col, int row) { return trimmed(window->cell(g, col, row)); }

  private slots:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { window.reset(); }

    void openingAnotherModelLeavesNoResultOnThePage() {
        open("segler.dam");
        compute();
        QCOMPARE(cell(GridId::StringGrid3, geometry_grid::kWingColumn, geometry_grid::kAreaRow),
                 std::string("48.70"));
        // No compute follows this opening, so a figure still in the cell could only be the first
        // model's.
        open("vierfach.dam");
        QCOMPARE(cell(GridId::StringGrid3, geometry_grid::kWingColumn, geometry_grid::kAreaRow),
                 std::string());
        window->findChild<QAction*>(QStringLiteral("ErgebnisDrucken1"))->trigger();
        QVERIFY(!pageShows("48.70"));
        QVERIFY(!pageShows("96.0"));
        // The two checks above would also pass on a blank page; finding this text proves that a
        // page was really drawn.
        QVERIFY(pageShows(kNotComputedPage));
        QVERIFY(messages.isEmpty());
    }

    void typingIntoAnInputTakesAwayTheResults() {
        open("segler.dam");
        compute();
        FormEdit* weight = window->edit(EditId::Edit11);
        focus(weight);
        weight->selectAll();
        type(QStringLiteral("2"));
        // One keystroke has to be enough: neither Enter nor a change of focus comes before this
        // check.
        QCOMPARE(cell(GridId::StringGrid4, trim_grid::kFirstColumn, trim_grid::kCgRow),
                 std::string());
        compute();
        QVERIFY(!cell(GridId::StringGrid4, trim_grid::kFirstColumn, trim_grid::kCgRow).empty());
        // A rib cell typed into: the results go while its editor is open, and
        // Enter confirms the cell and computes with it, as in a field.
        FormGrid* g = window->grid(GridId::StringGrid1);
        focus(g);
        g->setCurrentCell(rib_grid::kTipRow, rib_grid::kChordColumn);
        g->editItem(g->item(rib_grid::kTipRow, rib_grid::kChordColumn));
        const QString tip = g->item(rib_grid::kTipRow, rib_grid::kChordColumn)->text();
        // End drops the editor's selection and puts the cursor behind the old text, so the 1 is
        // appended. The later comparison with tip + "1" depends on that.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        type(QStringLiteral("1"));
        QVERIFY(QApplication::focusWidget() != g); // in the cell's editor
        QVERIFY(g->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(cell(GridId::StringGrid4, trim_grid::kFirstColumn, trim_grid::kCgRow),
                 std::string());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Retries because the computation may finish only after the key event has returned.
        QTRY_VERIFY(!cell(GridId::StringGrid4, trim_grid::kFirstColumn, trim_grid::kCgRow).empty());
        QCOMPARE(g->item(rib_grid::kTipRow, rib_grid::kChordColumn)->text(), tip + "1");
        // Enter on the cell without its editor computes as well.
        type(QStringLiteral("5"));
        QCOMPARE(cell(GridId::StringGrid4, trim_grid::kFirstColumn, trim_grid::kCgRow),
                 std::string());
        // Escape closes the editor and drops the 5. The next Return therefore reaches the grid
        // itself, which is the case under test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
        QTest::keyClick(g, Qt::Key_Return);
        QTRY_VERIFY(!cell(GridId::StringGrid4, trim_grid::kFirstColumn, trim_grid::kCgRow).empty());
        QVERIFY(messages.isEmpty());
    }

    void flyingWingAfterGliderUsesItsOwnNeutralPoint() {
        open("segler.dam");
        compute();
        // The glider was computed first on purpose, so that a neutral point left over from it
        // would show up as a wrong value in Edit10.
        open("nurfluegel.dam");
        compute();
        FormEdit* sp = window->edit(EditId::Edit8);
        QTest::mouseClick(sp, Qt::LeftButton);
        focus(sp);
        type(QStringLiteral("190"));
        QCOMPARE(window->text(EditId::Edit10), std::string("5.48"));
        QVERIFY(messages.isEmpty());
    }

    void calculatorTakesACommaAndTheTabKey() {
        open("segler.dam");
        compute();
        FormEdit* sp = window->edit(EditId::Edit8);
        QTest::mouseClick(sp, Qt::LeftButton);
        focus(sp);
        type(QStringLiteral("85.5"));
        const std::string withPoint = window->text(EditId::Edit10);
        // Guards the comparisons below, which would otherwise hold between two empty texts.
        QVERIFY(!withPoint.empty());
        // No selectAll here: the click itself must make the new typing replace the old 85.5, or
        // the field would not read exactly 85.5 afterwards.
        QTest::mouseClick(sp, Qt::LeftButton);
        type(QStringLiteral("85,5"));
        QCOMPARE(window->text(EditId::Edit8), std::string("85.5"));
        QCOMPARE(window->text(EditId::Edit10), withPoint);
        // Into the field by Tab from the one before it, then typed over.
        QTest::mouseClick(window->edit(EditId::Edit10), Qt::LeftButton);
        // Overwrites the earlier result, so the last comparison needs a fresh calculation.
        type(QStringLiteral("10"));
        focus(window->findChild<QWidget*>(QStringLiteral("Button1")));
        // The limit of 20 lets a broken tab order end in the failed comparison below instead of an
        // endless loop.
        for (int i = 0; i < 20 && QApplication::focusWidget() != sp; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sp));
        sp->selectAll();
        type(QStringLiteral("85,5"));
        QCOMPARE(window->text(EditId::Edit10), withPoint);
        QVERIFY(messages.isEmpty());
    }

    void resultCellsTakeNoTyping() {
        open("segler.dam");
        compute();
        for (GridId id : {GridId::StringGrid3, GridId::StringGrid4}) {
            FormGrid* g = window->grid(id);
            // Kept untrimmed, so a change in the padding would be noticed too.
            const std::string before = window->cell(id, 1, 1);
            focus(g);
            g->setCurrentCell(1, 1);
            g->editItem(g->item(1, 1));
            type(QStringLiteral("999"));
            // Return would commit the 999 if an editor had opened after all.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(window->cell(id, 1, 1), before);
        }
    }

    void ribRowsShowWholeAfterOpening() {
        FormEdit* count = window->edit(EditId::Edit1);
        QTest::mouseClick(count, Qt::LeftButton);
        focus(count);
        // A count of 1 is set beforehand, so the grid has to take its height from the opened
        // model.
        type(QStringLiteral("1"));
        open("vierfach.dam");
        const int n = std::stoi(trimmed(window->text(EditId::Edit1)));
        // The height is 20 for each of n + 2 rows plus 10: one rib would give 70, four ribs 130.
        QCOMPARE(window->grid(GridId::StringGrid1)->height(), (n + 2) * 20 + 10);
    }
};

QTEST_MAIN(ResultsTest)
#include "results_qt_test.moc"
