// What the user reads, offscreen: Qt's own texts in German, the window
// captions, every caption of the form clear of its neighbours and inside its
// window, the notice after printing into a file, and a long model name inside
// the printed page.
#include "app/form_table.h"
#include "app/qt/about_box.h"
#include "app/qt/cli_output.h"
#include "app/qt/geometry_window.h"
#include "app/qt/main_window.h"
#include "app/qt/qt_platform.h"
#include "app/qt/qt_translations.h"
#include "output/results_printout.h"
#include "platform/recording.h"
#include "shown_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kalmora;
using namespace kalmora::qt;

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace

class WindowTextsTest : public QObject, ShownWindow {
    Q_OBJECT

    // Where a control's text is drawn: a label's or button's caption measured
    // in its own font, other controls their whole area (in window coordinates).
    QRect textRect(QWidget* w) {
        const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull()) {
            const QFontMetrics fm(l->font());
            return QRect(at, QSize(fm.horizontalAdvance(l->text()), fm.height()));
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QPushButton*>(w))
            return QRect(at, b->sizeHint()); // a radio button: its mark and caption
        return QRect(at, w->size());
    }

    // Every control of every window from the form table: no caption runs into
    // another control or out of its window. `state` names the screen checked.
    QStringList faults;
    void checkLayout(const char* state) {
        for (WindowId id : {WindowId::Form1, WindowId::AboutBox1, WindowId::Form3}) {
            QWidget* top = id == WindowId::Form1       ? window->clientArea()
                           : id == WindowId::AboutBox1 ? static_cast<QWidget*>(window->aboutBox())
                                                       : window->geometryWindow();
            struct Placed {
                const ControlDesc* c;
                QWidget* w;
                QRect r;
            };
            std::vector<Placed> placed;
            for (const ControlDesc& c : controlTable()) {
                if (c.window != id) continue;
                QWidget* w = top->findChild<QWidget*>(qs(c.name));
                QVERIFY2(w, c.name.data());
                if (w->isHidden()) continue;
                QRect r = textRect(w);
                if (id == WindowId::Form1) r.translate(-top->mapTo(top->window(), QPoint(0, 0)));
                placed.push_back({&c, w, r});
            }
            const QRect area = id == WindowId::Form1 ? top->rect() : top->window()->rect();
            for (const Placed& p : placed) {
                const bool caption =
                    qobject_cast<QLabel*>(p.w) || qobject_cast<QAbstractButton*>(p.w);
                if (!caption) continue;
                if (auto* l = qobject_cast<QLabel*>(p.w); l && l->text().isEmpty()) continue;
                const QString what =
                    QStringLiteral("%1: %2").arg(QLatin1String(state), qs(p.c->name));
                if (!area.contains(p.r)) faults << what + QStringLiteral(" leaves the window");
                for (const Placed& other : placed) {
                    if (other.w == p.w || other.w->isAncestorOf(p.w) || p.w->isAncestorOf(other.w))
                        continue;
                    if (auto* l = qobject_cast<QLabel*>(other.w); l && l->text().isEmpty())
                        continue;
                    // Two pixels at least between neighbours side by side.
                    if (p.r.adjusted(-1, 0, 1, 0).intersects(other.r.adjusted(-1, 0, 1, 0)))
                        faults << what + QStringLiteral(" touches ") + qs(other.c->name);
                }
            }
        }
    }

    void openAndRun(const std::string& file) {
        window->dispatch([&] { window->form1().openModelFile(kExamples + file); });
        window->dispatch([&] { window->form1().Button1MouseDown(); });
        QCOMPARE(messages, QStringList());
    }

  private slots:
    void initTestCase() { QVERIFY(openWindow()); }

    void qtTextsAreGerman() {
        QVERIFY(installQtTranslations());
        QFileDialog dialog(nullptr, QStringLiteral("Öffnen"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        auto* box = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(box);
        QCOMPARE(withoutMnemonic(box->button(QDialogButtonBox::Cancel)->text()),
                 QStringLiteral("Abbrechen"));
        dialog.hide();
        // The context menu of the edit fields.
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (QAction* a : menu->actions()) items << withoutMnemonic(a->text()).section('\t', 0, 0);
        QVERIFY2(items.contains(QStringLiteral("Einfügen")), qPrintable(items.join('|')));
        // Loaded again, it replaces the first.
        QVERIFY(installQtTranslations());
    }

    void captionsAreExact() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Kalmora"));
        QCOMPARE(window->aboutBox()->windowTitle(), QStringLiteral("Info"));
        QCOMPARE(window->geometryWindow()->windowTitle(), QStringLiteral("Modellgeometrie"));
        // The main window names the open model file.
        dialogs.answers.push_back(kExamples + "segler.dam");
        window->menuAction(QStringLiteral("ffnen1"))->trigger();
        QCOMPARE(window->windowTitle(), QStringLiteral("segler.dam – Kalmora"));
        window->menuAction(QStringLiteral("Neu1"))->trigger();
        QCOMPARE(window->windowTitle(), QStringLiteral("Kalmora"));
        QCOMPARE(messages, QStringList());
    }

    void captionsStayClearOfEachOther() {
        window->showAboutBox();
        window->showGeometryWindow();
        checkLayout("Start");
        openAndRun("segler.dam");
        checkLayout("segler.dam");
        openAndRun("nurfluegel.dam");
        checkLayout("nurfluegel.dam");
        openAndRun("vierfach.dam");
        checkLayout("vierfach.dam");
        window->hideAboutBox();
        window->hideGeometryWindow();
        if (!faults.isEmpty()) qWarning().noquote() << faults.join(QLatin1Char('\n'));
        QCOMPARE(faults, QStringList());
    }

    // The same screens in English: the longer or shorter words must not run
    // into their neighbours either.
    void captionsStayClearInEnglish() {
        window->switchLanguage(Language::English);
        QCOMPARE(window->geometryWindow()->windowTitle(), QStringLiteral("Model geometry"));
        faults.clear();
        window->showAboutBox();
        window->showGeometryWindow();
        checkLayout("English start");
        openAndRun("segler.dam");
        checkLayout("English segler.dam");
        openAndRun("nurfluegel.dam");
        checkLayout("English nurfluegel.dam");
        openAndRun("vierfach.dam");
        checkLayout("English vierfach.dam");
        window->hideAboutBox();
        window->hideGeometryWindow();
        window->switchLanguage(Language::German);
        window->menuAction(QStringLiteral("Neu1"))->trigger();
        if (!faults.isEmpty()) qWarning().noquote() << faults.join(QLatin1Char('\n'));
        QCOMPARE(faults, QStringList());
    }

    // "Drucken" into a file says where; a name of 68 wide letters ends inside
    // the printable width.
    void printingIntoAFile() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("seite.pdf"));
        OutputSession s;
        s.f.handle([&] { s.f.openModelFile(kExamples + "segler.dam"); });
        s.f.handle([&] { s.f.Button1MouseDown(); });
        const std::string name(68, 'W');
        s.form.setText(EditId::Edit7, name);
        s.printerDevice.setOutputFormat(QPrinter::PdfFormat);
        s.printerDevice.setOutputFileName(pdf);
        s.f.handle([&] { s.f.ErgebnisDrucken1Click(); });
        QCOMPARE(s.form.messages, std::vector<std::string>{"Das Ergebnis wurde in die Datei " +
                                                           pdf.toStdString() + " gedruckt."});
        QVERIFY(QFileInfo(pdf).size() > 0);

        // The title as the page draws it: from x = 200 (0.1 mm units).
        RecordingPageCanvas page;
        ResultsPageInput in;
        in.modelName = name;
        PrintResultsPage(in, page);
        const PageText& title = page.texts.front();
        const QFont font =
            QPainterPageCanvas::pageFont(qs(title.fontName), title.fontHeight, title.style);
        const double end = title.x + QFontMetricsF(font).horizontalAdvance(qs(title.text));
        const double printable =
            s.printerDevice.pageLayout().paintRect(QPageLayout::Millimeter).width() * 10;
        QVERIFY2(end <= printable, qPrintable(QStringLiteral("%1 > %2").arg(end).arg(printable)));
    }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_qt_test.moc"
