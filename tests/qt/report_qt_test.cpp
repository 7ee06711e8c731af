// `kalmora --report --json` against the real window: the same model opened and
// calculated in the window shows exactly the texts the report gives.
#include "app/memory_form.h"
#include "app/qt/form_grid.h"
#include "app/qt/main_window.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace kalmora;
using namespace kalmora::qt;

class ReportTest : public QObject {
    Q_OBJECT

    static QString examples() { return QStringLiteral(KALMORA_SOURCE_DIR "/examples/"); }

    static QProcess* run(const QStringList& args) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(KALMORA_BINARY), args);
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
        const QJsonObject report = QJsonDocument::fromJson(p->readAllStandardOutput()).object();
        QVERIFY(!report.isEmpty());

        ScriptedDialogs dialogs;
        RecordingPrinter printer;
        MainWindow window(dialogs, printer);
        QStringList messages;
        window.messageSink = [&](const QString& m) { messages << m; };
        window.show();
        const char* radio = range == "0.5"   ? "RadioButton2"
                            : range == "1.2" ? "RadioButton3"
                                             : "RadioButton1";
        QTest::mouseClick(window.findChild<QWidget*>(QString::fromLatin1(radio)), Qt::LeftButton,
                          {}, QPoint(6, 8));
        window.dispatch([&] { window.form1().openModelFile((examples() + model).toStdString()); });
        QTest::mousePress(window.findChild<QWidget*>(QStringLiteral("Button1")), Qt::LeftButton);
        QVERIFY(messages.isEmpty());

        const QJsonObject results = report.value("results").toObject();
        int compared = 0;
        for (auto it = results.begin(); it != results.end(); ++it) {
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
        QVERIFY(compared > 90);
        const auto ranges = window.grid(GridId::StringGrid4)->selectedRanges();
        if (report.value("highlight").isNull()) {
            QVERIFY(ranges.isEmpty());
        } else {
            QCOMPARE(ranges.first().leftColumn(),
                     report.value("highlight").toObject().value("left").toInt());
            QCOMPARE(ranges.first().rightColumn(),
                     report.value("highlight").toObject().value("right").toInt());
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
        f.close();
        std::unique_ptr<QProcess> p(run({QStringLiteral("--report"), path}));
        QCOMPARE(p->exitCode(), 1);
        QVERIFY(p->readAllStandardError().contains("Fehler bei den Eingabewerten!"));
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
