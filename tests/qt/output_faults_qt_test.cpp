// Every file the program writes, failed at each step of the write through the
// FileSystem seam (a full disk at the first or a later write, a failed sync, a
// failure reported at close, a refused rename): the failure is reported, the
// file that was there stays byte for byte, and no scratch file is left. Small
// outputs are among them, since a buffered writer loses exactly those.
#include "app/cli.h"
#include "app/qt/airfoil_window.h"
#include "app/qt/cli_output.h"
#include "app/qt/painter_canvas.h"
#include "tests/support/error_message.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temp_dir.h"

#include <QTest>

#include <sstream>
#include <string>
#include <vector>

using namespace kalmora;
using namespace kalmora::qt;
using kalmora::testing::FailingFileSystem;
using kalmora::testing::WriteFault;

namespace {

enum class Output {
    DrawingPng,
    SmallDrawingSvg,
    SmallAirfoilSvg,
    CommandLineDrawing,
    ResultsPdf,
    PlanPdf,
    PlanSvg,
    PlanDxf,
    Model,
};

struct OutputCase {
    const char* name;
    Output output;
    const char* file;
};

const OutputCase kOutputs[] = {
    {"drawing-png", Output::DrawingPng, "bild.png"},
    {"small-drawing-svg", Output::SmallDrawingSvg, "leer.svg"},
    {"small-airfoil-svg", Output::SmallAirfoilSvg, "profil.svg"},
    {"command-line-drawing", Output::CommandLineDrawing, "grundriss.png"},
    {"results-pdf", Output::ResultsPdf, "seite.pdf"},
    {"plan-pdf", Output::PlanPdf, "plan.pdf"},
    {"plan-svg", Output::PlanSvg, "plan.svg"},
    {"plan-dxf", Output::PlanDxf, "plan.dxf"},
    {"model", Output::Model, "modell.dam"},
};

const struct {
    const char* name;
    WriteFault fault;
} kFaults[] = {
    {"create", WriteFault::Create}, {"late-write", WriteFault::LateWrite},
    {"flush", WriteFault::Flush},   {"close", WriteFault::Close},
    {"rename", WriteFault::Rename},
};

const std::string kModel = std::string(KALMORA_TEST_DATA) + "/output/segler.dam";

// Writes the output through `fs`; returns how the failure was reported (the
// message, or the exit status of a command-line step), empty when it was not.
std::string writeOutput(Output output, const std::string& path, FileSystem& fs) {
    const auto status = [](int s) { return s == 0 ? std::string() : std::to_string(s); };
    switch (output) {
    case Output::DrawingPng:
        return kalmora::testing::messageOf(
            [&] { saveDrawingPng(renderDrawing({}, Qt::white), path, fs); });
    case Output::SmallDrawingSvg:
        return kalmora::testing::messageOf([&] { saveDrawingSvg({}, Qt::white, path, fs); });
    case Output::SmallAirfoilSvg:
        return kalmora::testing::messageOf([&] { saveAirfoilSvg(RecordingCanvas{}, path, fs); });
    case Output::ResultsPdf:
    case Output::PlanPdf:
    case Output::PlanSvg:
    case Output::PlanDxf: {
        // The command line's steps, without a window system.
        std::ostringstream err;
        const cli::PageOptions o{path, kModel};
        return status(output == Output::ResultsPdf ? cli::runPdf(o, err, fs)
                                                   : cli::runPlan(o, err, fs));
    }
    default:
        break;
    }
    OutputSession s;
    s.useFileSystem(fs);
    s.open(kModel);
    if (!s.form.messages.empty()) return "could not open the model";
    switch (output) {
    case Output::CommandLineDrawing:
        return status(writeDrawing(s, QString::fromStdString(path)));
    case Output::Model:
        s.dialogs.answers.push_back(path);
        s.run(&TForm1::Speichernunter1Click);
        return s.form.messages.empty() ? std::string() : s.form.messages.front();
    default:
        return "no such output";
    }
}

} // namespace

class OutputFaultsTest : public QObject {
    Q_OBJECT

  private slots:
    void aFailedWriteIsReportedAndKeepsTheOldFile_data() {
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("fault");
        for (std::size_t o = 0; o < std::size(kOutputs); ++o)
            for (const auto& f : kFaults)
                QTest::newRow((std::string(kOutputs[o].name) + "/" + f.name).c_str())
                    << static_cast<int>(o) << static_cast<int>(f.fault);
    }

    void aFailedWriteIsReportedAndKeepsTheOldFile() {
        QFETCH(int, output);
        QFETCH(int, fault);
        const OutputCase& c = kOutputs[output];
        kalmora::testing::TempDir dir;
        const std::string old = "ALT\r\n";
        const std::string path = dir.write(c.file, old);
        FailingFileSystem failing(static_cast<WriteFault>(fault));

        const std::string report = writeOutput(c.output, path, failing);

        QVERIFY(failing.hits > 0);
        QVERIFY2(!report.empty(), "the failure passed for success");
        // A message names the file and the cause; a command line step exits 1.
        if (report.size() > 1) {
            QVERIFY2(report.find(path) != std::string::npos, report.c_str());
            QVERIFY2(report.ends_with(": Datenträger voll"), report.c_str());
        } else {
            QCOMPARE(report, std::string("1"));
        }
        QCOMPARE(kalmora::testing::readBytes(path), old);
        QCOMPARE(dir.entries(), std::vector<std::string>{c.file});
    }

    // The same outputs without a fault are written whole, so the table above
    // fails for the reason it names.
    void withoutAFaultEachOutputIsWritten_data() {
        QTest::addColumn<int>("output");
        for (std::size_t o = 0; o < std::size(kOutputs); ++o)
            QTest::newRow(kOutputs[o].name) << static_cast<int>(o);
    }

    void withoutAFaultEachOutputIsWritten() {
        QFETCH(int, output);
        const OutputCase& c = kOutputs[output];
        kalmora::testing::TempDir dir;
        const std::string path = dir.write(c.file, "ALT\r\n");
        QCOMPARE(writeOutput(c.output, path, SystemFileSystem()), std::string());
        const std::string written = kalmora::testing::readBytes(path);
        QVERIFY(written.size() > 100);
        QCOMPARE(dir.entries(), std::vector<std::string>{c.file});
    }
};

QTEST_MAIN(OutputFaultsTest)
#include "output_faults_qt_test.moc"
