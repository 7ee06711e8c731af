// The windows on the screens people have: CTest runs this program on the
// offscreen platform's own screen, on a 1366 x 768 laptop and on a 2560 x 1600
// screen at scale 2 (the platform reads its screens from a JSON file,
// tests/CMakeLists.txt). On each, the windows open no larger than the screen,
// every control of the form can be scrolled into view and is then shown whole,
// and the drawings of the resizable windows follow their size.
#include "app/form_table.h"
#include "app/qt/airfoil_window.h"
#include "app/qt/geometry_window.h"
#include "app/qt/main_window.h"
#include "app/qt/paint_box.h"
#include "shown_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace kalmora;
using namespace kalmora::qt;

namespace {

const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The part of the picture that is not background: where the drawing is.
QRect drawnArea(const QImage& image, QRgb background) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

class ScreenSizesTest : public QObject, ShownWindow {
    Q_OBJECT

    QRect available() const { return window->screen()->availableGeometry(); }

    // A window fits when it is no larger than the screen's free area and every
    // one of its controls lies inside it.
    void checkFits(QWidget* top) {
        QVERIFY2(top->width() <= available().width() && top->height() <= available().height(),
                 qPrintable(QStringLiteral("%1: %2 x %3 on %4 x %5")
                                .arg(top->objectName())
                                .arg(top->width())
                                .arg(top->height())
                                .arg(available().width())
                                .arg(available().height())));
        for (QWidget* child : top->findChildren<QWidget*>()) {
            if (child->window() != top || !child->isVisibleTo(top) || child->parentWidget() != top)
                continue;
            QVERIFY2(top->rect().contains(child->geometry()),
                     qPrintable(top->objectName() + QStringLiteral(": ") + child->objectName()));
        }
    }

  private slots:
    void init() {
        QVERIFY(openWindow());
        window->showNormal();
    }
    void cleanup() { window.reset(); }

    // The screen is the one this run was started for.
    void theScreenIsTheOneAskedFor() {
        const QByteArray expected = qgetenv("KALMORA_EXPECT_SCREEN");
        if (expected.isEmpty()) return; // the platform's own screen
        const QSize logical = window->screen()->geometry().size();
        QCOMPARE(QStringLiteral("%1x%2@%3")
                     .arg(logical.width())
                     .arg(logical.height())
                     .arg(window->devicePixelRatioF()),
                 QString::fromLatin1(expected));
    }

    void everyControlOfTheFormCanBeScrolledIntoViewWhole() {
        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
        QVERIFY(scroll);
        QVERIFY(window->frameGeometry().width() <= available().width() + 16);
        QVERIFY(window->width() <= available().width());
        QVERIFY(window->height() <= available().height());
        int checked = 0;
        for (const ControlDesc& c : controlTable()) {
            // The divider bar is decoration, as tall as the form.
            if (c.window != WindowId::Form1 || !c.parent.empty() || c.kind == ControlKind::Shape)
                continue;
            QWidget* w = window->clientArea()->findChild<QWidget*>(qs(c.name));
            QVERIFY2(w, c.name.data());
            if (!w->isVisibleTo(window.get())) continue;
            scroll->ensureWidgetVisible(w, 0, 0);
            const QRect shown(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            QVERIFY2(scroll->viewport()->rect().contains(shown),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside the view %6x%7")
                                    .arg(qs(c.name))
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(scroll->viewport()->width())
                                    .arg(scroll->viewport()->height())));
            ++checked;
        }
        QVERIFY(checked > 60);
    }

    void geometryAndAirfoilWindowsOpenWithinTheScreen() {
        window->dispatch([&] { window->form1().openModelFile(kExamples + "segler.dam"); });
        // Placed low on the screen last time: it comes back up, whole.
        window->geometryWindow()->move(available().left(), available().bottom() - 100);
        window->dispatch([&] { window->form1().Button3Click(); });
        QVERIFY(QTest::qWaitForWindowExposed(window->geometryWindow()));
        QVERIFY(available().contains(window->geometryWindow()->frameGeometry()));
        window->menuAction(QStringLiteral("Profil1"))->trigger();
        for (QWidget* w : {static_cast<QWidget*>(window->geometryWindow()),
                           static_cast<QWidget*>(window->airfoilWindow())}) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            checkFits(w);
        }
    }

    // Larger or smaller, the drawing fills the area it has, to scale (its
    // proportions kept), and the buttons stay inside the window.
    void theDrawingsFollowTheWindowsSize() {
        window->dispatch([&] { window->form1().openModelFile(kExamples + "segler.dam"); });
        window->dispatch([&] { window->form1().Button3Click(); });
        GeometryWindow* g = window->geometryWindow();
        QVERIFY(QTest::qWaitForWindowExposed(g));
        const QRgb background = g->paintBox->palette().color(QPalette::Window).rgb();
        const QRect native = drawnArea(g->paintBox->image(), background);
        QVERIFY(native.width() > 600);
        for (const QSize size : {QSize(420, 320), QSize(600, 560)}) {
            if (size.width() > available().width() || size.height() > available().height())
                continue;
            g->resize(size);
            QCOMPARE(g->size(), size);
            checkFits(g);
            const QImage shown =
                g->paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRectF picture = g->paintBox->pictureRect();
            const double scale = picture.width() / g->paintBox->image().width();
            QVERIFY(qAbs(picture.height() / g->paintBox->image().height() - scale) < 1e-9);
            // The white drawing area of the picture, scaled as the picture is.
            const QRect drawn = drawnArea(shown, background);
            const double dpr = shown.devicePixelRatio();
            QVERIFY2(qAbs(drawn.width() / dpr - native.width() * scale) <= 3,
                     qPrintable(QStringLiteral("%1 against %2 x %3")
                                    .arg(drawn.width() / dpr)
                                    .arg(native.width())
                                    .arg(scale)));
            QVERIFY(qAbs(drawn.height() / dpr - native.height() * scale) <= 3);
        }
        // The airfoil window alike: the section's picture grows with the window.
        dialogs.answers.push_back(kExamples + "mh32.dat");
        window->dispatch([&] { window->form1().Button2MouseDown(); });
        AirfoilWindow* a = window->airfoilWindow();
        QVERIFY(QTest::qWaitForWindowExposed(a));
        const QSize before = a->paintBox->size(), windowBefore = a->size();
        const QRectF pictureBefore = a->paintBox->pictureRect();
        const QSize larger(std::min(available().width() - 20, a->width() + 200),
                           std::min(available().height() - 40, a->height() + 150));
        a->resize(larger);
        checkFits(a);
        QCOMPARE(a->paintBox->size(), before + (a->size() - windowBefore));
        QVERIFY(a->paintBox->pictureRect().width() > pictureBefore.width());
        QVERIFY(a->closeButton->geometry().bottom() < a->height());
    }
};

QTEST_MAIN(ScreenSizesTest)
#include "screen_sizes_qt_test.moc"
