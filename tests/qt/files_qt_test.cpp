// The File commands in the real window, offscreen: a model opened with "Öffnen"
// and calculated with "Rechnen" gives the same screen as the model typed in.
#include "app/memory_form.h"
#include "app/qt/form_grid.h"
#include "app/qt/main_window.h"
#include "tests/app/model_fixtures.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kalmora;
using namespace kalmora::qt;
using namespace kalmora::fixtures;

class FilesTest : public QObject {
    Q_OBJECT

    struct Window {
        ScriptedDialogs dialogs;
        RecordingPrinter printer;
        std::unique_ptr<MainWindow> main;
        QStringList messages;
        Window() {
            main = std::make_unique<MainWindow>(dialogs, printer);
            main->messageSink = [this](const QString& m) { messages << m; };
            main->show();
        }
        void rechnen() {
            QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("Button1")),
                              Qt::LeftButton);
        }
    };

    static QStringList differences(const Screen& a, const Screen& b) {
        QStringList out;
        for (const auto& [name, text] : a)
            if (b.at(name) != text)
                out << QString::fromStdString(name + ": '" + text + "' / '" + b.at(name) + "'");
        return out;
    }

  private slots:
    void openedModelCalculatesAsTypedOne() {
        // The worked model, and a glider with a kink in wing and tail.
        const Model glider{Surface{"2", "250", {"2400", "140", "60"}, {{"1000", "220", "10"}}},
                           Surface{"2", "140", {"500", "90", "30"}, {{"300", "120", "8"}}},
                           "800",
                           "-0.0462",
                           "-2.235",
                           "1.5"};
        for (const Model& model : {workedModel(), glider}) {
            QTemporaryDir dir;
            const std::string path = (dir.path() + QStringLiteral("/m.dam")).toStdString();

            Window typed;
            typeModel(*typed.main, model);
            typed.rechnen();
            const Screen expected = screenOf(*typed.main);
            QVERIFY(expected.at("StringGrid4(1,1)") != "");
            typed.dialogs.answers.push_back(path);
            typed.main->menuAction(QStringLiteral("Speichernunter1"))->trigger();

            Window opened;
            opened.dialogs.answers.push_back(path);
            opened.main->menuAction(QStringLiteral("ffnen1"))->trigger();
            opened.rechnen();
            QVERIFY2(typed.messages.isEmpty(), qPrintable(typed.messages.join('\n')));
            QVERIFY2(opened.messages.isEmpty(), qPrintable(opened.messages.join('\n')));
            const QStringList diff = differences(expected, screenOf(*opened.main));
            QVERIFY2(diff.isEmpty(), qPrintable(diff.join('\n')));
            QCOMPARE(opened.main->form1().modelFileName(), path);
        }
    }
};

QTEST_MAIN(FilesTest)
#include "files_qt_test.moc"
