// The File commands in the real window, offscreen: a model opened with "Öffnen"
// and calculated with "Rechnen" gives the same screen as the model typed in.
#include "app/memory_form.h"
#include "app/qt/cli_output.h"
#include "app/qt/form_grid.h"
#include "app/qt/main_window.h"
#include "app/qt/qt_platform.h"
#include "tests/app/model_fixtures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

using namespace kalmora;
using namespace kalmora::qt;
using namespace kalmora::fixtures;

namespace {

void writeModel(const std::string& path, const ModelTexts& texts) {
    std::ofstream(path, std::ios::binary) << FormatModelFile(texts);
}

// Runs a program with arguments passed as they are, bytes that are no UTF-8
// included (QProcess would convert them); returns its exit status.
int runRaw(std::vector<std::string> args) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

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

    // QLineEdit keeps 32767 characters unless told otherwise; the name is
    // shown and saved whole.
    void modelNameLongerThanALineEditHoldsIsKeptWhole() {
        QTemporaryDir dir;
        const std::string path =
            QFile::encodeName(dir.filePath(QStringLiteral("lang.dam"))).toStdString();
        ModelTexts texts;
        texts[0] = std::string(40000, 'N') + "ä";
        texts[1] = "1";
        texts[16] = "1";
        writeModel(path, texts);
        Window w;
        w.dialogs.answers.push_back(path);
        w.main->menuAction(QStringLiteral("ffnen1"))->trigger();
        QCOMPARE(w.main->text(EditId::Edit7).size(), texts[0].size());
        QVERIFY(w.main->text(EditId::Edit7) == texts[0]);
        const std::string copy = path + ".kopie.dam";
        w.dialogs.answers.push_back(copy);
        w.main->menuAction(QStringLiteral("Speichernunter1"))->trigger();
        QVERIFY2(w.messages.isEmpty(), qPrintable(w.messages.join('\n')));
        QVERIFY((*ReadModelFile(copy).texts)[0] == texts[0]);
    }

    // A Latin-1 name on a UTF-8 system ("Möwe.dam") opens from the command line.
    void modelFileNameThatIsNoUtf8OpensFromTheCommandLine() {
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        const std::string model = folder + "/M\xF6we.dam";
        const Model worked = workedModel();
        {
            Window typed;
            typeModel(*typed.main, worked);
            writeModel(model, CollectModelTexts(typed.main->form1().form()));
        }
        const QString png = dir.filePath(QStringLiteral("a.png"));
        QCOMPARE(kalmora::qt::runDrawing(model, QFile::encodeName(png).toStdString()), 0);
        QVERIFY(QFileInfo(png).size() > 0);

        const std::string gui =
            std::filesystem::path(KALMORA_BINARY).parent_path().string() + "/kalmora-gui";
        const std::string svg = folder + "/b.svg";
        QCOMPARE(runRaw({gui, "--drawing", model, "-o", svg}), 0);
        QVERIFY(std::filesystem::file_size(svg) > 0);
        // QTemporaryDir cannot name the file to remove it.
        std::filesystem::remove(model);
    }

    // The question with its own answers: the buttons in the order given, the
    // first the default, each with its letter; Escape gives the last one, which
    // changes nothing. The question about unsaved changes has letters too.
    void aQuestionWithItsOwnAnswers() {
        QtDialogs real;
        QStringList buttons;
        QList<Qt::Key> keys{Qt::Key_Escape, Qt::Key_N, Qt::Key_N, Qt::Key_A};
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Each box once (one box may stand where the last one stood).
            if (!box || box->property("answered").toBool() || keys.isEmpty()) return;
            box->setProperty("answered", true);
            if (buttons.isEmpty()) {
                for (QAbstractButton* b : box->buttons()) buttons << b->text();
                QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Als Projekt speichern"));
            }
            QTest::keyClick(box, keys.takeFirst()); // the letter alone presses its button
        });
        driver.start(20);
        const std::vector<std::string> answers{"Als Projekt speichern", "Nur .dam-Datei",
                                               "Abbrechen"};
        QCOMPARE(real.ask("Frage?", answers), std::size_t(2));
        QCOMPARE(real.ask("Frage?", answers), std::size_t(1));
        QCOMPARE(real.askSaveChanges("Änderungen speichern?"), SaveChangesAnswer::No);
        QCOMPARE(real.askSaveChanges("Änderungen speichern?"), SaveChangesAnswer::Cancel);
        driver.stop();
        buttons.sort();
        QCOMPARE(buttons,
                 (QStringList{QStringLiteral("&Als Projekt speichern"),
                              QStringLiteral("&Nur .dam-Datei"), QStringLiteral("A&bbrechen")}));
    }
};

QTEST_MAIN(FilesTest)
#include "files_qt_test.moc"
