// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window in the user's language. The English texts are the source; Qt's translation system
// carries the others (translations/merlin_*.ts, embedded as :/i18n/merlin_*.qm).
//
// Texts of the window's own code are marked where they are written (tr, QT_TRANSLATE_NOOP).
// Texts that reach the window from the core (plan/, link/, which stay free of Qt) arrive as
// finished English strings: they are translated where the window shows them, by Message(), in
// the context "Messages", against the list in app/CoreTexts.cpp. A text with names or numbers in
// it is listed as a pattern ("\"%1\" bad file!.") and matched whole, its arguments translated in
// turn ("line 3: Frequency ..." = "line %1: %2" with %2 translated again).

#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace merlin {

// The languages the program ships besides English.
inline constexpr std::string_view kUiLanguages[] = {"de", "fr", "it", "es", "pl"};

// The language the environment asks for, as gettext picks it: LANGUAGE (a list separated by
// colons, honoured unless the locale is C or POSIX), else LC_ALL, LC_MESSAGES, LANG, the first
// one set. The first entry the program ships wins; "en", "C" or none of them: English (empty).
QString UiLanguage(const std::function<QString(const char*)>& env);
QString UiLanguage();

// The program's and Qt's own translations for the language, installed for as long as it lives.
class CUiTranslation {
public:
    explicit CUiTranslation(const QString& language);
    ~CUiTranslation();
    CUiTranslation(const CUiTranslation&) = delete;
    CUiTranslation& operator=(const CUiTranslation&) = delete;

    // The program's own translation was found and installed.
    bool Loaded() const { return m_loaded; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_loaded = false;
    bool m_qtLoaded = false;
};

namespace UiText {

inline constexpr const char* kMessages = "Messages";

// A text from the core in the user's language, line by line where it has several.
QString Message(std::string_view english);
QString Message(const QString& english);

// A text of the window's own in the user's language: one marked with QT_TRANSLATE_NOOP in the
// context where it is written.
QString Tr(const char* context, std::string_view english);

// Every text and pattern the core hands the window (app/CoreTexts.cpp).
std::span<const char* const> CoreTexts();

} // namespace UiText
} // namespace merlin
