// The real window "Massen", offscreen: opened from its menu item with the
// masses of a project, its results following every keystroke once the model
// is computed, a text that does not read shown in the window, the masses
// handed to the document, and another model bringing its own.
#include "app/qt/main_window.h"
#include "app/qt/mass_window.h"
#include "shown_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

using namespace kalmora;
using namespace kalmora::qt;

class MassWindowTest : public QObject, ShownWindow {
    Q_OBJECT

    MassWindow* masses = nullptr;

    QString results() const { return masses->results->toPlainText(); }
    // Typed as a user types: one change per keystroke.
    void type(QLineEdit* e, const QString& text) {
        e->selectAll();
        QTest::keyClicks(e, text);
    }

  private slots:
    void init() {
        QVERIFY(openWithWindow("tests/data/masses/segler_massen.kalmora", "Massen1",
                               &MainWindow::massWindow, masses));
    }

    void showsTheMassesAndFollowsEveryKeystroke() {
        QCOMPARE(masses->windowTitle(), QStringLiteral("Massen"));
        QCOMPARE(masses->components->rowCount(), 3);
        QCOMPARE(masses->components->item(0, 0)->text(), QStringLiteral("Fläche"));
        QCOMPARE(masses->ballast->rowCount(), 2);
        QCOMPARE(masses->trimName->text(), QStringLiteral("Blei Nase"));
        QVERIFY(results().startsWith(QStringLiteral("Erst „Rechnen“")));
        // A run brings the results, live from then on.
        window->dispatch([&] { window->form1().Button1MouseDown(); });
        QVERIFY(results().contains(QStringLiteral("Blei Nase: 12 g (genau 11,7 g)")));
        type(masses->numberField("trim.x"), QStringLiteral("-400"));
        QVERIFY2(results().contains(QStringLiteral("Blei Nase: 9 g")), qPrintable(results()));
        QCOMPARE(window->form1().masses()->trim->xMm, -400.0);
        QVERIFY(window->form1().modelChanged());
        // A text that does not read is named in the window.
        type(masses->numberField("weighing.front"), QStringLiteral("viel"));
        QVERIFY(masses->errorLabel->isVisible());
        QCOMPARE(masses->errorLabel->text(),
                 QStringLiteral("Massen: ungültiger Wert für „Wägung: vorne (g)“."));
        QVERIFY(messages.isEmpty());
    }

    void anotherModelBringsItsMasses() {
        const std::string dam = std::string(KALMORA_SOURCE_DIR) + "/examples/segler.dam";
        window->dispatch([&] { window->form1().openModelFile(dam); });
        QVERIFY(!window->form1().masses());
        QCOMPARE(masses->components->rowCount(), 0);
        QCOMPARE(masses->trimName->text(), QString());
    }
};

QTEST_MAIN(MassWindowTest)
#include "mass_window_qt_test.moc"
