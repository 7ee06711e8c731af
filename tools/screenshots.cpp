// Makes the pictures of the user guide LIESMICH.md from the real window: opens
// an example model as "Öffnen" does, loads an airfoil file through "Profildatei",
// presses "Rechnen", types a centre of gravity into "Schwerpunkt", opens the
// model-geometry window, and saves small PNG crops of what the window shows. It
// also writes the half-wing picture of the guide: the program's own planform
// drawing with the inputs written next to the ribs they belong to.
//
// Usage: kalmora_screenshots MODEL.dam AIRFOIL.dat SP OUTDIR
#include "app/i18n.h"
#include "app/memory_form.h"
#include "app/messages.h"
#include "app/qt/geometry_window.h"
#include "app/qt/image_canvas.h"
#include "app/qt/language.h"
#include "app/qt/main_window.h"
#include "app/qt/painter_canvas.h"
#include "output/planform_drawing.h"
#include "platform/controls.h"
#include "platform/grid_layout.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace kalmora;

namespace {

// A text of the pictures in the language of the window.
QString T(const QString& german) {
    return qt::trq(german.toStdString());
}

QString outDir;
bool failed = false;

// PNGs are kept small: the screenshots have few colours, so a palette of 256
// and the strongest compression lose nothing visible.
void savePng(const QPixmap& pixmap, const QString& name) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_Indexed8,
                                                          Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = outDir + QLatin1Char('/') + name;
    if (!image.save(path, "PNG", 0)) {
        std::fprintf(stderr, "kalmora_screenshots: %s kann nicht geschrieben werden\n",
                     qPrintable(path));
        failed = true;
    }
}

void press(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
    QApplication::processEvents();
}

// A red line of the planform that was drawn right after a move: a rib (kink or
// tip) or, at the centre line, the outline's closing root rib.
struct Rib {
    int x, le, te;
};

// The picture's red vertical lines in drawing order, and the root ribs.
struct PlanformLines {
    std::vector<Rib> ribs;  // wing kinks and tip, then tail kinks and tip
    std::vector<Rib> roots; // wing root, then tail root
    int bottom = 0;
};

PlanformLines findLines(const std::vector<CanvasOp>& ops) {
    PlanformLines out;
    Rgb pen{};
    int x = 0, y = 0;
    bool afterMove = false;
    for (const CanvasOp& op : ops) {
        if (op.kind == CanvasOp::PenColor) pen = op.color;
        if (op.kind == CanvasOp::MoveTo) {
            x = op.x1;
            y = op.y1;
            afterMove = true;
            continue;
        }
        if (op.kind != CanvasOp::LineTo) continue;
        if (pen == Rgb{255, 0, 0}) {
            out.bottom = std::max({out.bottom, y, op.y1});
            if (op.x1 == x && afterMove)
                out.ribs.push_back({x, std::min(y, op.y1), std::max(y, op.y1)});
            else if (op.x1 == x && x == 5)
                out.roots.push_back({x, std::min(y, op.y1), std::max(y, op.y1)});
        }
        x = op.x1;
        y = op.y1;
        afterMove = false;
    }
    return out;
}

// The half-wing picture: the drawing of the model-geometry window with the
// inputs of the rib tables written at their ribs, in blue.
bool writeHalfWing(qt::MainWindow& window, const QString& path) {
    const auto& ops = window.geometryWindow()->canvas().picture();
    const PlanformLines lines = findLines(ops);
    auto cell = [&](GridId g, int c, int r) {
        return QString::fromStdString(window.cell(g, c, r)).trimmed();
    };
    const int wingCount = QString::fromStdString(window.text(EditId::Edit1)).trimmed().toInt();
    if (lines.roots.size() < 2 || static_cast<int>(lines.ribs.size()) <= wingCount) {
        std::fprintf(stderr, "kalmora_screenshots: die Zeichnung hat nicht Flügel und Leitwerk\n");
        return false;
    }
    const int left = 40, top = 70, right = 200;
    const int width = left + kDrawingWidth + right - 40;
    const int height = top + std::min(lines.bottom + 40, kDrawingHeight);

    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(96);
    svg.setTitle(T(QStringLiteral("Halbflügel und Höhenleitwerk mit den Eingaben")));
    QPainter p;
    if (!p.begin(&svg)) return false;
    p.fillRect(QRect(0, 0, width, height), Qt::white);
    p.save();
    p.translate(left, top);
    p.setClipRect(0, 0, kDrawingWidth, height - top);
    qt::PainterCanvas canvas(p, 0.5);
    qt::replay(ops, canvas);
    p.restore();

    const QColor blue(20, 70, 170);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QPen(blue, 1));
    p.setRenderHint(QPainter::Antialiasing, true);
    auto X = [&](int x) { return left + x + 0.5; };
    auto Y = [&](int y) { return top + y + 0.5; };
    auto arrowLine = [&](QPointF a, QPointF b) {
        p.drawLine(a, b);
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        if (len < 1) return;
        const QPointF u = d / len, n(-u.y(), u.x());
        for (auto [tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
            const QPointF tri[3] = {tip, tip + dir * 6 + n * 3, tip + dir * 6 - n * 3};
            p.setBrush(blue);
            p.drawPolygon(tri, 3);
        }
    };

    // The wing: spans on top, sweep and chord at each rib.
    struct Entry {
        Rib rib;
        QString name, span, chord, sweep;
    };
    std::vector<Entry> wing;
    for (int k = 0; k < wingCount; ++k) {
        using namespace rib_grid;
        const int row = k + 1 < wingCount ? kFirstKinkRow + k : kTipRow;
        wing.push_back({lines.ribs[k], QString::fromUtf8(RibRowName(row)),
                        cell(GridId::StringGrid1, kSpanColumn, row),
                        cell(GridId::StringGrid1, kChordColumn, row),
                        cell(GridId::StringGrid1, kSweepColumn, row)});
    }
    int dimY = -52;
    for (const Entry& e : wing) {
        arrowLine({X(5), Y(dimY)}, {X(e.rib.x), Y(dimY)});
        p.drawLine(QPointF(X(e.rib.x), Y(dimY - 4)), QPointF(X(e.rib.x), Y(e.rib.le)));
        p.drawText(
            QPointF(X(12), Y(dimY - 4)),
            T(QStringLiteral("Spannweite %1 = %2 mm, im Bild die Hälfte").arg(e.name, e.span)));
        dimY += 22;
    }
    p.drawText(QPointF(X(kDrawingWidth - 330), Y(-6)),
               T(QStringLiteral("Vorderkante der Wurzelrippe: von hier zählt die Pfeilung")));
    for (const Entry& e : wing) {
        if (e.rib.le - 35 > 12) arrowLine({X(e.rib.x - 8), Y(35)}, {X(e.rib.x - 8), Y(e.rib.le)});
        p.drawText(QPointF(X(e.rib.x + 6), Y(e.rib.le + 14)),
                   T(QStringLiteral("%1: Pfeilung %2").arg(e.name, e.sweep)));
        p.drawText(QPointF(X(e.rib.x + 6), Y((e.rib.le + e.rib.te) / 2 + 10)),
                   T(QStringLiteral("Profiltiefe %1").arg(e.chord)));
    }
    const Rib& root = lines.roots[0];
    p.drawText(QPointF(X(12), Y((root.le + root.te) / 2 - 4)),
               T(QStringLiteral("Wurzel: Profiltiefe %1").arg(cell(GridId::StringGrid1, 2, 1))));

    // The tail and its distance.
    const Rib& tailRoot = lines.roots[1];
    arrowLine({X(-8), Y(root.le)}, {X(-8), Y(tailRoot.le)});
    p.drawLine(QPointF(X(-14), Y(tailRoot.le)), QPointF(X(5), Y(tailRoot.le)));
    p.save();
    p.translate(X(-24), Y((root.le + tailRoot.le) / 2));
    p.rotate(-90);
    const QString distance =
        T(QStringLiteral("Abstand Vorderkante zu Vorderkante %1 mm")
              .arg(QString::fromStdString(window.text(EditId::Edit3)).trimmed()));
    p.drawText(QPointF(-p.fontMetrics().horizontalAdvance(distance) / 2.0, 0), distance);
    p.restore();
    const Rib& tailTip = lines.ribs.back();
    p.drawText(
        QPointF(X(tailTip.x + 8), Y(tailTip.le + 14)),
        T(QStringLiteral("Höhenleitwerk: Spannweite %1").arg(cell(GridId::StringGrid2, 1, 2))));
    p.drawText(QPointF(X(tailTip.x + 8), Y(tailTip.le + 30)),
               T(QStringLiteral("Profiltiefe Wurzel %1, Endrippe %2")
                     .arg(cell(GridId::StringGrid2, 2, 1), cell(GridId::StringGrid2, 2, 2))));
    return p.end();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr,
                     "usage: kalmora_screenshots MODEL.dam AIRFOIL.dat SP OUTDIR [de|en]\n");
        return 2;
    }
    // The pictures of the English guide show the English window.
    if (argc == 6 && parseLanguage(argv[5])) setLanguage(*parseLanguage(argv[5]));
    outDir = QString::fromLocal8Bit(argv[4]);
    QDir().mkpath(outDir);
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    qt::MainWindow window(dialogs, printer);
    QStringList messages;
    window.messageSink = [&](const QString& m) { messages << m; };
    window.resize(1060, 615);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QWidget* client = window.clientArea();
    auto widget = [&](const char* name) { return window.findChild<QWidget*>(QLatin1String(name)); };

    // "Datei" > "Öffnen" with the model.
    dialogs.answers.push_back(std::string(argv[1]));
    window.dispatch([&] { window.form1().ffnen1Click(); });
    QApplication::processEvents();
    savePng(client->grab(QRect(0, 0, 412, 560)), QStringLiteral("eingaben.png"));

    // "Profildatei" with the airfoil file.
    dialogs.answers.push_back(std::string(argv[2]));
    press(widget("Button2"));
    savePng(client->grab(QRect(0, 355, 412, 135)), QStringLiteral("profil.png"));

    // "Rechnen".
    press(widget("Button1"));
    savePng(window.grab(), QStringLiteral("hauptfenster.png"));
    savePng(client->grab(QRect(460, 180, 561, 154)), QStringLiteral("neutralpunkt.png"));
    savePng(client->grab(QRect(460, 332, 600, 240)), QStringLiteral("tabelle.png"));

    // A centre of gravity into "Schwerpunkt".
    auto* sp =
        window.findChild<QLineEdit*>(QString::fromStdString(ControlName(single_value_edit::kCg)));
    QTest::mouseClick(sp, Qt::LeftButton);
    QTest::keyClicks(sp, QString::fromLocal8Bit(argv[3]));
    QApplication::processEvents();
    savePng(client->grab(QRect(460, 582, 561, 64)), QStringLiteral("einzelwerte.png"));

    // "Modellgeometrie".
    press(widget("Button3"));
    QGuiApplication::processEvents();
    savePng(window.geometryWindow()->grab().scaled(400, 387, Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation),
            QStringLiteral("modellgeometrie.png"));
    if (!writeHalfWing(window, outDir + QStringLiteral("/halbfluegel.svg"))) failed = true;

    for (const QString& m : messages) std::fprintf(stderr, "Meldung: %s\n", qPrintable(m));
    return messages.isEmpty() && !failed ? 0 : 1;
}
