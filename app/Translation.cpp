// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

namespace merlin {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE", then "de".
QStringList Candidates(const QString& entry) {
    // Only the part before any '@' and then before any '.' is kept, so an entry such as "@euro" or
    // ".UTF-8" leaves an empty name and yields no candidates at all.
    QString name = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    QStringList out;
    if (name.isEmpty())
        return out;
    out << name;
    // The full name is listed before its bare language, so "pt_BR" is tried before "pt"; a name
    // without '_' such as "fr" equals its language and is listed once.
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (language != name)
        out << language;
    return out;
}

// The comparison is exact and case-sensitive, so "de_DE" is never shipped itself and is only
// reached through its fallback "de".
bool Shipped(const QString& language) {
    return std::any_of(std::begin(kUiLanguages), std::end(kUiLanguages),
                       [&](std::string_view l) { return language == QLatin1String(l); });
}

} // namespace

QString UiLanguage(const std::function<QString(const char*)>& env) {
    QString locale;
    // LC_ALL wins over LC_MESSAGES, which wins over LANG; if none is set, locale stays empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env(name);
        if (!locale.isEmpty())
            break;
    }
    // An unset locale counts as C, and "C.UTF-8" is caught by the "C." prefix; in these cases
    // LANGUAGE is not read at all.
    const bool cLocale = locale.isEmpty() || locale == QLatin1String("C") ||
                         locale == QLatin1String("POSIX") || locale.startsWith(QLatin1String("C."));
    QStringList entries;
    if (!cLocale)
        entries = env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The locale always comes last, so LANGUAGE="fr:de" with LANG="it_IT" tries fr, de, it_IT, it
    // in that order.
    entries << locale;
    for (const QString& entry : entries) {
        for (const QString& candidate : Candidates(entry)) {
            // An English or C entry ends the search even when a shipped language follows it:
            // LANGUAGE="en:de" gives English, not German.
            if (candidate == QLatin1String("en") || candidate == QLatin1String("C") ||
                candidate == QLatin1String("POSIX"))
                return {};
            if (Shipped(candidate))
                return candidate;
        }
    }
    return {};
}

QString UiLanguage() {
    // The other overload takes the environment as a function so that it can be given any
    // variables; this one reads the process's own.
    return UiLanguage([](const char* name) { return qEnvironmentVariable(name); });
}

// An empty language means English, so nothing is loaded. Each flag is set only if its translator
// was both loaded and installed, and the destructor removes just those.
CUiTranslation::CUiTranslation(const QString& language) {
    if (language.isEmpty())
        return;
    if (m_own.load(QStringLiteral(":/i18n/merlin_%1.qm").arg(language)))
        m_loaded = QCoreApplication::installTranslator(&m_own);
    // Qt's own texts: the message boxes' buttons, the file dialog.
    if (m_qt.load(QStringLiteral("qtbase_%1").arg(language),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtLoaded = QCoreApplication::installTranslator(&m_qt);
}

CUiTranslation::~CUiTranslation() {
    if (m_loaded)
        QCoreApplication::removeTranslator(&m_own);
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
}

namespace UiText {

namespace {

struct Pattern {
    const char* source;
    QRegularExpression match;
    std::vector<int> args; // the placeholder number of each capture, in order
};

// The patterns with the most fixed text first, so that "%1, %2" is tried last.
const std::vector<Pattern>& Patterns() {
    // The table is built once, on the first call. It is kept in a function-local static, whose
    // initialisation the language makes run only once.
    static const std::vector<Pattern> patterns = [] {
        static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
        std::vector<std::pair<qsizetype, Pattern>> sorted;
        for (const char* text : CoreTexts()) {
            const QString source = QString::fromUtf8(text);
            Pattern p{text, {}, {}};
            // For example, "line %1: %2" becomes ^, the escaped "line ", (.+?), the escaped ": ",
            // (.+?), $, with args {1, 2} and 7 fixed characters.
            QString expression = QStringLiteral("^");
            qsizetype at = 0;
            qsizetype fixed = 0;
            auto it = placeholder.globalMatch(source);
            while (it.hasNext()) {
                const auto m = it.next();
                expression += QRegularExpression::escape(source.mid(at, m.capturedStart() - at));
                fixed += m.capturedStart() - at;
                expression += QStringLiteral("(.+?)");
                // The numbers are recorded as written, so "%2 of %1" gives args {2, 1}. Capture i
                // belongs to placeholder args[i-1].
                p.args.push_back(m.captured(1).toInt());
                at = m.capturedEnd();
            }
            // A text without placeholders gets no pattern; Line finds it by its exact translation
            // instead.
            if (p.args.empty())
                continue;
            expression += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
            fixed += source.size() - at;
            p.match =
                QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
            sorted.emplace_back(fixed, std::move(p));
        }
        // Of two as long, the one with more arguments: "%1 and %2" splits "P9 and 1 column
        // past SCAN" where it joins, "%1 SCAN" would not.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first)
                return a.first > b.first;
            return a.second.args.size() > b.second.args.size();
        });
        std::vector<Pattern> out;
        for (auto& s : sorted)
            out.push_back(std::move(s.second));
        return out;
    }();
    return patterns;
}

// "%2 of %1" with the arguments put in, each once, in one pass (an argument's own "%1" stays).
QString Fill(const QString& translated, const std::vector<int>& numbers,
             const QStringList& values) {
    QString out;
    // Only one digit after '%' is read, so "%10" is %1 followed by "0". A number that is not in
    // numbers is copied as it stands. Inserted values are never rescanned. Example: English "%1 of
    // %2" gives numbers {1, 2}; with values {"3", "10"}, the translation "%2 von %1" becomes "10
    // von 3".
    for (qsizetype i = 0; i < translated.size(); ++i) {
        if (translated[i] == QLatin1Char('%') && i + 1 < translated.size() &&
            translated[i + 1].isDigit()) {
            const int n = translated[i + 1].digitValue();
            const auto at = std::find(numbers.begin(), numbers.end(), n);
            if (at != numbers.end()) {
                // Each placeholder in the English pattern is its own capture group, so values has
                // one entry per entry of numbers.
                out += values[static_cast<qsizetype>(at - numbers.begin())];
                ++i;
                continue;
            }
        }
        out += translated[i];
    }
    return out;
}

QString Line(const QString& line, int depth) {
    const QByteArray utf8 = line.toUtf8();
    // translate gives back the source when it has no translation, so exact != line means one was
    // found. The depth limit of 16 bounds the recursion through the arguments.
    const QString exact = QCoreApplication::translate(kMessages, utf8.constData());
    if (exact != line || line.isEmpty() || depth > 16)
        return exact;
    // The first pattern in sorted order that matches the whole line wins. Each of its captured
    // arguments is then put through Line again, one level deeper.
    for (const Pattern& p : Patterns()) {
        const auto m = p.match.match(line);
        if (!m.hasMatch())
            continue;
        QStringList values;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            values << Line(m.captured(i), depth + 1);
        return Fill(QCoreApplication::translate(kMessages, p.source), p.args, values);
    }
    // If there is neither a translation nor a matching pattern, the English line is returned
    // unchanged.
    return line;
}

} // namespace

QString Message(const QString& english) {
    // The whole text is looked up first, so a multi-line text with its own translation is used as
    // a unit rather than being split into lines.
    const QString whole = QCoreApplication::translate(kMessages, english.toUtf8().constData());
    if (whole != english || !english.contains(QLatin1Char('\n')))
        return whole != english ? whole : Line(english, 0);
    // Splitting on '\n' keeps empty lines, and they come back empty, so the line count is
    // preserved.
    QStringList lines = english.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = Line(line, 0);
    return lines.join(QLatin1Char('\n'));
}

QString Tr(const char* context, std::string_view english) {
    // An empty text gives an empty string without a lookup.
    if (english.empty())
        return {};
    // The text is copied into a std::string because translate needs a NUL-terminated string, which
    // a string_view need not be.
    return QCoreApplication::translate(context, std::string(english).c_str());
}

QString Message(std::string_view english) {
    // The size is passed explicitly, so the view does not need a terminator.
    return Message(QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())));
}

} // namespace UiText
} // namespace merlin
