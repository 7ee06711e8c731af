// The real window "V-Leitwerk und V-Form", offscreen: opened from its menu
// item, every keystroke handed to the document, a text that does not read
// shown in the window and kept out of the document, the design helper's V
// angle taken over, another model bringing its own, Escape closing it.
#include "app/qt/main_window.h"
#include "app/qt/shape_window.h"
#include "shown_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kalmora;
using namespace kalmora::qt;

class ShapeWindowTest : public QObject, ShownWindow {
    Q_OBJECT

    ShapeWindow* shapes = nullptr;

    // Typed as a user types: one change per keystroke.
    void type(const std::string& key, const QString& text) {
        QLineEdit* e = shapes->field(key);
        QVERIFY2(e, key.c_str());
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    const AircraftModel& model() const { return window->form1().currentModel(); }

  private slots:
    void init() {
        QVERIFY(
            openWithWindow("examples/segler.kalmora", "VForm1", &MainWindow::shapeWindow, shapes));
    }

    void typedValuesReachTheDocument() {
        QCOMPARE(shapes->windowTitle(), QStringLiteral("V-Leitwerk und V-Form"));
        QCOMPARE(shapes->field(kShapeTailDihedral)->text(), QStringLiteral("0"));
        QVERIFY(shapes->field(WingDihedralKey(1)));
        QVERIFY(!window->form1().modelChanged());
        type(kShapeTailDihedral, QStringLiteral("40"));
        type(WingDihedralKey(1), QStringLiteral("6,5"));
        QCOMPARE(model().tailDihedral.text, "40");
        QCOMPARE(model().wing.sectionsInUse()[1]->dihedral.text, "6,5");
        QVERIFY(window->form1().modelChanged());
        QVERIFY(shapes->errorLabel->isHidden());
        // A text that does not read is named in the window and stays out of
        // the document, which keeps the last inputs that did.
        type(kShapeFinArea, QStringLiteral("viel"));
        QVERIFY(shapes->errorLabel->isVisible());
        QCOMPARE(shapes->errorLabel->text(),
                 QStringLiteral("V-Leitwerk und V-Form: ungültiger Wert für "
                                "„Seitenleitwerksfläche (dm²)“."));
        type(kShapeTailDihedral, QStringLiteral("45"));
        QCOMPARE(model().tailDihedral.text, "40");
        QVERIFY(model().finArea.text.empty());
        QVERIFY(messages.isEmpty());
        // Emptied, the fin is none again and the V angle goes through.
        shapes->field(kShapeFinArea)->selectAll();
        QTest::keyClick(shapes->field(kShapeFinArea), Qt::Key_Backspace);
        QVERIFY(shapes->errorLabel->isHidden());
        QCOMPARE(model().tailDihedral.text, "45");
    }

    void theDesignHelpersAngleIsTakenOver() {
        QVERIFY(!shapes->applyDesignButton->isEnabled());
        type(kShapeDesignHorizontal, QStringLiteral("4,2"));
        type(kShapeDesignVertical, QStringLiteral("1,4"));
        QCOMPARE(shapes->designLabel->text(),
                 QStringLiteral("V-Leitwerk: Fläche S_V = 5,6 dm², Γ = 30,0°"));
        QTest::mouseClick(shapes->applyDesignButton, Qt::LeftButton);
        QCOMPARE(shapes->field(kShapeTailDihedral)->text(), QStringLiteral("30"));
        QCOMPARE(model().tailDihedral.text, "30");
    }

    void anotherModelBringsItsOwnAndEscapeCloses() {
        type(kShapeTailDihedral, QStringLiteral("40"));
        const std::string dam = std::string(KALMORA_SOURCE_DIR) + "/examples/segler.dam";
        window->dispatch([&] { window->form1().openModelFile(dam); });
        QCOMPARE(shapes->field(kShapeTailDihedral)->text(), QStringLiteral("0"));
        QTest::keyClick(shapes->field(kShapeTailDihedral), Qt::Key_Escape);
        QVERIFY(shapes->isHidden());
    }
};

QTEST_MAIN(ShapeWindowTest)
#include "shape_window_qt_test.moc"
