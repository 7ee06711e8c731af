// "Rechnen" and the single-value calculators in the real main window, offscreen.
#include "app/memory_form.h"
#include "app/qt/form_grid.h"
#include "app/qt/main_window.h"
#include "shown_window.h"
#include "tests/app/model_fixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace kalmora;
using namespace kalmora::qt;

// Fills the window through a fixture model, presses the button and compares the labels, grid cells
// and selected table range with worked figures. Several tests then change one field and press
// again, which shows what a second run replaces or clears. Each test gets its own window, so
// leftovers can only come from runs within the same test. Keys are sent straight to a named
// widget, so nothing here waits for the focus.
class RunTest : public QObject, ShownWindow {
    Q_OBJECT

    template <class W> W* child(const char* name) {
        // A wrong name ends the whole run at once, so callers can use the pointer without checking
        // it.
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        if (!w) qFatal("no widget %s", name);
        return w;
    }
    QString cell(const char* grid, int col, int row) {
        // The arguments come as column, row and are swapped for Qt. A cell without an item reads
        // as empty, so cleared and never filled cells compare alike.
        QTableWidgetItem* item = child<QTableWidget>(grid)->item(row, col);
        return item ? item->text() : QString();
    }
    QString label(const char* name) { return child<QLabel>(name)->text(); }
    // Sends the press without a release, and the tests read the results right after it, so the
    // button has to act on mouse down.
    void pressRechnen() { QTest::mousePress(child<QPushButton>("Button1"), Qt::LeftButton); }

  private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { window.reset(); }

    // The lattice line and the hint below it, with the longest texts they show,
    // cover no other control of the window.
    void latticeLineOverlapsNothing() {
        // A label counts with the extent of its text, starting at its position, because its widget
        // box can be larger or smaller than what is drawn. Other widgets count with their
        // geometry. Both rectangles are relative to the parent, so only children of the same
        // parent may be compared.
        const auto shown = [](QWidget* w) {
            if (auto* l = qobject_cast<QLabel*>(w))
                return QRect(l->pos(), QSize(l->fontMetrics().horizontalAdvance(l->text()),
                                             l->fontMetrics().height()));
            return w->geometry();
        };
        for (const char* distance : {"800", "150"}) { // 150: the tail under the wing
            fixtures::typeWorkedModel(*window);
            // Set after the fixture, which would otherwise put its own value back on the second
            // pass.
            window->setText(EditId::Edit3, distance);
            pressRechnen();
            QCOMPARE(messages, QStringList{});
            for (const char* name : {"Label47", "Label48", "Label49", "Label50", "Label51"}) {
                QWidget* mine = child<QWidget>(name);
                // A label without text would make the overlap check meaningless; only Label48 may
                // be empty.
                QVERIFY(!label(name).isEmpty() || QByteArray(name) == "Label48");
                for (QWidget* other : mine->parentWidget()->findChildren<QWidget*>(
                         QString(), Qt::FindDirectChildrenOnly)) {
                    if (other == mine || !other->isVisible() || other->objectName().isEmpty())
                        continue;
                    QVERIFY2(
                        !shown(mine).intersects(shown(other)),
                        qPrintable(QStringLiteral("%1 covers %2").arg(name, other->objectName())));
                }
            }
        }
    }

    void workedModelFillsGeometryPanelAndTable() {
        fixtures::typeWorkedModel(*window);
        pressRechnen();
        QCOMPARE(messages, QStringList{});
        // Figures are compared with their padding to six characters, so " 40.00" has a leading
        // blank.
        QCOMPARE(cell("StringGrid3", 2, 1), QStringLiteral(" 40.00"));
        QCOMPARE(cell("StringGrid3", 2, 2), QStringLiteral("200.00"));
        QCOMPARE(cell("StringGrid3", 2, 3), QStringLiteral(" 10.00"));
        QCOMPARE(cell("StringGrid3", 2, 4), QStringLiteral(" 50.00"));
        QCOMPARE(cell("StringGrid3", 3, 1), QStringLiteral("  6.00"));
        QCOMPARE(cell("StringGrid3", 3, 4), QStringLiteral(" 30.00"));
        // The 15.0% follows from the two cells checked above: 6.00 / 40.00.
        QCOMPARE(label("Label35"), QStringLiteral("Relative Fläche HLW = 15.0%"));
        QCOMPARE(label("Label18"), QStringLiteral(" 107.9"));
        QCOMPARE(label("Label19"), QStringLiteral(" 103.0"));
        QCOMPARE(label("Label20"), QStringLiteral(" 100.8"));
        QCOMPARE(label("Label23"), QStringLiteral("  84.8"));
        QCOMPARE(label("Label34"), QStringLiteral("  68.8"));
        QCOMPARE(label("Label30"), QStringLiteral("Schwerpkt bei 8%"));
        QCOMPARE(cell("StringGrid4", 5, 1), QStringLiteral(" 70.00"));
        QCOMPARE(cell("StringGrid4", 5, 2), QStringLiteral("  1.00"));
        QCOMPARE(cell("StringGrid4", 5, 3), QStringLiteral(" 15.38"));
        QCOMPARE(cell("StringGrid4", 1, 5), QStringLiteral("342.93"));
        QCOMPARE(label("Label46"), QStringLiteral("200.00"));

        // The selection marks the band in the table: columns 3 to 5, both included, over rows 1 to
        // 3, as one connected range.
        const auto ranges = child<QTableWidget>("StringGrid4")->selectedRanges();
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges.first().leftColumn(), 3);
        QCOMPARE(ranges.first().rightColumn(), 5);
        QCOMPARE(ranges.first().topRow(), 1);
        QCOMPARE(ranges.first().bottomRow(), 3);
    }

    void bandReachingPastTheLastColumnShowsColumnTwelve() {
        fixtures::typeWorkedModel(*window);
        window->setText(EditId::Edit5, "-0.3");
        pressRechnen();
        const auto ranges = child<QTableWidget>("StringGrid4")->selectedRanges();
        QCOMPARE(ranges.size(), 1);
        // The band shrinks to one column at the edge, with left and right both 12, and the
        // selection does not vanish.
        QCOMPARE(ranges.first().leftColumn(), 12);
        QCOMPARE(ranges.first().rightColumn(), 12);
    }

    void flyingWingAfterTheWorkedModelBlanksTheTable() {
        fixtures::typeWorkedModel(*window);
        pressRechnen();
        // Emptying this field is what turns the model into a flying wing; the other inputs stay as
        // they were.
        window->setText(EditId::Edit3, "");
        pressRechnen();
        QCOMPARE(messages, QStringList{});
        QCOMPARE(label("Label36"), QStringLiteral("( Nurflügel )"));
        QCOMPARE(label("Label18"), QStringLiteral(" 50.00"));
        // The first run had selected a band and filled these cells with 70.00, 342.93 and 6.00, so
        // each check fails if the second run merely skips the table.
        QVERIFY(child<QTableWidget>("StringGrid4")->selectedRanges().isEmpty());
        QCOMPARE(cell("StringGrid4", 5, 1), QString());
        QCOMPARE(cell("StringGrid4", 1, 5), QString()); // no speeds of the model with tail
        QCOMPARE(cell("StringGrid3", 3, 1), QString());
    }

    void failureShowsTheOneMessage() {
        fixtures::typeWorkedModel(*window);
        window->setText(EditId::Edit1, "x");
        pressRechnen();
        QCOMPARE(messages, QStringList{QStringLiteral("Fehler bei den Eingabewerten!")});
        // Nothing was computed before in this window, so an empty cell shows that the failed run
        // wrote no partial result here.
        QCOMPARE(cell("StringGrid3", 2, 1), QString());
    }

    void typingAnSpGivesDecalageAndMargin() {
        fixtures::typeWorkedModel(*window);
        pressRechnen();
        auto* sp = child<QLineEdit>("Edit8");
        // The press comes before the keys as with a real user, and the field must then hold
        // exactly 70, with nothing of an earlier text left in it.
        QTest::mousePress(sp, Qt::LeftButton);
        QTest::keyClicks(sp, QStringLiteral("70"));
        QCOMPARE(messages, QStringList{});
        QCOMPARE(sp->text(), QStringLiteral("70"));
        // For 70 the calculator must agree with column 5 of the table in the worked model, which
        // lists 70.00, 1.00 and 15.38.
        QCOMPARE(child<QLineEdit>("Edit9")->text(), QStringLiteral("1.00"));
        QCOMPARE(child<QLineEdit>("Edit10")->text(), QStringLiteral("15.38"));
    }
};

QTEST_MAIN(RunTest)
#include "run_qt_test.moc"
