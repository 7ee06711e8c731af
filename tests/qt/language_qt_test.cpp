// The window in English: "Sprache" switches everything shown, the handlers keep
// reading German, the choice is remembered in a scratch settings folder, every
// caption fits its place in both languages, lrelease's catalogue says what the
// compiled-in one says, and the command line speaks the language asked for.
#include "app/form_table.h"
#include "app/i18n.h"
#include "app/memory_form.h"
#include "app/qt/about_box.h"
#include "app/qt/airfoil_window.h"
#include "app/qt/form_grid.h"
#include "app/qt/geometry_window.h"
#include "app/qt/language.h"
#include "app/qt/main_window.h"
#include "shown_window.h"
#include "tests/support/german_words.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace kalmora;
using namespace kalmora::qt;

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Ends with a slash, so a file name can be appended directly.
const QString kExamples = QString::fromUtf8(KALMORA_SOURCE_DIR) + QStringLiteral("/examples/");

// Every text the main window shows: labels, buttons, cells, menus, titles.
QStringList shownTexts(MainWindow& w) {
    // The texts always come in the same order, so two lists taken before and after a switch can be
    // compared entry by entry. Labels and buttons carry their object name, which tells where a
    // failing text stands. Edit fields are not collected, so what a user entered there plays no
    // part.
    QStringList out{w.windowTitle(), w.aboutBox()->windowTitle(), w.geometryWindow()->windowTitle(),
                    w.airfoilWindow()->windowTitle()};
    // The casts give the list one common element type; without them the four window classes could
    // not stand in one braced list.
    for (QWidget* root :
         {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.aboutBox()),
          static_cast<QWidget*>(w.geometryWindow()), static_cast<QWidget*>(w.airfoilWindow())}) {
        for (QLabel* l : root->findChildren<QLabel*>()) out << l->objectName() + "=" + l->text();
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
            out << b->objectName() + "=" + b->text();
    }
    // Each cell is dereferenced without a check, so every cell of the four grids must own an item.
    for (GridId g :
         {GridId::StringGrid1, GridId::StringGrid2, GridId::StringGrid3, GridId::StringGrid4})
        for (int r = 0; r < w.grid(g)->rowCount(); ++r)
            for (int c = 0; c < w.grid(g)->columnCount(); ++c) out << w.grid(g)->item(r, c)->text();
    // A table entry for which the window has no action is passed over.
    for (const MenuDesc& m : menuTable())
        if (QAction* a = w.menuAction(qs(m.name))) out << a->text();
    return out;
}

// Room a caption has: up to the next control to its right on the same rows, or
// the window's edge.
int roomOf(const ControlDesc& c, const QWidget* widget) {
    // A button's caption is bounded by the button itself, less 6 pixels, whatever stands beside
    // it.
    if (c.kind == ControlKind::Button) return c.width - 6;
    const WindowDesc& w = findWindow(c.window);
    int right = w.width - 5;
    // The bottom comes from the real widget, since the table may give no height. A caption at x
    // 10, y 100 and 16 high covers rows 100 to 116. A neighbour at x 90, y 110 overlaps them and
    // leaves 80 pixels; one at y 116 only touches them and does not count.
    const int top = c.y, bottom = c.y + widget->height();
    for (const ControlDesc& o : controlTable()) {
        if (o.window != c.window || o.name == c.name || o.x <= c.x || !o.parent.empty()) continue;
        // A control without a height in the table counts as 16 pixels high.
        const int oBottom = o.y + (o.height > 0 ? o.height : 16);
        if (o.y < bottom && oBottom > top) {
            // An empty result label is filled in later, after its own caption.
            right = std::min(right, o.x);
        }
    }
    return right - c.x;
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test. The language is global
// to the process while the window is new for each test, so both have to be set up together. The
// scratch settings folder is shared by all tests, and a choice stored by one is still there for
// the next.
class LanguageTest : public QObject, ShownWindow {
    Q_OBJECT

    QTemporaryDir config;

  private slots:
    void initTestCase() {
        // The settings go to a scratch folder, never into the user's own.
        QVERIFY(config.isValid());
        // The variable also reaches the programs started with QProcess below, which inherit this
        // environment; setPath covers QSettings in this process. It has no effect on QSettings
        // objects that already exist, so it must come before the first one.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    }
    void init() {
        // Set before the window is opened, so that its texts are built in German whatever ran
        // before.
        setLanguage(Language::German);
        QVERIFY(openWindow());
    }
    void cleanup() {
        // The window goes first, so no open window is left to see the language change.
        window.reset();
        setLanguage(Language::German);
    }

    void switchingShowsEverythingInEnglishAndBack() {
        window->dispatch(
            [&] { window->form1().openModelFile((kExamples + "segler.dam").toStdString()); });
        // Calculating fills the result cells and captions, so the switch is tried on results as
        // well as on fixed texts.
        window->dispatch([&] { window->form1().Button1MouseDown(); });
        // A cell the user typed into keeps what was typed.
        window->grid(GridId::StringGrid4)->item(2, 5)->setText(QStringLiteral("getippt"));
        // Taken after the typed cell, so the comparison on the way back also proves that this text
        // survived both switches.
        const QStringList german = shownTexts(*window);

        window->menuAction(QStringLiteral("English1"))->trigger();
        QCOMPARE(currentLanguage(), Language::English);
        QVERIFY(window->menuAction(QStringLiteral("English1"))->isChecked());
        QCOMPARE(window->menuAction(QStringLiteral("Datei1"))->text(), QStringLiteral("&File"));
        // Asking the widgets gives what is on screen; caption() and cell() further down give what
        // the handlers read.
        QCOMPARE(window->label(Label(30))->text(), QStringLiteral("CG at 8%"));
        QCOMPARE(window->label(Label(26))->text(),
                 QStringLiteral("(computed for lift coefficients from 0.1 to 1.2)"));
        QCOMPARE(window->grid(GridId::StringGrid1)->item(0, 1)->text(), QStringLiteral("Span"));
        QCOMPARE(window->grid(GridId::StringGrid4)->item(2, 5)->text(), QStringLiteral("getippt"));
        QCOMPARE(window->geometryWindow()->windowTitle(), QStringLiteral("Model geometry"));
        QCOMPARE(window->aboutBox()->windowTitle(), QStringLiteral("About"));
        // The handlers still read what they wrote, in German.
        QCOMPARE(window->caption(Label(30)), std::string("Schwerpkt bei 8%"));
        // cell() takes column then row, item() takes row then column: (5, 2) here is the cell set
        // above as item(2, 5).
        QCOMPARE(window->cell(GridId::StringGrid3, 0, 1), std::string("Fläche"));
        QCOMPARE(window->cell(GridId::StringGrid4, 5, 2), std::string("getippt"));
        // Nothing German is left on screen.
        for (const QString& t : shownTexts(*window)) {
            // Matches inside longer words too, so a compound such as "Flügelfläche" is caught by
            // "Flügel".
            for (const char* word : {"Flügel", "Schwerpkt", "Datei", "Spannweite", "Rechnen"})
                QVERIFY2(!t.contains(QString::fromUtf8(word)), qPrintable(t));
            QVERIFY2(kalmora::testing::germanWordsIn(t.toStdString()).empty(), qPrintable(t));
        }
        window->menuAction(QStringLiteral("Deutsch1"))->trigger();
        QCOMPARE(shownTexts(*window), german);

        // New messages and results come in the language now on.
        window->menuAction(QStringLiteral("English1"))->trigger();
        window->menuAction(QStringLiteral("Hilfe1"))->trigger();
        // Index 0 also shows that opening, calculating and switching put out no message. value()
        // gives an empty string if there is none, so the comparison fails instead of reading past
        // the end.
        QCOMPARE(messages.value(0), QStringLiteral("Help: see the user guide (USERGUIDE.md)"));
        // The model is cleared first, so that calculating has no trapezoids and must complain.
        window->dispatch([&] { window->form1().Neu1Click(); });
        window->dispatch([&] { window->form1().Button1MouseDown(); });
        QCOMPARE(messages.value(1), QStringLiteral("Number of trapezoids min. 1"));
    }

    void theChoiceIsRemembered() {
        // Starts as the other language, so the comparison below holds only if the callback ran.
        Language told = Language::German;
        window->languageChosen = [&](Language l) {
            told = l;
            rememberLanguage(l);
        };
        window->menuAction(QStringLiteral("English1"))->trigger();
        QCOMPARE(told, Language::English);
        QCOMPARE(rememberedLanguage(), std::optional(Language::English));
        QVERIFY(QFile::exists(config.path() + QStringLiteral("/Kalmora/Kalmora.conf")));
        // Without a language asked for, the remembered one counts; one asked for wins over it.
        QCOMPARE(windowLanguage(std::nullopt), Language::English);
        QCOMPARE(windowLanguage(Language::German), Language::German);
        // A second choice replaces the first, and German is what stays in the shared folder for
        // later tests.
        rememberLanguage(Language::German);
        QCOMPARE(windowLanguage(std::nullopt), Language::German);
    }

    // The form's layout is the German one: a caption fits where it has room up to
    // its neighbour, or where it is no wider than the German caption the form
    // was laid out for (a few German captions touch an empty result label).
    void everyCaptionFitsInBothLanguages() {
        // Filled in the German pass, which must therefore run first. With room for 80 pixels and a
        // German caption of 90, an English one of 88 passes and one of 95 is reported.
        QMap<QString, int> germanWidth;
        for (Language l : {Language::German, Language::English}) {
            window->switchLanguage(l);
            // Gathered over a whole language, so one failure names every text that is too wide.
            QStringList tooWide;
            for (const ControlDesc& c : controlTable()) {
                if (c.caption.empty() || c.kind == ControlKind::Edit || !c.parent.empty() ||
                    (c.kind == ControlKind::Label && c.width > 0))
                    continue;
                // The search starts at the control's own window, because names need only be unique
                // within one.
                QWidget* root =
                    c.window == WindowId::Form1   ? static_cast<QWidget*>(window.get())
                    : c.window == WindowId::Form3 ? static_cast<QWidget*>(window->geometryWindow())
                    : c.window == WindowId::Form4 ? static_cast<QWidget*>(window->airfoilWindow())
                                                  : static_cast<QWidget*>(window->aboutBox());
                QWidget* w = root->findChild<QWidget*>(qs(c.name));
                QVERIFY2(w, c.name.data());
                // Measures the translated table caption in the widget's own font.
                const QString text = trq(c.caption);
                int need = QFontMetrics(w->font()).horizontalAdvance(text);
                if (c.kind == ControlKind::RadioButton) need += 20; // the indicator
                // The window's number in front keeps controls of the same name in different
                // windows apart.
                const QString key = QString::number(int(c.window)) + qs(c.name);
                if (l == Language::German) germanWidth[key] = need;
                if (need > std::max(roomOf(c, w), germanWidth.value(key)))
                    tooWide << QStringLiteral("%1 \"%2\": %3 > %4")
                                   .arg(qs(c.name), text)
                                   .arg(need)
                                   .arg(roomOf(c, w));
            }
            // The fixed cells of the grids against their columns.
            window->dispatch([&] { window->form1().FormCreate(); });
            for (GridId g : {GridId::StringGrid1, GridId::StringGrid2, GridId::StringGrid3,
                             GridId::StringGrid4}) {
                FormGrid* grid = window->grid(g);
                for (int r = 0; r < grid->rowCount(); ++r)
                    for (int c = 0; c < grid->columnCount(); ++c) {
                        // Row 0 is checked in full; below it only column 0, and in StringGrid3
                        // column 1 too. Cell (2, 1) is thus measured in StringGrid3 alone.
                        if (r > 0 && c > (g == GridId::StringGrid3 ? 1 : 0)) continue;
                        const QString text = grid->item(r, c)->text();
                        const int need = QFontMetrics(grid->font()).horizontalAdvance(text) + 2;
                        if (need > grid->columnWidth(c))
                            tooWide << QStringLiteral("cell \"%1\": %2 > %3")
                                           .arg(text)
                                           .arg(need)
                                           .arg(grid->columnWidth(c));
                    }
            }
            QVERIFY2(tooWide.isEmpty(), qPrintable(QString(languageCode(l).data()) + ": " +
                                                   tooWide.join(QStringLiteral("; "))));
        }
    }

    void lreleaseCatalogueSaysTheSame() {
        QTranslator qm;
        QVERIFY(qm.load(QString::fromUtf8(KALMORA_QM_FILE)));
        // Context and German text together are the key. An entry the file lacks comes back empty
        // and so differs from its English text.
        for (const CatalogueEntry& e : catalogue())
            QCOMPARE(qm.translate("Kalmora", e.german.c_str()), qs(e.english));
    }

    void commandLineSpeaksTheLanguageAskedFor() {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("kaputt.dam"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The second line should hold a whole number, so "abc" makes reading fail with a message
        // that exists in both languages.
        f.write("Modell\r\nabc\r\n");
        // Closing writes the buffered bytes out before another process reads the file.
        f.close();
        const auto run = [&](const QStringList& args, const QStringList& env) {
            QProcess p;
            // The locale variables of the machine running the test are removed, so only those
            // passed in decide the language.
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
                e.remove(QString::fromLatin1(v));
            // Splits at the first equals sign only: "LANG=en_GB.UTF-8" gives LANG and en_GB.UTF-8,
            // and a value may hold further equals signs.
            for (const QString& kv : env) e.insert(kv.section('=', 0, 0), kv.section('=', 1));
            p.setProcessEnvironment(e);
            p.start(QString::fromUtf8(KALMORA_BINARY), args);
            // The exit code and the error text are complete only once the program has ended.
            p.waitForFinished(30000);
            return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
        };
        const QString english = QStringLiteral("'abc' is not a valid integer value");
        const QString german = QStringLiteral("'abc' ist kein gültiger Integerwert");
        // The option wins over the C locale.
        auto [code, err] = run({"--lang", "en", "--report", broken}, {"LC_ALL=C"});
        QCOMPARE(code, 1);
        QVERIFY2(err.contains(english), qPrintable(err));
        // Under the C locale LANGUAGE is ignored, as gettext does it, so the message stays German.
        std::tie(code, err) = run({"--report", broken}, {"LC_ALL=C", "LANGUAGE=en"});
        QCOMPARE(code, 1);
        QVERIFY2(err.contains(german), qPrintable(err));
        // With no option, LANG decides.
        std::tie(code, err) = run({"--report", broken}, {"LANG=en_GB.UTF-8"});
        QVERIFY2(err.contains(english), qPrintable(err));
        // The option wins over LANG as well, here in the form with an equals sign.
        std::tie(code, err) = run({"--lang=de", "--report", broken}, {"LANG=en_GB.UTF-8"});
        QVERIFY2(err.contains(german), qPrintable(err));
        // An unknown language ends with code 2, apart from the 1 for a model that cannot be read.
        std::tie(code, err) = run({"--lang", "fr", "--report", broken}, {});
        QCOMPARE(code, 2);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(LanguageTest)
#include "language_qt_test.moc"
