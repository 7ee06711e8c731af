// The real airfoil window, offscreen: opened from its menu item and by
// "Profildatei", the table and the hint in the window, the button that takes the
// exact values, the button that loads another file, and the picture saved as
// PNG and SVG.
#include "app/form_table.h"
#include "app/qt/airfoil_window.h"
#include "app/qt/main_window.h"
#include "app/qt/paint_box.h"
#include "app/qt/safe_file.h"
#include "app/qt/window_builder.h"
#include "output/airfoil_drawing.h"
#include "shown_window.h"
#include "tests/support/error_message.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace kalmora;
using namespace kalmora::qt;
using kalmora::testing::messageOf;

class AirfoilWindowTest : public QObject, ShownWindow {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(openWindow()); }

    void menuItemOpensTheWindowWithoutAirfoil() {
        window->menuAction(QStringLiteral("Profil1"))->trigger();
        AirfoilWindow* a = window->airfoilWindow();
        QVERIFY(a->isVisible());
        QCOMPARE(a->windowTitle(), QStringLiteral("Profil"));
        QVERIFY(a->hintLabel->text().startsWith(QStringLiteral("Noch keine Profildatei")));
        QVERIFY(!a->applyButton->isEnabled());
        QVERIFY(messages.isEmpty());
    }

    void loadingShowsValuesHintAndTakesTheExactValues() {
        dialogs.answers.push_back(std::string(KALMORA_TEST_DATA) + "/airfoils/ah81k144.dat");
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button2")),
                          Qt::LeftButton);
        AirfoilWindow* a = window->airfoilWindow();
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QCOMPARE(a->windowTitle(), QStringLiteral("Profil \u2013 ah81k144.dat"));
        const auto label = [&](const char* name) {
            return a->findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(label("Label4"), QStringLiteral("-3.816"));
        QCOMPARE(label("Label5"), QStringLiteral("-4.947"));
        QCOMPARE(label("Label7"), QStringLiteral("-0.0926"));
        QCOMPARE(label("Label8"), QStringLiteral("-0.1234"));
        QVERIFY(a->hintLabel->isVisible());
        QVERIFY(a->hintLabel->text().contains(QStringLiteral("exakten Werte")));
        QCOMPARE(window->text(EditId::Edit6), std::string("-3.816"));

        const auto hintColour = [&] { return a->hintLabel->palette().color(QPalette::WindowText); };
        QCOMPARE(hintColour(), qc(kMarkRed)); // the methods differ: a warning
        QTest::mouseClick(a->applyButton, Qt::LeftButton);
        QCOMPARE(window->text(EditId::Edit5), std::string("-0.1234"));
        QCOMPARE(window->text(EditId::Edit6), std::string("-4.947"));
        QVERIFY(messages.isEmpty());
        // The confirmation reads like any text of the window, not like a fault.
        QVERIFY(a->hintLabel->text().contains(QStringLiteral("stehen jetzt")));
        QCOMPARE(hintColour(), a->palette().color(QPalette::WindowText));
        QVERIFY(hintColour() != qc(kMarkRed));

        // The picture: white with the black contour, saved alike as PNG and SVG.
        const QImage& shown = a->paintBox->image();
        QCOMPARE(shown.size(), QSize(kAirfoilDrawingWidth, kAirfoilDrawingHeight));
        int black = 0;
        for (int x = 0; x < shown.width(); ++x)
            for (int y = 0; y < shown.height(); ++y)
                if (shown.pixel(x, y) == qRgb(0, 0, 0)) ++black;
        QVERIFY(black > 1000);
        QTemporaryDir dir;
        const auto path = [&](const char* name) {
            return fileNameBytes(dir.filePath(QString::fromLatin1(name)));
        };
        QCOMPARE(messageOf([&] { a->savePicture(path("profil.png")); }), std::string());
        QCOMPARE(QImage(dir.filePath(QStringLiteral("profil.png"))), shown);
        QCOMPARE(messageOf([&] { a->savePicture(path("profil.svg")); }), std::string());
        QFile svg(dir.filePath(QStringLiteral("profil.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray svgText = svg.readAll();
        QVERIFY(svgText.contains("Dicke 14.46 %"));
        // The curves at their exact places, not on whole (or half) pixels.
        int offGrid = 0;
        const QRegularExpression points(QStringLiteral("points=\"([^\"]*)\""));
        for (auto m = points.globalMatch(QString::fromUtf8(svgText)); m.hasNext();)
            for (const QString& pair :
                 m.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                for (const QString& number : pair.split(QLatin1Char(','))) {
                    const double v = number.toDouble();
                    if (std::abs(v * 2 - std::round(v * 2)) > 1e-6) ++offGrid;
                }
        QVERIFY2(offGrid > 200, qPrintable(QString::number(offGrid)));
        QCOMPARE(messageOf([&] { a->savePicture(path("kein/ordner/profil.svg")); }),
                 "Die Datei \"" + path("kein/ordner/profil.svg") +
                     "\" kann nicht geschrieben werden: Pfad nicht gefunden");
        // A write that fails (a full device, also behind a name ending in .svg)
        // is reported with its cause, never passed for success.
        const std::string device = "Der Name bezeichnet keine gewöhnliche Datei";
        QVERIFY(messageOf([&] { a->savePicture("/dev/full"); }).ends_with(device));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), dir.filePath(QStringLiteral("voll.svg"))));
        QVERIFY(messageOf([&] { a->savePicture(path("voll.svg")); }).ends_with(device));

        QTest::mouseClick(a->closeButton, Qt::LeftButton);
        QVERIFY(!a->isVisible());
    }

    // The window's own button loads a file as "Profildatei" does: the dialog,
    // the fields, and the window showing the new section.
    void itsButtonLoadsAnotherFile() {
        window->menuAction(QStringLiteral("Profil1"))->trigger();
        AirfoilWindow* a = window->airfoilWindow();
        QVERIFY(a->loadButton);
        QVERIFY(a->loadButton->isEnabled());
        QCOMPARE(a->loadButton->text(), QStringLiteral("Profildatei öffnen…"));
        dialogs.answers.push_back(std::string(KALMORA_SOURCE_DIR) + "/examples/mh32.dat");
        QTest::mouseClick(a->loadButton, Qt::LeftButton);
        QVERIFY(messages.isEmpty());
        QCOMPARE(window->text(EditId::Edit4), std::string("mh32.dat"));
        QCOMPARE(window->text(EditId::Edit5), std::string("-0.0579"));
        QCOMPARE(a->windowTitle(), QStringLiteral("Profil \u2013 mh32.dat"));
        QCOMPARE(a->findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("-2.393"));
        QCOMPARE(dialogs.requests.back().first, DialogId::OpenDialog2);
        dialogs.answers.push_back(std::nullopt); // cancelled: nothing changes
        QTest::mouseClick(a->loadButton, Qt::LeftButton);
        QCOMPARE(window->text(EditId::Edit4), std::string("mh32.dat"));
    }
};

QTEST_MAIN(AirfoilWindowTest)
#include "airfoil_qt_test.moc"
