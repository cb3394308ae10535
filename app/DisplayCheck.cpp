// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace merlin {

namespace {

// Qt's messages go to the one check that holds them while Qt starts.
CDisplayCheck* g_holder = nullptr;

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt takes its options with one dash or two.
std::string_view QtOption(std::string_view arg) {
    return arg.substr(0, 2) == "--" ? arg.substr(1) : arg;
}

bool WaylandNamed() {
    if (!Env("WAYLAND_DISPLAY").empty())
        return true;
    const std::string_view runtime = Env("XDG_RUNTIME_DIR");
    std::error_code error;
    return !runtime.empty() &&
           std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", error);
}

// What is missing for every platform of the list ("xcb", "wayland;xcb", "offscreen:size=..."):
// empty when one of them needs no display server, or has one named.
std::string MissingDisplayOf(std::string_view platforms, bool xDisplayNamed) {
    bool x = false, wayland = false;
    while (true) {
        const std::size_t end = std::min(platforms.find(';'), platforms.size());
        const std::string_view name = platforms.substr(0, std::min(platforms.find(':'), end));
        if (name == "xcb") {
            if (xDisplayNamed)
                return {};
            x = true;
        } else if (name.substr(0, 7) == "wayland") {
            if (WaylandNamed())
                return {};
            wayland = true;
        } else if (!name.empty()) {
            return {};
        }
        if (end == platforms.size())
            break;
        platforms.remove_prefix(end + 1);
    }
    if (x && wayland)
        return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    if (wayland)
        return "no Wayland display (WAYLAND_DISPLAY is not set)";
    return "no X display (DISPLAY is not set)";
}

constexpr std::string_view kPrefix = "merlin: cannot open the window: ";

} // namespace

CDisplayCheck::CDisplayCheck(int argc, char** argv) : m_args(argv, argv + argc) {
    std::vector<std::size_t> platformValues;
    bool xDisplayNamed = !Env("DISPLAY").empty();
    std::string_view platform = Env("QT_QPA_PLATFORM");
    for (std::size_t i = 1; i + 1 < m_args.size(); ++i) {
        const std::string_view option = QtOption(m_args[i]);
        if (option == "-platform") {
            platform = m_args[++i];
            platformValues.push_back(i);
        } else if (option == "-display") {
            xDisplayNamed = true;
            ++i;
        }
    }
    // Qt's default here is the X server's platform; a Wayland session would do as well.
    if (platform.empty())
        m_missing = WaylandNamed() ? std::string() : MissingDisplayOf("xcb", xDisplayNamed);
    else
        m_missing = MissingDisplayOf(std::string(platform), xDisplayNamed);

    if (!m_missing.empty()) {
        for (const std::size_t i : platformValues)
            m_args[i] = "offscreen";
        if (platformValues.empty() && !m_args.empty())
            m_args.insert(m_args.begin() + 1, {"-platform", "offscreen"});
    }
    for (std::string& arg : m_args)
        m_argv.push_back(arg.data());
    m_argc = static_cast<int>(m_args.size());
    m_argv.push_back(nullptr);

    g_holder = this;
    m_holding = true;
    m_previous = qInstallMessageHandler(&CDisplayCheck::OnQtMessage);
}

CDisplayCheck::~CDisplayCheck() {
    if (m_holding)
        qInstallMessageHandler(m_previous);
    if (g_holder == this)
        g_holder = nullptr;
}

void CDisplayCheck::OnQtMessage(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    CDisplayCheck* self = g_holder;
    if (self == nullptr || !self->m_holding)
        return;
    if (type != QtFatalMsg) {
        self->m_held.push_back({type, context.category ? context.category : "", message});
        return;
    }
    // Qt cannot go on. Its platform layer said why before it gave up; else its last word does.
    QString reason = message.section(QLatin1Char('\n'), 0, 0);
    for (const Message& held : self->m_held) {
        if (held.category.rfind("qt.qpa", 0) == 0) {
            reason = held.text;
            break;
        }
    }
    std::fprintf(stderr, "%.*s%s\n", static_cast<int>(kPrefix.size()), kPrefix.data(),
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void CDisplayCheck::Started() {
    if (!m_holding)
        return;
    m_holding = false;
    qInstallMessageHandler(m_previous);
    // Without a display the one line says it all.
    if (m_missing.empty())
        for (const Message& held : m_held)
            qt_message_output(held.type,
                              QMessageLogContext(nullptr, 0, nullptr, held.category.c_str()),
                              held.text);
    m_held.clear();
}

bool CDisplayCheck::HasDisplay() const {
    if (m_missing.empty())
        return true;
    std::fprintf(stderr, "%.*s%s\n", static_cast<int>(kPrefix.size()), kPrefix.data(),
                 m_missing.c_str());
    return false;
}

} // namespace merlin
