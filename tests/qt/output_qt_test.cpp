// The planform picture and the results page through Qt, offscreen: pixels of the
// model-geometry window, PNG, SVG and PDF files, the printer's refusal and the
// command-line output steps.
#include "app/form_table.h"
#include "app/memory_form.h"
#include "app/qt/about_box.h"
#include "app/qt/cli_output.h"
#include "app/qt/form_edit.h"
#include "app/qt/form_grid.h"
#include "app/qt/geometry_window.h"
#include "app/qt/image_canvas.h"
#include "app/qt/main_window.h"
#include "app/qt/paint_box.h"
#include "app/qt/painter_canvas.h"
#include "app/qt/paper_dialog.h"
#include "app/qt/qt_platform.h"
#include "app/qt/safe_file.h"
#include "output/output_files.h"
#include "output/planform_drawing.h"
#include "tests/support/error_message.h"
#include "tests/support/ordinary_user.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kalmora;
using namespace kalmora::qt;
using kalmora::testing::messageOf;

namespace {

const QRgb kRedPixel = qRgb(255, 0, 0);
const QRgb kBlackPixel = qRgb(0, 0, 0);
const QRgb kWhitePixel = qRgb(255, 255, 255);

// A glider with a two-trapezoid wing and a tail, scale 0.7 (span 2000 against
// 600 + 150): the wing tip at x 705, the tail root from y 455 to 560.
void glider(FormView& f) {
    f.setText(EditId::Edit7, "Testsegler");
    f.setText(EditId::Edit1, "2");
    f.setText(EditId::Edit2, "1");
    f.setText(EditId::Edit3, "600");
    f.setText(EditId::Edit5, "-0.05");
    f.setText(EditId::Edit6, "-2.4");
    f.setText(EditId::Edit11, "1.8");
    const char* wing[3][3] = {{"", "200", "0"}, {"2000", "100", "50"}, {"1000", "180", "10"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(r == 0 && c == 0)) f.setCell(GridId::StringGrid1, c + 1, r + 1, wing[r][c]);
    const char* tail[2][3] = {{"", "150", "0"}, {"500", "100", "20"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(r == 0 && c == 0)) f.setCell(GridId::StringGrid2, c + 1, r + 1, tail[r][c]);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace

class OutputTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString file(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
    std::string bytes(const char* name) { return fileNameBytes(file(name)); }

  private slots:
    void linesLeaveTheirEndPixelAndFillsTheirFarEdges() {
        RecordingCanvas rec;
        rec.setFillColor(kWhite);
        rec.fillRect(1, 1, 10, 10);
        rec.setPenColor(kRed);
        rec.moveTo(2, 20);
        rec.lineTo(8, 20);
        rec.lineTo(8, 26);
        rec.moveTo(30, 30);
        rec.lineTo(30, 30); // no length: no pixel
        // Far outside the area: clipped, and quick.
        rec.moveTo(40, 0);
        rec.lineTo(40, 2000000000);
        const QImage img = renderDrawing(rec.ops, Qt::gray);
        QCOMPARE(img.size(), QSize(kDrawingWidth, kDrawingHeight));
        QCOMPARE(img.pixel(0, 0), QColor(Qt::gray).rgb());
        QCOMPARE(img.pixel(1, 1), kWhitePixel);
        QCOMPARE(img.pixel(9, 9), kWhitePixel);
        QCOMPARE(img.pixel(10, 9), QColor(Qt::gray).rgb());
        for (int x = 2; x <= 7; ++x) QCOMPARE(img.pixel(x, 20), kRedPixel);
        QCOMPARE(img.pixel(8, 20), kRedPixel); // the next line's first pixel
        QCOMPARE(img.pixel(8, 25), kRedPixel);
        QCOMPARE(img.pixel(8, 26), QColor(Qt::gray).rgb());
        QCOMPARE(img.pixel(30, 30), QColor(Qt::gray).rgb());
        QCOMPARE(img.pixel(40, 688), kRedPixel);
    }

    void geometryWindowKeepsAndSavesThePicture() {
        ScriptedDialogs dialogs;
        RecordingPrinter printer;
        MainWindow window(dialogs, printer);
        QStringList messages;
        window.messageSink = [&](const QString& m) { messages << m; };
        glider(window);
        window.dispatch([&] { window.form1().Button3Click(); });
        QCOMPARE(messages, QStringList());
        GeometryWindow* g = window.geometryWindow();
        QVERIFY(g->isVisible());
        const QImage& img = g->paintBox->image();
        QCOMPARE(img.pixel(5, 300), kBlackPixel);  // centre line
        QCOMPARE(img.pixel(300, 35), kBlackPixel); // wing root leading edge
        QCOMPARE(img.pixel(705, 100), kRedPixel);  // wing tip rib, y 70 to 140
        QCOMPARE(img.pixel(355, 300), kWhitePixel);
        QCOMPARE(img.pixel(5 + 1, 500), kWhitePixel);
        QCOMPARE(img.pixel(180, 500), kRedPixel); // tail tip rib, y 469 to 539
        QCOMPARE(img.pixel(5, 500), kRedPixel);   // tail root rib over the centre line
        QCOMPARE(img.pixel(0, 0), g->paintBox->palette().color(QPalette::Window).rgb());

        // Hidden and shown again, the picture is still there.
        const QImage before = img.copy();
        window.dispatch([&] { window.form1().Form3Button1Click(); });
        QVERIFY(!g->isVisible());
        window.showGeometryWindow();
        QCOMPARE(g->paintBox->image(), before);
        // At the window's own size (a small screen opens it smaller, scaled) the
        // picture on screen is the image, pixel for pixel.
        g->resize(findWindow(WindowId::Form3).width, findWindow(WindowId::Form3).height);
        QCOMPARE(g->paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 before.convertToFormat(QImage::Format_RGB32));

        QCOMPARE(messageOf([&] { g->savePicture(bytes("bild.png")); }), std::string());
        // The drawing as shown, and below it a strip for name, scale and bar.
        const QImage saved = QImage(file("bild.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), QSize(kDrawingWidth, kDrawingHeight + kPictureNoteHeight));
        QCOMPARE(saved.copy(0, 0, kDrawingWidth, kDrawingHeight),
                 before.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(qRound(saved.dotsPerMeterX() * 0.0254), 96);
        QCOMPARE(messageOf([&] { g->savePicture(bytes("bild.svg")); }), std::string());
        const QByteArray svg = readAll(file("bild.svg"));
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("#ff0000"));
        QVERIFY(svg.contains("viewBox=\"0 0 735 733\""));
        QCOMPARE(messageOf([&] { g->savePicture(bytes("kein/ordner/bild.svg")); }),
                 "Die Datei \"" + bytes("kein/ordner/bild.svg") +
                     "\" kann nicht geschrieben werden: Pfad nicht gefunden");
        // "Bild speichern…" asks through the dialogs and goes through the dispatcher.
        dialogs.answers.push_back(file("knopf.svg").toStdString());
        QTest::mouseClick(g->saveButton, Qt::LeftButton);
        QCOMPARE(dialogs.requests.back().first, DialogId::SaveDialog3);
        // Saved through the handlers, the picture names the model and its scale
        // (span 2000: 0.7 pixels per mm, at 96 per inch 1:5.4) with a 100 mm bar.
        const QByteArray named = readAll(file("knopf.svg"));
        QVERIFY(named.contains("viewBox=\"0 0 735 733\""));
        QVERIFY2(named.contains("Testsegler   Maßstab 1:5.4"), named.constData());
        QVERIFY(named.contains(">100 mm<"));
        dialogs.answers.push_back(file("knopf.png").toStdString());
        QTest::mouseClick(g->saveButton, Qt::LeftButton);
        const QImage bar = QImage(file("knopf.png")).convertToFormat(QImage::Format_RGB32);
        const int barY = kDrawingHeight + 32;
        QCOMPARE(bar.pixel(8, barY), kBlackPixel);
        QCOMPARE(bar.pixel(8 + 69, barY), kBlackPixel); // 100 mm = 70 pixels
        QCOMPARE(bar.pixel(8 + 72, barY), kWhitePixel);
        dialogs.answers.push_back(file("kein/ordner/bild.png").toStdString());
        QTest::mouseClick(g->saveButton, Qt::LeftButton);
        QCOMPARE(messages,
                 QStringList{QStringLiteral("Die Datei \"") + file("kein/ordner/bild.png") +
                             QStringLiteral("\" kann nicht geschrieben werden: Pfad "
                                            "nicht gefunden")});
        messages.clear();
        // A name typed without extension gets the one of the kind chosen.
        QCOMPARE(suffixOfFilter(QStringLiteral("SVG-Grafik(*.svg)")), QStringLiteral("svg"));
        QCOMPARE(suffixOfFilter(QStringLiteral("Alle Dateien(*.*)")), QString());
        QCOMPARE(suffixOfFilter(QStringLiteral("Bilder (*.png *.svg)")), QString());
        // The dialog shows the names apart from their patterns.
        QCOMPARE(toQtFilter("PDF-Datei(*.pdf)|*.pdf|Alle Dateien(*.*)|*.*|Bilder (*.png)|*.png"),
                 QStringLiteral("PDF-Datei (*.pdf);;Alle Dateien (*.*);;Bilder (*.png)"));

        // Drawn again: the SVG holds the new picture only.
        window.setCell(GridId::StringGrid1, 1, 2, "1000");
        window.dispatch([&] { window.form1().Zeichnen_FL(); });
        // The commands kept for the SVG give exactly the picture on screen.
        const QColor bg = g->paintBox->palette().color(QPalette::Window);
        QCOMPARE(renderDrawing(g->canvas().picture(), bg), g->paintBox->image());
        QCOMPARE(g->canvas().picture().front().kind, CanvasOp::PenColor);
        QCOMPARE(g->canvas().picture().size(), std::size_t(3 + 1 + 8 + 11 + 7));
    }

    void pdfMenuEntryFollowsPrintAndWritesThePage() {
        ScriptedDialogs dialogs;
        QPrinter device(QPrinter::HighResolution);
        QtPrinter printer(device);
        MainWindow window(dialogs, printer);
        QStringList messages;
        window.messageSink = [&](const QString& m) { messages << m; };

        QMenu* menu = window.menuAction(QStringLiteral("Datei1"))->menu();
        QStringList names;
        for (QAction* a : menu->actions()) names << a->objectName();
        const qsizetype print = names.indexOf(QStringLiteral("ErgebnisDrucken1"));
        QCOMPARE(names.value(print + 1), QStringLiteral("AlsPDF1"));
        QCOMPARE(window.menuAction(QStringLiteral("AlsPDF1"))->text(),
                 QStringLiteral("Als &PDF speichern…"));

        glider(window);
        window.form1().model().modelData.tailDistance = 600;
        dialogs.answers.push_back(file("seite.pdf").toStdString());
        window.menuAction(QStringLiteral("AlsPDF1"))->trigger();
        QCOMPARE(messages, QStringList());
        const QByteArray pdf = readAll(file("seite.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        // The PDF standard font of the same metrics as Courier New.
        QVERIFY(pdf.contains("/BaseFont /Courier"));

        dialogs.answers.push_back(file("kein/ordner/seite.pdf").toStdString());
        window.menuAction(QStringLiteral("AlsPDF1"))->trigger();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].endsWith(QStringLiteral("kann nicht geschrieben werden: Pfad nicht "
                                                    "gefunden")));
    }

    // "Drucker einstellen" only chooses the printer: the button that confirms
    // the choice does not say "Drucken".
    void printerSetupConfirmsWithoutPrinting() {
        QtDialogs setup(nullptr);
        QString confirm;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            for (QDialogButtonBox* box : dlg->findChildren<QDialogButtonBox*>())
                if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) confirm = ok->text();
            dlg->reject();
        });
        closer.start(20);
        setup.printerSetup();
        closer.stop();
        QCOMPARE(confirm, QStringLiteral("OK"));
    }

    // A picture's name typed without ending ("pic") gets the ending of the
    // kind chosen before the dialog looks for a file to replace: an existing
    // "pic.png" is not replaced without asking.
    void pictureNameWithoutEndingAsksBeforeReplacing() {
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("pic.png")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt");
        old.close();
        QtDialogs dialogs(nullptr);
        QStringList asked;
        int step = 0;
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                if (step++ == 0) {
                    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    QVERIFY(name);
                    name->setText(dir.filePath(QStringLiteral("pic")));
                    // Outside this tick: the question runs an event loop of its own.
                    QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                } else {
                    files->reject();
                }
            } else if (auto* question = qobject_cast<QMessageBox*>(modal)) {
                asked << question->text();
                question->button(QMessageBox::No)->click();
            }
        });
        driver.start(20);
        FileDialogRequest req;
        req.filter = OutputDialogFilter(output_use::Picture);
        req.defaultExt = "png";
        const auto chosen = dialogs.saveFile(DialogId::SaveDialog4, req);
        driver.stop();
        QCOMPARE(chosen, std::nullopt);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(QStringLiteral("pic.png")), qPrintable(asked[0]));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("alt"));
    }

    void printingWithoutAnyPrinterSaysSo() {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has a printer; the page would really be printed");
        ScriptedDialogs dialogs;
        QPrinter device(QPrinter::HighResolution);
        QtPrinter printer(device);
        MainWindow window(dialogs, printer);
        QStringList messages;
        window.messageSink = [&](const QString& m) { messages << m; };
        window.menuAction(QStringLiteral("ErgebnisDrucken1"))->trigger();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith(QStringLiteral("Kein Drucker verfügbar.")));
    }

    void commandLineDrawingAndPage() {
        OutputSession s;
        glider(s.form);
        QCOMPARE(writeDrawing(s, file("cli.png")), 0);
        const QImage png(file("cli.png"));
        QCOMPARE(png.size(), QSize(kDrawingWidth, kDrawingHeight + kPictureNoteHeight));
        QCOMPARE(png.pixel(705, 100), kRedPixel);
        QCOMPARE(png.pixel(5, 300), kBlackPixel);
        QCOMPARE(writeDrawing(s, file("cli.svg")), 0);
        QVERIFY(readAll(file("cli.svg")).contains("<svg"));
        QCOMPARE(writeDrawing(s, file("cli.jpg")), 2);

        // The window's "Als PDF speichern…" writes through the program's own PDF writer.
        s.f.handle([&] { s.f.saveResultsPdf(bytes("cli.pdf")); });
        QCOMPARE(s.form.messages, std::vector<std::string>{});
        QVERIFY(readAll(file("cli.pdf")).startsWith("%PDF"));

        // An empty model cannot be drawn: no file, status 1.
        OutputSession empty;
        QCOMPARE(writeDrawing(empty, file("leer.png")), 1);
        QVERIFY(!QFile::exists(file("leer.png")));
    }

    // The paper dialog's box "Höhenleitwerk im wahren Abstand": ticking it shows
    // the counts and the map of the plan with the tail behind the wing, keeps the
    // paper chosen, and is part of the answer.
    void paperDialogTailBoxSwitchesTheCounts() {
        OutputSession s;
        s.f.handle(
            [&] { s.f.openModelFile(std::string(KALMORA_SOURCE_DIR) + "/examples/vierfach.dam"); });
        std::vector<PaperOption> options;
        for (bool tailTrue : {false, true})
            for (PaperSize paper : {PaperSize::A4, PaperSize::A3, PaperSize::Letter}) {
                const Tiling t = s.f.SheetPlan(paper, tailTrue).second;
                options.push_back(
                    {paper, t.printedSheets(), t.rows, t.cols, t.landscape, t.printed, tailTrue});
            }
        PaperDialog dialog(options, PaperChoice{PaperSize::A3, false}, nullptr);
        QCOMPARE(dialog.tailTrue->text(), QStringLiteral("Höhenleitwerk im wahren Abstand"));
        QVERIFY(!dialog.tailTrue->isChecked());
        QCOMPARE(dialog.list->count(), 3);
        QCOMPARE(dialog.list->currentRow(), 1);
        const QString besideA4 = dialog.list->item(0)->text();
        const QString besideA3 = dialog.list->item(1)->text();
        QCOMPARE(besideA4, PaperDialog::optionText(options[0]));
        QCOMPARE(dialog.preview->shown().sheets, options[1].sheets);

        dialog.tailTrue->click();
        QCOMPARE(dialog.list->count(), 3);
        QCOMPARE(dialog.list->currentRow(), 1); // still A3
        QCOMPARE(dialog.list->item(0)->text(), PaperDialog::optionText(options[3]));
        QCOMPARE(dialog.list->item(1)->text(), PaperDialog::optionText(options[4]));
        QVERIFY2(dialog.list->item(0)->text() != besideA4, qPrintable(besideA4));
        QVERIFY(options[3].sheets > options[0].sheets);
        QVERIFY(dialog.preview->shown().tailAtTrueDistance);
        QCOMPARE(dialog.preview->shown().sheets, options[4].sheets);
        QCOMPARE(dialog.chosen(), (PaperChoice{PaperSize::A3, true}));
        dialog.list->setCurrentRow(0);
        QCOMPARE(dialog.preview->shown().sheets, options[3].sheets);
        QCOMPARE(dialog.chosen(), (PaperChoice{PaperSize::A4, true}));

        // Unticked again: the counts that save sheets.
        dialog.tailTrue->click();
        QCOMPARE(dialog.list->item(0)->text(), besideA4);
        QCOMPARE(dialog.list->item(1)->text(), besideA3);
        QCOMPARE(dialog.chosen(), (PaperChoice{PaperSize::A4, false}));

        // Offered ticked when last answered so.
        PaperDialog again(options, PaperChoice{PaperSize::Letter, true}, nullptr);
        QVERIFY(again.tailTrue->isChecked());
        QCOMPARE(again.list->item(2)->text(), PaperDialog::optionText(options[5]));
        QCOMPARE(again.chosen(), (PaperChoice{PaperSize::Letter, true}));
    }

    // The program itself: kalmora --drawing FILE.dam -o OUT and --pdf OUT FILE.dam.
    void programWritesPictureAndPage() {
        const QString model =
            QString::fromUtf8(KALMORA_TEST_DATA) + QStringLiteral("/output/segler.dam");
        QVERIFY(QFile::exists(model));
        const auto run = [](const QStringList& args) {
            QProcess p;
            p.start(QString::fromUtf8(KALMORA_BINARY), args);
            p.waitForFinished(60000);
            return p.exitCode();
        };
        QCOMPARE(run({"--drawing", model, "-o", file("prog.png")}), 0);
        const QImage png(file("prog.png"));
        QCOMPARE(png.size(), QSize(kDrawingWidth, kDrawingHeight + kPictureNoteHeight));
        // Span 3000: s = 1400 / 3000, the tip rib at x 705 from y 54 to 110, the kink
        // rib at x 425.
        QCOMPARE(png.pixel(705, 80), kRedPixel);
        QCOMPARE(png.pixel(425, 80), kRedPixel);
        QCOMPARE(run({"--drawing", model, "-o", file("prog.svg")}), 0);
        QVERIFY(readAll(file("prog.svg")).contains("<svg"));
        QCOMPARE(run({"--pdf", file("prog.pdf"), model}), 0);
        QVERIFY(readAll(file("prog.pdf")).startsWith("%PDF"));

        QCOMPARE(run({"--drawing", model, "-o", file("prog.jpg")}), 2);
        QCOMPARE(run({"--drawing", file("fehlt.dam"), "-o", file("fehlt.png")}), 1);
        QVERIFY(!QFile::exists(file("fehlt.png")));
    }

    // File names that are no UTF-8 (Latin-1 names on a UTF-8 system) reach the
    // files as the bytes given: the model opens, the outputs get exactly that name.
    void namesThatAreNotUtf8ArePassedAsBytes() {
        const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/";
        const std::string model = folder + "M\xf6we.dam", pdf = folder + "S\xe4ge.pdf",
                          png = folder + "S\xe4ge.png";
        QVERIFY(
            QFile::copy(QString::fromUtf8(KALMORA_TEST_DATA) + QStringLiteral("/output/segler.dam"),
                        QFile::decodeName(QByteArray::fromStdString(folder + "segler.dam"))));
        QCOMPARE(std::rename((folder + "segler.dam").c_str(), model.c_str()), 0);
        const auto run = [](std::vector<std::string> args) {
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                ::execv(argv[0], argv.data());
                ::_exit(127);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        };
        QCOMPARE(run({KALMORA_BINARY, "--pdf", pdf, model}), 0);
        QCOMPARE(run({KALMORA_BINARY, "--drawing", model, "-o", png}), 0);
        for (const std::string& out : {pdf, png}) {
            struct stat st {};
            QVERIFY2(::stat(out.c_str(), &st) == 0 && st.st_size > 100, out.c_str());
        }
    }

    // A write that fails is an error, never a success: to a device, to a new
    // file in a folder that takes none. Whatever was there before stays.
    void outputsAreWrittenWholeOrNotAtAll() {
        const QString model =
            QString::fromUtf8(KALMORA_TEST_DATA) + QStringLiteral("/output/segler.dam");
        QProcess p;
        p.start(QString::fromUtf8(KALMORA_BINARY), {"--pdf", "/dev/full", model});
        p.waitForFinished(60000);
        QCOMPARE(p.exitCode(), 1);
        const std::string notRegular = "Die Datei \"/dev/full\" kann nicht geschrieben werden: "
                                       "Der Name bezeichnet keine gewöhnliche Datei";
        QVERIFY(("\n" + p.readAllStandardError().toStdString())
                    .ends_with("\nkalmora: " + notRegular + "\n"));

        // The window's commands write through the same function.
        QCOMPARE(messageOf([] { saveDrawingPng(renderDrawing({}, Qt::white), "/dev/full"); }),
                 notRegular);
        QCOMPARE(messageOf([] { saveDrawingSvg({}, Qt::white, "/dev/full"); }), notRegular);
        ScriptedDialogs dialogs;
        QPrinter device(QPrinter::HighResolution);
        QtPrinter printer(device);
        MainWindow window(dialogs, printer);
        QStringList messages;
        window.messageSink = [&](const QString& m) { messages << m; };
        glider(window);
        dialogs.answers.push_back("/dev/full");
        window.menuAction(QStringLiteral("AlsPDF1"))->trigger();
        QCOMPARE(messages, QStringList{QString::fromStdString(notRegular)});

        // A folder that refuses new files (the user "nobody": root may write
        // anywhere), holding older outputs that are themselves writable.
        QTemporaryDir scratch;
        QFile::setPermissions(scratch.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther);
        const QString fixed = scratch.filePath(QStringLiteral("fest"));
        QVERIFY(QDir().mkdir(fixed));
        const QString copy = scratch.filePath(QStringLiteral("segler.dam"));
        QVERIFY(QFile::copy(model, copy));
        for (const char* name : {"alt.pdf", "alt.png"}) {
            QFile old(fixed + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("ALT");
            old.close();
            old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ReadOther | QFileDevice::WriteOther);
        }
        QFile::setPermissions(fixed, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadOther | QFileDevice::ExeOther);
        const std::string program = KALMORA_BINARY;
        const std::string dir = fixed.toStdString(), dam = copy.toStdString();
        // As the model save does, the files are then written in place, whole.
        QVERIFY(kalmora::testing::passesAsOrdinaryUser([&] {
            const auto status = [](const std::string& command) {
                const int s = std::system((command + " 2>/dev/null").c_str());
                return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
            };
            return status(program + " --pdf " + dir + "/alt.pdf " + dam) == 0 &&
                   status(program + " --drawing " + dam + " -o " + dir + "/alt.png") == 0 &&
                   status(program + " --drawing " + dam + " -o " + dir + "/neu.png") == 1;
        }));
        const QByteArray pdf = readAll(fixed + QStringLiteral("/alt.pdf"));
        QVERIFY(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"));
        QVERIFY(!QImage::fromData(readAll(fixed + QStringLiteral("/alt.png")), "PNG").isNull());
        QCOMPARE(QDir(fixed).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("alt.pdf"), QStringLiteral("alt.png")}));
    }
};

QTEST_MAIN(OutputTest)
#include "output_qt_test.moc"
