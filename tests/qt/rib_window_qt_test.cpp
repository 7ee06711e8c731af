// The real window "Rippen", offscreen: opened from its menu item with the
// example project's ribs, every edit redrawing the list and the preview at
// once, faults of the build data shown in the window rather than raised, the
// spar buttons, the preview following the window's size, and both save buttons.
#include "app/i18n.h"
#include "app/qt/airfoil_window.h"
#include "app/qt/main_window.h"
#include "app/qt/qt_platform.h"
#include "app/qt/rib_window.h"
#include "app/qt/safe_file.h"
#include "model/project_file.h"
#include "shown_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace kalmora;
using namespace kalmora::qt;

class RibWindowTest : public QObject, ShownWindow {
    Q_OBJECT

    RibWindow* ribs = nullptr;

    QString cell(int row, int col) const { return ribs->ribList->item(row, col)->text(); }
    QDoubleSpinBox* box(const char* name) const {
        return ribs->findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
    }
    QTableWidget* table(const char* name) const {
        return ribs->findChild<QTableWidget*>(QString::fromLatin1(name));
    }
    // Typed as a user types: one change per keystroke.
    void type(QDoubleSpinBox* b, const QString& text) {
        b->selectAll();
        QTest::keyClicks(b, text);
    }

  private slots:
    void init() {
        QVERIFY(openWithWindow("examples/segler.kalmora", "Rippen1", &MainWindow::ribWindow, ribs));
    }

    void showsEveryRibOfTheProject() {
        QCOMPARE(ribs->windowTitle(), QStringLiteral("Rippen"));
        QVERIFY(!ribs->errorLabel->isVisible());
        // 60 mm spacing: 9 bays to the kink at 500 mm, 12 to the tip at 1200 mm,
        // 5 on the tail's 250 mm.
        QCOMPARE(ribs->ribList->rowCount(), 1 + 9 + 12 + 6);
        QCOMPARE(cell(0, 0), QStringLiteral("WR1"));
        QCOMPARE(cell(0, 2), QStringLiteral("250.0"));
        // The kink rib lies 500 mm from the centre line (the main window's span of
        // that kink is the full width, 1000 mm): the column says so.
        QCOMPARE(ribs->ribList->horizontalHeaderItem(1)->text(),
                 QStringLiteral("Abstand von der Mitte (mm)"));
        QCOMPARE(cell(9, 1), QStringLiteral("500.0"));
        QCOMPARE(cell(9, 2), QStringLiteral("220.0"));
        QCOMPARE(table("wing.trapezoids")->horizontalHeaderItem(1)->text(),
                 QStringLiteral("Anzahl Rippen (0: nach Abstand)"));
        QCOMPARE(cell(22, 0), QStringLiteral("HR1"));
        QVERIFY(ribs->preview->rib());
        QCOMPARE(ribs->preview->rib()->label, std::string("WR1"));
        QCOMPARE(box("wing.top.thickness")->value(), 1.5);
        QCOMPARE(table("wing.trapezoids")->rowCount(), 2);
        QCOMPARE(table("wing.spars")->rowCount(), 2);
        QVERIFY(messages.isEmpty());
    }

    void everyEditRedrawsListAndPreview() {
        ribs->ribList->selectRow(3);
        QCOMPARE(ribs->preview->rib()->label, std::string("WR4"));
        const ribs::Polyline before = ribs->preview->rib()->outline;
        // Thicker sheeting: the selected rib's outline changes, its place does not.
        type(box("wing.top.thickness"), QStringLiteral("2.5"));
        QCOMPARE(window->form1().buildData()->wing.top.thickness, 2.5);
        QCOMPARE(ribs->preview->rib()->label, std::string("WR4"));
        const ribs::Polyline& after = ribs->preview->rib()->outline;
        QVERIFY(after.size() != before.size() ||
                !std::equal(after.begin(), after.end(), before.begin(),
                            [](const ribs::Point& a, const ribs::Point& b) {
                                return a.x == b.x && a.y == b.y;
                            }));
        // A wider spacing: fewer ribs in the list at once.
        table("wing.trapezoids")->item(0, 0)->setText(QStringLiteral("100"));
        QCOMPARE(window->form1().buildData()->wing.trapezoids[0].spacing, 100.0);
        QCOMPARE(ribs->ribList->rowCount(), 1 + 5 + 12 + 6);
        QCOMPARE(cell(5, 1), QStringLiteral("500.0"));
        // A change to save, not to the results.
        QVERIFY(window->form1().modelChanged());
        QVERIFY(messages.isEmpty());
    }

    void faultsAreShownInTheWindow() {
        // A spar beyond the rib's chord: said in the window, no message box.
        QTableWidget* spars = table("wing.spars");
        spars->item(0, 1)->setText(QStringLiteral("400"));
        QVERIFY(ribs->errorLabel->isVisible());
        QVERIFY(ribs->errorLabel->text().contains(QStringLiteral("liegt außerhalb der Rippe")));
        QCOMPARE(ribs->ribList->rowCount(), 0);
        QVERIFY(!ribs->preview->rib());
        QVERIFY(messages.isEmpty());
        // A cell that is no number names its column.
        spars->item(0, 1)->setText(QStringLiteral("sechzig"));
        QVERIFY(ribs->errorLabel->isVisible());
        QCOMPARE(ribs->errorLabel->text(),
                 QStringLiteral("Baudaten: ungültiger Wert für „innen (mm)“."));
        spars->item(0, 1)->setText(QStringLiteral("60"));
        QVERIFY(!ribs->errorLabel->isVisible());
        QCOMPARE(ribs->ribList->rowCount(), 28);
        // Sheeting from behind where it ends: refused by the build data's check.
        type(box("wing.top.from"), QStringLiteral("50"));
        QVERIFY(ribs->errorLabel->isVisible());
        QVERIFY(ribs->errorLabel->text().startsWith(QStringLiteral("Baudaten: ungültiger Wert")));
        QVERIFY(messages.isEmpty());
    }

    void aDecimalCommaIsAPointInFieldsAndCells_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::newRow("leading edge") << "wing.leadingEdge"
                                      << "2,5" << 2.5;
        QTest::newRow("trailing edge") << "wing.trailingEdge"
                                       << "7,25" << 7.25;
        QTest::newRow("sheeting") << "wing.top.thickness"
                                  << "1,2" << 1.2;
        QTest::newRow("point as before") << "wing.bottom.thickness"
                                         << "0.8" << 0.8;
    }
    void aDecimalCommaIsAPointInFieldsAndCells() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, value);
        type(box(field.toLatin1().constData()), typed);
        const ribs::RibBuildData d = *window->form1().buildData();
        const double got = field == QStringLiteral("wing.leadingEdge")    ? d.wing.leadingEdgeStock
                           : field == QStringLiteral("wing.trailingEdge") ? d.wing.trailingEdgeStock
                           : field == QStringLiteral("wing.top.thickness")
                               ? d.wing.top.thickness
                               : d.wing.bottom.thickness;
        QCOMPARE(got, value);
        // The cells read the same way; a hexadecimal or infinite text is no number.
        QTableWidget* trapezoids = table("wing.trapezoids");
        trapezoids->item(0, 0)->setText(QStringLiteral("60,5"));
        QCOMPARE(window->form1().buildData()->wing.trapezoids[0].spacing, 60.5);
        for (const char* noNumber : {"0x10", "inf", "6.0.5"}) {
            trapezoids->item(0, 0)->setText(QString::fromLatin1(noNumber));
            QCOMPARE(ribs->errorLabel->text(),
                     QStringLiteral("Baudaten: ungültiger Wert für „Rippenabstand (mm)“."));
        }
    }

    // The spar buttons and side boxes of the wing's page: a row added on the
    // first trapezoid, a side chosen in a row below a removed one.
    void sparsAddedRemovedAndTheirSides() {
        auto* tabs = ribs->findChild<QTabWidget*>(QStringLiteral("ribTabs"));
        QWidget* wingPage = tabs->widget(1);
        tabs->setCurrentIndex(1);
        const auto button = [&](const char* german) -> QPushButton* {
            for (auto* b : wingPage->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(german)) return b;
            return nullptr;
        };
        QTableWidget* spars = table("wing.spars");
        QVERIFY(button("Holm hinzufügen") && button("Holm entfernen"));
        QTest::mouseClick(button("Holm hinzufügen"), Qt::LeftButton);
        QCOMPARE(spars->rowCount(), 3);
        QCOMPARE(spars->item(2, 0)->text(), QStringLiteral("1"));
        ribs::RibBuildData d = *window->form1().buildData();
        QCOMPARE(d.wing.trapezoids[0].spars.size(), std::size_t{2});
        QCOMPARE(d.wing.trapezoids[0].spars[1].side, ribs::SparSide::Top);
        // The first spar out: the box of the new one, now in row 1, still sets its own spar.
        spars->setCurrentCell(0, 1);
        QTest::mouseClick(button("Holm entfernen"), Qt::LeftButton);
        QCOMPARE(spars->rowCount(), 2);
        qobject_cast<QComboBox*>(spars->cellWidget(1, 5))->setCurrentIndex(3);
        d = *window->form1().buildData();
        QCOMPARE(d.wing.trapezoids[0].spars.size(), std::size_t{1});
        QCOMPARE(d.wing.trapezoids[0].spars[0].side, ribs::SparSide::Through);
        QCOMPARE(d.wing.trapezoids[1].spars[0].side, ribs::SparSide::Both);
        QCOMPARE(ribs->editor().sparSide(true, 1), ribs::SparSide::Through);
        QVERIFY(messages.isEmpty());
    }

    void thePreviewFollowsTheWindowsSize() {
        ribs->resize(1000, 650);
        QTRY_COMPARE(ribs->size(), QSize(1000, 650));
        const QSize small = ribs->preview->size();
        ribs->resize(1500, 1000);
        QTRY_COMPARE(ribs->size(), QSize(1500, 1000));
        QTRY_VERIFY(ribs->preview->width() > small.width() &&
                    ribs->preview->height() > small.height());
    }

    void savesRibsAndCores() {
        QTemporaryDir dir;
        const std::string svg = fileNameBytes(dir.filePath(QStringLiteral("rippen.svg")));
        dialogs.answers.push_back(svg);
        QTest::mouseClick(ribs->saveRibsButton, Qt::LeftButton);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(dialogs.requests.back().first, DialogId::RibFileDialog);
        QFile file(QString::fromStdString(svg));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains(">WR22<") && bytes.contains(">HR6<"));

        dialogs.answers.push_back(fileNameBytes(dir.path()));
        QTest::mouseClick(ribs->saveCoresButton, Qt::LeftButton);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(dialogs.requests.back().first, DialogId::CoreFolderDialog);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("W2_aussen.dat"))));

        // A name the ribs are not written as: said, nothing written.
        dialogs.answers.push_back(fileNameBytes(dir.filePath(QStringLiteral("rippen.png"))));
        QTest::mouseClick(ribs->saveRibsButton, Qt::LeftButton);
        QCOMPARE(messages.size(), 1);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("rippen.png"))));
    }

    void everyTextHasItsEnglishOne() {
        MissingTranslations missing;
        {
            LanguageScope english(Language::English);
            ribs->retranslate();
            QCOMPARE(ribs->windowTitle(), QStringLiteral("Ribs"));
            QCOMPARE(ribs->saveRibsButton->text(), QStringLiteral("Save ribs…"));
        }
        ribs->retranslate();
        QCOMPARE(missing.texts, std::vector<std::string>());
    }

    // Tab leaves each table after its last cell (Shift+Tab before its first);
    // the list of ribs, which nobody types into, is one stop.
    void tabLeavesEveryTable() {
        ribs->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ribs));
        ribs->ribList->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ribs->ribList));
        QTest::keyClick(ribs->ribList, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != ribs->ribList);
        ribs->ribList->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ribs->ribList, Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != ribs->ribList);

        auto* tabs = ribs->findChild<QTabWidget*>(QStringLiteral("ribTabs"));
        tabs->setCurrentIndex(1);
        QTableWidget* t = table("wing.trapezoids");
        const int cells = t->rowCount() * t->columnCount();
        for (bool forward : {true, false}) {
            t->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            QTRY_VERIFY(t->hasFocus() || t->isAncestorOf(QApplication::focusWidget()));
            // Every cell once, then out.
            for (int k = 0; k < cells; ++k) {
                QWidget* at = QApplication::focusWidget();
                QVERIFY2(at == t || t->isAncestorOf(at), qPrintable(QString::number(k)));
                QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab);
            }
            QWidget* after = QApplication::focusWidget();
            QVERIFY(after && after != t && !t->isAncestorOf(after));
        }
        QVERIFY(messages.isEmpty());
    }

    // Tool windows of the main window: they stay in front of it.
    void ribAndAirfoilWindowsStayInFront() {
        QCOMPARE(ribs->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(ribs->parentWidget(), static_cast<QWidget*>(window.get()));
        QCOMPARE(window->airfoilWindow()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(window->airfoilWindow()->parentWidget(), static_cast<QWidget*>(window.get()));
    }

    // "Rippen…" on the open window gives it the keyboard; Escape in a cell
    // editor drops the typing only, Escape in the window closes it; the same
    // for the airfoil window.
    void rippenFocusesTheOpenWindowAndEscapeClosesIt() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->menuAction(QStringLiteral("Rippen1"))->trigger();
        QTRY_VERIFY(ribs->isActiveWindow());
        QTableWidget* spacing = table("wing.trapezoids");
        ribs->findChild<QTabWidget*>(QStringLiteral("ribTabs"))->setCurrentIndex(1);
        spacing->setFocus();
        spacing->setCurrentCell(0, 0);
        spacing->editItem(spacing->item(0, 0));
        QTRY_VERIFY(spacing->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(ribs->isVisible());
        QCOMPARE(spacing->item(0, 0)->text(), QStringLiteral("60"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!ribs->isVisible());
        window->menuAction(QStringLiteral("Profil1"))->trigger();
        QTRY_VERIFY(window->airfoilWindow()->isVisible());
        QTest::keyClick(window->airfoilWindow(), Qt::Key_Escape);
        QVERIFY(!window->airfoilWindow()->isVisible());
        QVERIFY(messages.isEmpty());
    }

    // A spacing typed into the rib window's table and not confirmed: "Speichern"
    // of the main window saves it.
    void aNumberStillInACellEditorIsSaved() {
        QTemporaryDir dir;
        for (const char* name : {"segler.kalmora", "mh32.dat", "rg15.dat"})
            QVERIFY(
                QFile::copy((QString::fromUtf8(KALMORA_SOURCE_DIR) + QStringLiteral("/examples/")) +
                                QLatin1String(name),
                            dir.filePath(QLatin1String(name))));
        const std::string project = fileNameBytes(dir.filePath(QStringLiteral("segler.kalmora")));
        window->dispatch([&] { window->form1().openModelFile(project); });
        QVERIFY(messages.isEmpty());
        ribs->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ribs));
        ribs->findChild<QTabWidget*>(QStringLiteral("ribTabs"))->setCurrentIndex(1);
        QTableWidget* t = table("wing.trapezoids");
        t->setFocus();
        t->setCurrentCell(0, 0);
        t->editItem(t->item(0, 0));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor && t->isAncestorOf(editor));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("75"));
        QCOMPARE(window->form1().buildData()->wing.trapezoids[0].spacing, 60.0);
        // Ctrl+S in the rib window, a tool window of the main one.
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(window->form1().buildData()->wing.trapezoids[0].spacing, 75.0);
        QCOMPARE(ReadProjectFile(project).buildData->wing.trapezoids[0].spacing, 75.0);
        QVERIFY(!window->form1().modelChanged());
    }

    // With the program's own dialogs: "Kernschnitte speichern…" asks for a
    // folder, in a dialog of the rib window (which the focus goes back to), and
    // writes the sections into it.
    void coresGoIntoTheFolderOfTheRealDialog() {
        QTemporaryDir dir;
        QtDialogs real;
        RecordingPrinter pages;
        MainWindow main(real, pages);
        real.setParent(&main);
        QStringList shown;
        main.messageSink = [&](const QString& m) { shown << m; };
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const std::string project = std::string(KALMORA_SOURCE_DIR) + "/examples/segler.kalmora";
        main.dispatch([&] { main.form1().openModelFile(project); });
        main.menuAction(QStringLiteral("Rippen1"))->trigger();
        RibWindow* rw = main.ribWindow();
        QVERIFY(QTest::qWaitForWindowExposed(rw));
        rw->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rw));
        QWidget* owner = nullptr;
        QString title;
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files || owner) return;
            owner = files->parentWidget();
            title = files->windowTitle();
            files->setDirectory(dir.path());
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        });
        driver.start(20);
        QTest::mouseClick(rw->saveCoresButton, Qt::LeftButton);
        driver.stop();
        QCOMPARE(owner, static_cast<QWidget*>(rw));
        QCOMPARE(title, QStringLiteral("Ordner für die Kernschnitte"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("W2_aussen.dat"))));
    }

    void anotherModelBringsItsBuildData() {
        const std::string dam = std::string(KALMORA_SOURCE_DIR) + "/examples/segler.dam";
        window->dispatch([&] { window->form1().openModelFile(dam); });
        // A .dam model has none: the defaults, whose wing has no airfoil file.
        QVERIFY(!window->form1().buildData());
        QCOMPARE(box("wing.top.thickness")->value(), 0.0);
        QVERIFY(ribs->errorLabel->isVisible());
        QVERIFY(ribs->errorLabel->text().contains(QStringLiteral("Flügel, Wurzel")));
        QCOMPARE(ribs->ribList->rowCount(), 0);
    }
};

QTEST_MAIN(RibWindowTest)
#include "rib_window_qt_test.moc"
