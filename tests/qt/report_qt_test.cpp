// `kalmora --report --json` against the real window: the same model opened and
// calculated in the window shows exactly the texts the report gives.
#include "app/memory_form.h"
#include "app/qt/form_grid.h"
#include "app/qt/main_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace kalmora;
using namespace kalmora::qt;

// Starts the built executables as child processes and checks their exit status and output. The
// JSON test feeds one model and range both to a child process and to a main window living in the
// test, then walks the report's result keys and looks each one up in the window. The other tests
// look only at the process: a model that cannot be calculated, wrong usage, and the help text.
// Test functions with a partner ending in _data run once per row of its table, and the column
// names there must match the QFETCH names.
class ReportTest : public QObject {
    Q_OBJECT

    static QString examples() {
        return QString::fromUtf8(KALMORA_SOURCE_DIR) + QStringLiteral("/examples/");
    }

    // The child gets the environment without DISPLAY and QT_QPA_PLATFORM, so these modes have to
    // work with no screen and no platform plugin chosen for them. The process object is handed to
    // the caller, who must delete it; the tests put it in a unique_ptr because a failed QCOMPARE
    // returns early.
    static QProcess* run(const QStringList& args) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p->setProcessEnvironment(env);
        p->start(QString::fromUtf8(KALMORA_BINARY), args);
        p->waitForFinished(60000);
        return p;
    }

  private slots:
    void jsonEqualsTheWindow_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("range");
        QTest::newRow("glider") << "segler.dam"
                                << "0.1";
        QTest::newRow("glider, third range") << "segler.dam"
                                             << "1.2";
        QTest::newRow("four trapezoids") << "vierfach.dam"
                                         << "0.5";
        QTest::newRow("flying wing") << "nurfluegel.dam"
                                     << "0.1";
    }

    void jsonEqualsTheWindow() {
        QFETCH(QString, model);
        QFETCH(QString, range);
        std::unique_ptr<QProcess> p(run({QStringLiteral("--report"), QStringLiteral("--json"),
                                         QStringLiteral("--range"), range, examples() + model}));
        QCOMPARE(p->exitCode(), 0);
        // Output that is not valid JSON parses to a null document, whose object is empty, so the
        // next check catches that as well as an empty report.
        const QJsonObject report = QJsonDocument::fromJson(p->readAllStandardOutput()).object();
        QVERIFY(!report.isEmpty());

        ScriptedDialogs dialogs;
        RecordingPrinter printer;
        MainWindow window(dialogs, printer);
        QStringList messages;
        window.messageSink = [&](const QString& m) { messages << m; };
        window.show();
        // The range text selects the button; 0.1 is the fallback, so a new range in the table
        // needs its own branch here.
        const char* radio = range == "0.5"   ? "RadioButton2"
                            : range == "1.2" ? "RadioButton3"
                                             : "RadioButton1";
        // The position is given because QTest would otherwise click the widget's centre; this
        // point lies near the left edge.
        QTest::mouseClick(window.findChild<QWidget*>(QString::fromLatin1(radio)), Qt::LeftButton,
                          {}, QPoint(6, 8));
        window.dispatch([&] { window.form1().openModelFile((examples() + model).toStdString()); });
        // A press without a release must be enough to calculate, since the results are compared
        // straight afterwards.
        QTest::mousePress(window.findChild<QWidget*>(QStringLiteral("Button1")), Qt::LeftButton);
        QVERIFY(messages.isEmpty());

        // The control texts stand under "form", as the window shows them.
        const QJsonObject formTexts = report.value("form").toObject();
        const QJsonObject results = formTexts.value("results").toObject();
        int compared = 0;
        for (auto it = results.begin(); it != results.end(); ++it) {
            // Two kinds of key occur. A grid key holds an object of cells, where "2,5" passes 2
            // and then 5 to window.cell. Any other key loses its first five characters and the
            // rest is the label number, so "Label12" gives 12.
            if (it.key().startsWith(QStringLiteral("StringGrid"))) {
                const GridId g =
                    it.key() == "StringGrid3" ? GridId::StringGrid3 : GridId::StringGrid4;
                const QJsonObject cells = it.value().toObject();
                for (auto c = cells.begin(); c != cells.end(); ++c) {
                    const QStringList cr = c.key().split(',');
                    QCOMPARE(QString::fromStdString(window.cell(g, cr[0].toInt(), cr[1].toInt())),
                             c.value().toString());
                    ++compared;
                }
            } else {
                QCOMPARE(QString::fromStdString(window.caption(Label(it.key().mid(5).toInt()))),
                         it.value().toString());
                ++compared;
            }
        }
        // Without a minimum, a report with few or no results would pass, as the loop would have
        // nothing to compare.
        QVERIFY(compared > 90);
        const auto ranges = window.grid(GridId::StringGrid4)->selectedRanges();
        // Only an explicit JSON null means no highlight. A key that is absent is undefined in Qt,
        // not null, and takes the other branch, which needs at least one selected range.
        if (formTexts.value("highlight").isNull()) {
            QVERIFY(ranges.isEmpty());
        } else {
            QCOMPARE(ranges.first().leftColumn(),
                     formTexts.value("highlight").toObject().value("left").toInt());
            QCOMPARE(ranges.first().rightColumn(),
                     formTexts.value("highlight").toObject().value("right").toInt());
        }
    }

    void failingModelGivesStatusOneAndItsMessage() {
        const QString path = QDir::temp().filePath(QStringLiteral("kalmora-report-fail.dam"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray lines;
        for (int i = 0; i < 30; ++i)
            lines += (i == 1 || i == 16 ? "1" : i == 25 ? "500" : "") + QByteArray("\r\n");
        f.write(lines);
        // Closed before the child starts, so that the buffered lines are on disk when it reads
        // them.
        f.close();
        std::unique_ptr<QProcess> p(run({QStringLiteral("--report"), path}));
        QCOMPARE(p->exitCode(), 1);
        QVERIFY(p->readAllStandardError().contains("Fehler bei den Eingabewerten!"));
    }

    // Wrong usage: status 2 and one German line, nothing done; the window's
    // executable parses the same command line the same way.
    void usageErrorsAreStatusTwoAndOneGermanLine_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        const QString kalmora = QString::fromUtf8(KALMORA_BINARY);
        // The window's executable is expected in the same folder as the command-line one.
        const QString gui = QFileInfo(kalmora).absolutePath() + QStringLiteral("/kalmora-gui");
        const QString m = examples() + QStringLiteral("segler.dam");
        // The rows add .pdf or .png to this stem, and the test checks that neither file exists
        // afterwards, so both places must use the same name.
        const QString out = QDir::temp().filePath(QStringLiteral("kalmora-usage"));
        QTest::newRow("report and pdf")
            << kalmora << QStringList{"--report", m, "--pdf", out + ".pdf"}
            << QByteArray("--report und --pdf schließen einander aus");
        // The message names --drawing first although --pdf comes first on this command line.
        QTest::newRow("pdf and drawing")
            << kalmora << QStringList{"--pdf", out + ".pdf", "--drawing", m, "-o", out + ".png"}
            << QByteArray("--drawing und --pdf schließen einander aus");
        QTest::newRow("surplus file")
            << kalmora << QStringList{"--drawing", m, "-o", out + ".png", "extra.dam"}
            << QByteArray("überzählige Datei: extra.dam");
        QTest::newRow("unknown option")
            << kalmora << QStringList{"--bogus", m} << QByteArray("unbekannte Option: --bogus");
        QTest::newRow("missing value") << kalmora << QStringList{"--report", m, "--range"}
                                       << QByteArray("--range braucht einen Wert");
        // An empty value counts as a missing one.
        QTest::newRow("empty airfoil") << kalmora << QStringList{"--airfoil", ""}
                                       << QByteArray("--airfoil braucht einen Wert");
        QTest::newRow("gui, unknown option")
            << gui << QStringList{"--bogus", m} << QByteArray("unbekannte Option: --bogus");
        QTest::newRow("gui, surplus file") << gui << QStringList{"--pdf", out + ".pdf", m, m}
                                           << QByteArray("überzählige Datei: ") + m.toUtf8();
    }

    void usageErrorsAreStatusTwoAndOneGermanLine() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        QProcess p;
        p.start(program, args);
        p.waitForFinished(60000);
        QCOMPARE(p.exitCode(), 2);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        // Compared whole, so any extra line on standard error fails the test; the window's
        // executable must also call itself kalmora here.
        QCOMPARE(p.readAllStandardError(), "kalmora: " + message + " (siehe kalmora --help)\n");
        QVERIFY(!QFile::exists(QDir::temp().filePath(QStringLiteral("kalmora-usage.pdf"))));
        QVERIFY(!QFile::exists(QDir::temp().filePath(QStringLiteral("kalmora-usage.png"))));
    }

    void helpListsEveryMode() {
        std::unique_ptr<QProcess> p(run({QStringLiteral("--help")}));
        QCOMPARE(p->exitCode(), 0);
        const QByteArray help = p->readAllStandardOutput();
        for (const char* mode :
             {"--report", "--airfoil", "--drawing", "--pdf", "--json", "--range", "MODELL.dam"})
            QVERIFY2(help.contains(mode), mode);
    }
};

QTEST_MAIN(ReportTest)
#include "report_qt_test.moc"
