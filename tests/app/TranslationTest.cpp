// SPDX-License-Identifier: GPL-3.0-or-later
// The window's translations: each catalogue complete and true to its source's placeholders and
// access keys, the language chosen from the locale, the core's English texts translated where
// the window shows them, and a window started under a German locale in German.

#include "app/Translation.h"
#include "app/Commands.h"
#include "app/KSViewTexts.h"
#include "link/LinkMessages.h"
#include "plan/Backups.h"
#include "plan/ChannelTableLayout.h"
#include "plan/CsvPlan.h"
#include "plan/KSDataMng.h"
#include "plan/PlanCompare.h"
#include "plan/RegularFile.h"
#include "plan/TablePaste.h"
#include "plan/ValueTables.h"
#include "tests/app/AppFixture.h"

#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include <map>
#include <set>

// Failures show the texts, not their bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace merlin::test {
namespace {

// One translated entry of a catalogue; type holds the translation element's type attribute, which
// the test below requires to be empty, so no entry may still be marked as not final.
struct TsMessage {
    QString context, source, translation, type;
};

// Streams the catalogue and keeps the last context name seen, so each message is tagged with the
// context around it. A message is recorded only once its translation element is reached, which
// relies on source coming before translation as the catalogue writes them. A file that fails to
// open only fails the expectation and yields an empty list, which the size check of the caller
// then reports.
std::vector<TsMessage> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> out;
    QString context;
    TsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // readElementText consumes the element up to its end tag, so the loop resumes after it.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Reset on each message so a source from the previous one cannot carry over into this
            // one.
            m = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute must be read before readElementText, which moves the reader past the
            // start element and loses its attributes.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            out.push_back(m);
        }
    }
    // Reports malformed XML, which would otherwise just end the loop early with a partial list.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

// The placeholders a text carries: %1..%99, %n and printf's conversions, sorted.
std::vector<QString> Placeholders(const QString& text) {
    // Static so the pattern is compiled once for all the calls. It matches %1, %n, %L1 and printf
    // conversions with flags, width, precision and length. For example, "%-5.2lf" is one match and
    // "%2 of %1" gives {"%1", "%2"}.
    static const QRegularExpression re(QStringLiteral(
        "%(?:[0-9]+|n|L[0-9]+|[-+ #0]*[0-9]*(?:\\.[0-9]+)?(?:l|ll|h|z)?[diouxXeEfgGcsp])"));
    std::vector<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.push_back(it.next().captured());
    // Sorted so a translation may put its placeholders in another order and still compare equal.
    std::sort(found.begin(), found.end());
    return found;
}

// How many access keys: '&' before anything but another '&'.
int AccessKeys(const QString& text) {
    // For example, "&&Save &As" gives 1: the doubled ampersand is skipped as a literal and "&A"
    // counts. A trailing '&' is not counted because it has no following character.
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++keys;
    }
    return keys;
}

QString Language(std::string_view l) {
    return QString::fromLatin1(l.data(), static_cast<qsizetype>(l.size()));
}

// Each catalogue is checked on its own first, then across all of them for missing entries.
TEST(Translations, EveryCatalogueIsCompleteWithTheSourcesPlaceholdersAndAccessKeys) {
    EnsureApp();
    // Counts how many catalogues hold each context and source pair; at the end every pair must
    // appear once per language.
    std::map<std::pair<QString, QString>, int> seen;
    for (std::string_view l : kUiLanguages) {
        const QString language = Language(l);
        const auto messages = ReadTs(QStringLiteral(MERLIN_TS_DIR "/merlin_%1.ts").arg(language));
        // A floor on the count catches an empty or wrongly read file, which would otherwise pass
        // every per-message check vacuously.
        EXPECT_GT(messages.size(), 100u) << l;
        for (const TsMessage& m : messages) {
            const std::string where = language.toStdString() + " " + m.context.toStdString() +
                                      " \"" + m.source.toStdString() + "\"";
            ++seen[{m.context, m.source}];
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.isEmpty()) << where << " has no translation";
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
            EXPECT_EQ(AccessKeys(m.translation), AccessKeys(m.source)) << where;
            EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')))
                << where;
            // Texts padded with blanks (the column headers, the port pane) stay padded.
            EXPECT_EQ(m.translation.startsWith(QLatin1Char(' ')),
                      m.source.startsWith(QLatin1Char(' ')))
                << where;
        }
        // The catalogue the program embeds is the one checked here, and it is in use once loaded.
        const CUiTranslation translation(language);
        // Loading and then asking QCoreApplication::translate for every source proves that the
        // installed catalogue gives exactly the texts of the file read here.
        EXPECT_TRUE(translation.Loaded()) << l;
        for (const TsMessage& m : messages)
            EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8().constData(),
                                                  m.source.toUtf8().constData()),
                      m.translation)
                << l << " " << m.source.toStdString();
    }
    // Every language has every source text.
    for (const auto& [key, count] : seen)
        EXPECT_EQ(count, static_cast<int>(std::size(kUiLanguages)))
            << key.first.toStdString() << " \"" << key.second.toStdString() << "\"";
}

// An empty expected language stands for showing the English texts.
TEST(Translations, LanguageIsChosenFromTheLocaleAsGettextDoes) {
    struct Case {
        std::map<std::string, QString> env;
        QString language;
    };
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", QStringLiteral("de_DE.UTF-8")}}, QStringLiteral("de")},
        {{{"LANG", QStringLiteral("fr_CA")}}, QStringLiteral("fr")},
        {{{"LANG", QStringLiteral("pl_PL.UTF-8@euro")}}, QStringLiteral("pl")},
        {{{"LANG", QStringLiteral("en_GB.UTF-8")}}, {}},
        {{{"LANG", QStringLiteral("nl_NL.UTF-8")}}, {}},
        {{{"LANG", QStringLiteral("C.UTF-8")}}, {}},
        // LC_ALL before LC_MESSAGES before LANG.
        {{{"LC_ALL", QStringLiteral("it_IT.UTF-8")},
          {"LC_MESSAGES", QStringLiteral("es_ES")},
          {"LANG", QStringLiteral("de_DE")}},
         QStringLiteral("it")},
        {{{"LC_MESSAGES", QStringLiteral("es_ES")}, {"LANG", QStringLiteral("de_DE")}},
         QStringLiteral("es")},
        // LANGUAGE first, its first entry the program has; English ends the search.
        {{{"LANGUAGE", QStringLiteral("nl:sv:pl_PL:de")}, {"LANG", QStringLiteral("de_DE.UTF-8")}},
         QStringLiteral("pl")},
        {{{"LANGUAGE", QStringLiteral("en:de")}, {"LANG", QStringLiteral("de_DE.UTF-8")}}, {}},
        {{{"LANGUAGE", QStringLiteral("nl")}, {"LANG", QStringLiteral("fr_FR.UTF-8")}},
         QStringLiteral("fr")},
        // The C locale turns LANGUAGE off.
        {{{"LANGUAGE", QStringLiteral("de")}, {"LANG", QStringLiteral("C")}}, {}},
        {{{"LANGUAGE", QStringLiteral("de")}}, {}},
    };
    for (const Case& c : cases) {
        // UiLanguage reads variables through the given function; a name absent from the case's map
        // reads as a null QString, as an unset variable would.
        const QString got = UiLanguage([&](const char* name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? QString() : it->second;
        });
        // Builds the case's environment into the failure message, since the cases carry no names
        // of their own.
        std::string described;
        for (const auto& [k, v] : c.env)
            described += k + "=" + v.toStdString() + " ";
        EXPECT_EQ(got, c.language) << described;
    }
}

// The core's texts as the core builds them, each wholly in German where the window shows it.
TEST(Translations, CoreTextsAreTranslatedWhereTheWindowShowsThem) {
    EnsureApp();
    const CUiTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.Loaded());

    // Each English text is built by the same core functions the program calls, so the expected
    // German follows any change to their wording.
    const struct {
        std::string english;
        QString german;
    } exact[] = {
        {std::string(LinkText::kUploadComplete), QStringLiteral("LESEN ABGESCHLOSSEN")},
        {LinkText::PortPane(2), QStringLiteral("                   COM-Anschluss:3")},
        {DataFileResult{DataFileStatus::BadFile, 0}.Message("plan.mrl"),
         QStringLiteral("„plan.mrl“ ist keine gültige Datei!")},
        {DataFileResult{DataFileStatus::CantMake, EACCES}.Diagnostic("plan.mrl"),
         QStringLiteral("Datei kann nicht angelegt werden. (%1)")
             .arg(QString::fromStdString(ErrorText(EACCES)))},
        {PasteMessage(std::vector<std::pair<int, int>>{{3, kColumnFrequency}, {4, kColumnScan}}, 2,
                      1),
         QStringLiteral("Einfügen in P2 FREQUENZ, P3 SUCHLAUF nicht möglich: kein Listeneintrag, "
                        "oder Frequenz außerhalb des Bereichs oder nicht im 5,0-kHz-Raster\n"
                        "2 Zeilen unter P9 und 1 Spalte nach SUCHLAUF passten nicht in die "
                        "Tabelle und wurden nicht eingefügt")},
    };
    // UiText::Message receives the whole built text and must return the whole German one.
    for (const auto& c : exact)
        EXPECT_EQ(UiText::Message(c.english), c.german) << c.english;

    // Texts with many parts: no line may stay as it was.
    CPlanDocument radio, table;
    // Two cells that differ from an empty plan, so ComparePlans yields lines to follow the
    // heading.
    SetCellFromText(table, 4, kColumnFrequency, "27.0050");
    SetCellFromText(table, 2, kColumnDecode, ToneLabels[8]);
    // The heading plus one line per difference, each joined with a newline as a single message.
    std::string differences(FormText::kVerifyDiffers);
    for (const auto& line : ComparePlans({radio, "radio"}, {table, "table"}))
        differences += "\n" + line;
    // Rows out of range make the read fail, so csv.problems holds lines for CsvRefusal to list.
    const CsvRead csv = ReadCsvPlan("Location,Frequency,Tone,rToneFreq,Skip\r\n"
                                    "12,27.0000,Tone,88.5,\r\n"
                                    "1,31.0000,,,X\r\n"
                                    "2,27.0001,Tone,99.9,\r\n");
    ASSERT_FALSE(csv.Ok());
    char search[80];
    // snprintf cuts the text at the buffer's size rather than overrunning it.
    std::snprintf(search, sizeof search, LinkText::kSearchStatusFormat, 7);
    const std::string many[] = {
        differences,
        CsvRefusal("\"list.csv\" was not imported:", csv.problems),
        search,
        BackupFailure("/home/x/.local/share/merlin/backups is writable by other users"),
    };
    // Each line is compared with its English one, so a single line left untranslated inside a
    // longer message is caught.
    for (const std::string& english : many) {
        const QStringList before = QString::fromStdString(english).split(QLatin1Char('\n'));
        const QStringList after = UiText::Message(english).split(QLatin1Char('\n'));
        // The line count must match first, or the pairing by index below would compare unrelated
        // lines.
        ASSERT_EQ(after.size(), before.size()) << english;
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_NE(after[i], before[i]) << "untranslated: " << before[i].toStdString();
    }
    // Names inside stay as they are.
    EXPECT_THAT(UiText::Message(many[1]).toStdString(),
                ::testing::HasSubstr("„list.csv“ wurde nicht importiert:\nZeile 2: Location"));
}

// With no translation installed every text is shown exactly as the core made it, names with
// placeholders or patterns of their own in them included.
TEST(Translations, EnglishTextsStayAsTheCoreMadeThem) {
    EnsureApp();
    // The file names carry placeholders and message-like phrases of their own, and the empty and
    // newline-only texts test the edges.
    const std::string texts[] = {
        DataFileResult{DataFileStatus::BadFile, 0}.Message("a%1 and %2.mrl"),
        DataFileResult{DataFileStatus::WriteError, ENOSPC}.Message("line 1: x.mrl"),
        CsvRefusal("\"P3 SCAN, 1 row below P9.csv\" was not imported:",
                   std::vector<std::string>{"line 3: Location \"%1\" is not 0 to 9"}),
        LinkText::PortPane(255),
        "",
        "\n\n",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(UiText::Message(text), QString::fromStdString(text));
}

// A message box of the window in German, as the user sees it.
TEST(Translations, MessageBoxShowsTheCoreTextInTheUsersLanguage) {
    EnsureApp();
    const CUiTranslation german(QStringLiteral("de"));
    CMessageBoxPrompt boxes;
    QString shown;
    // The zero-delay timer fires inside the box's own event loop, reads its text and accepts it so
    // Notice can return; if no modal box is open then, shown stays empty and the check fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    boxes.Notice(LinkText::kTimeout);
    EXPECT_EQ(shown, QStringLiteral("Zeitüberschreitung – ist das Funkgerät eingeschaltet?"));
}

// where is the menu's title for a menu item, or "menu" or "toolbar" for a menu title or a toolbar
// entry.
struct ActionText {
    QString where, text, statusTip, toolTip;
};

// Menus and their items come first, then the toolbars. The comparison below pairs the two
// languages by index, so both windows must list them in the same order.
std::vector<ActionText> MenuAndToolbarTexts(CMainFrame& frame) {
    std::vector<ActionText> out;
    for (QAction* menu : frame.menuBar()->actions()) {
        out.push_back({QStringLiteral("menu"), menu->text(), {}, {}});
        for (QAction* a : menu->menu()->actions())
            if (!a->isSeparator())
                out.push_back({menu->text(), a->text(), a->statusTip(), {}});
    }
    for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
        out.push_back({QStringLiteral("toolbar"), bar->windowTitle(), {}, {}});
        for (QAction* a : bar->actions())
            if (!a->isSeparator())
                out.push_back({QStringLiteral("toolbar"), a->text(), {}, a->toolTip()});
    }
    return out;
}

// Unsets the variables that outrank LANG, so LANG alone decides. The translation is installed from
// UiLanguage() after the environment is set, as at program start.
struct GermanLocale {
    ScopedEnv env;
    std::optional<CUiTranslation> translation;
    GermanLocale() {
        EnsureApp();
        env.Unset("LANGUAGE").Unset("LC_ALL").Unset("LC_MESSAGES").Set("LANG", "de_DE.UTF-8");
        // As the program does at its start.
        translation.emplace(UiLanguage());
    }
};

// Base classes are built in declaration order, so the German translation is in place before
// AppFixture builds the window.
struct GermanWindow : GermanLocale, AppFixture {};

// A window of its own inside a test.
struct Window : AppFixture {
    // testing::Test declares TestBody pure virtual; this empty one lets the fixture be built as a
    // plain object inside another test.
    void TestBody() override {}
};

TEST_F(GermanWindow, ShowsGermanMenusToolbarTableAndStatusLine) {
    ASSERT_TRUE(translation->Loaded());
    QStringList menus;
    for (QAction* menu : frame->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                  QStringLiteral("&Programmieren"), QStringLiteral("Anschluss"),
                                  QStringLiteral("&Hilfe")}));
    EXPECT_EQ(frame->MenuAction(ID_PROGRAM_READ)->text(), QStringLiteral("Aus Funkgerät &lesen"));
    EXPECT_EQ(frame->MenuAction(ID_PROGRAM_READ)->statusTip(),
              QStringLiteral("Die Kanäle aus dem Funkgerät lesen"));
    EXPECT_EQ(frame->ToolbarAction(ID_TOOLBAR_READ)->text(), QStringLiteral("Lesen"));
    EXPECT_EQ(frame->ToolbarAction(ID_FILE_NEW)->toolTip(), QStringLiteral("Neu"));
    EXPECT_EQ(Grid().GetItemText(0, kColumnFrequency), QStringLiteral(" FREQUENZ "));
    // German uses a decimal comma, so the number formatting follows the language too.
    EXPECT_EQ(view->StatusText(), QStringLiteral("FREQUENZBEREICH : 26,3000 MHz ~ 30,0000 MHz"));
    EXPECT_EQ(frame->MessagePaneText(), QStringLiteral("Bereit"));
    // The product name is never translated, nor what the table holds.
    EXPECT_EQ(frame->windowTitle().remove(QStringLiteral("[*]")),
              QStringLiteral("Merlin Zidivazeve Ver 1.0.1"));
    EXPECT_EQ(Cell(1, kColumnDecode), "None");
    // Every header fits its column.
    for (int column = 0; column < kChannelColumnCount; ++column)
        EXPECT_LE(Grid().GetTextFitWidth(0, column, Grid().GetItemText(0, column)),
                  Grid().GetColumnWidth(column))
            << column;
}

// Every text of the menus and the toolbar differs from the English one (a new command whose
// texts were not marked or not translated shows here), and no menu has one access key twice.
TEST(Translations, EveryMenuAndToolbarTextIsGermanWithDistinctAccessKeys) {
    // Each window lives in its own block, so the English one is gone before the German locale and
    // its window are built.
    std::vector<ActionText> english, german;
    {
        Window window;
        english = MenuAndToolbarTexts(*window.frame);
    }
    {
        GermanLocale locale;
        Window window;
        german = MenuAndToolbarTexts(*window.frame);
    }
    // The texts are paired by index below, so both windows must have the same number of entries.
    ASSERT_EQ(german.size(), english.size());
    // The same word in both languages.
    const std::set<QString> same = {QStringLiteral("Standard")};
    // Keys taken so far, per menu, each with the text that holds it; the menu titles share one
    // group under "menu".
    std::map<QString, std::map<QChar, QString>> keys;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const ActionText& e = english[i];
        const ActionText& g = german[i];
        for (const auto& [en, de] : {std::pair(e.text, g.text), std::pair(e.statusTip, g.statusTip),
                                     std::pair(e.toolTip, g.toolTip)}) {
            // Empty English texts are skipped, since menu items have no tool tip and toolbar
            // entries no status tip.
            if (!en.isEmpty() && !same.count(en)) {
                EXPECT_NE(de, en) << e.where.toStdString() << ": \"" << en.toStdString()
                                  << "\" is not translated";
            }
        }
        const qsizetype amp = g.text.indexOf(QLatin1Char('&'));
        // Toolbar texts are exempt from the check of distinct keys.
        if (amp >= 0 && amp + 1 < g.text.size() && g.where != QLatin1String("toolbar")) {
            // Lower-cased so "&Datei" and "&drucken" count as the same key.
            const QChar key = g.text[amp + 1].toLower();
            // emplace fails on a key already taken, and it then points at the text that took it
            // first, for the failure message.
            const auto [it, fresh] = keys[g.where].emplace(key, g.text);
            EXPECT_TRUE(fresh) << g.where.toStdString() << ": " << g.text.toStdString() << " and "
                               << it->second.toStdString() << " share the key";
        }
    }
}

} // namespace
} // namespace merlin::test
