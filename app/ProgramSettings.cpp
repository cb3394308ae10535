// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramSettings.h"

#include "link/PortConfig.h"

#include <QFileInfo>

namespace merlin {

namespace {
// Keys as used in the INI file, and as plain keys in m_memory when there is no file.
constexpr auto kBackUpBeforeWrite = "Program/BackUpBeforeWrite";
constexpr auto kRecentFiles = "File/RecentFiles";
} // namespace

CProgramSettings::CProgramSettings() : CProgramSettings(DefaultPath()) {}

CProgramSettings::CProgramSettings(const QString& path) {
    // An empty path leaves m_file null, so Value and SetValue fall back to m_memory, which is lost
    // with the object.
    if (!path.isEmpty())
        m_file = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

CProgramSettings::~CProgramSettings() {
    // The destructor writes pending changes but drops Sync's error text.
    Sync();
}

QString CProgramSettings::DefaultPath() {
    const std::string config = PortConfigPath();
    // No configuration path means an empty default, so the default constructor keeps settings in
    // memory only.
    if (config.empty())
        return {};
    // merlin.conf goes in the folder of the configuration file's path.
    return QFileInfo(QString::fromStdString(config)).absolutePath() +
           QStringLiteral("/merlin.conf");
}

QString CProgramSettings::Path() const {
    return m_file ? m_file->fileName() : QString();
}

QVariant CProgramSettings::Value(const QString& key, const QVariant& fallback) const {
    if (m_file)
        return m_file->value(key, fallback);
    return m_memory.value(key, fallback);
}

void CProgramSettings::SetValue(const QString& key, const QVariant& value) {
    if (m_file)
        m_file->setValue(key, value);
    else
        m_memory.insert(key, value);
}

bool CProgramSettings::BackUpBeforeWrite() const {
    // Unset, the backup before a write defaults to on.
    return Value(kBackUpBeforeWrite, true).toBool();
}

void CProgramSettings::SetBackUpBeforeWrite(bool on) {
    SetValue(kBackUpBeforeWrite, on);
}

namespace {
// A hand-edited file may hold blanks, repeats or more entries than the menu shows.
QStringList Tidied(const QStringList& paths) {
    // The first occurrence of each non-empty path is kept, up to kMaxRecentFiles; for example a,
    // empty, a, b gives a, b.
    QStringList tidy;
    for (const QString& path : paths) {
        if (tidy.size() == CProgramSettings::kMaxRecentFiles)
            break;
        if (!path.isEmpty() && !tidy.contains(path))
            tidy << path;
    }
    return tidy;
}
} // namespace

QStringList CProgramSettings::RecentFiles() const {
    return Tidied(Value(kRecentFiles, QStringList()).toStringList());
}

void CProgramSettings::SetRecentFiles(const QStringList& paths) {
    SetValue(kRecentFiles, Tidied(paths));
}

void CProgramSettings::AddRecentFile(const QString& path) {
    // Made absolute so one file reached through two relative paths counts once.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = RecentFiles();
    // Removing then prepending moves an entry already listed to the top; the trim in
    // SetRecentFiles drops the oldest when a ninth arrives.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    SetRecentFiles(paths);
}

void CProgramSettings::RemoveRecentFile(const QString& path) {
    QStringList paths = RecentFiles();
    // The path is matched as given, not made absolute as AddRecentFile does.
    paths.removeAll(path);
    SetRecentFiles(paths);
}

QString CProgramSettings::Sync() {
    if (!m_file)
        return {};
    // QSettings::sync writes changes and reloads; status then tells whether that worked.
    m_file->sync();
    switch (m_file->status()) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        return QStringLiteral("%1 could not be written").arg(m_file->fileName());
    case QSettings::FormatError:
        return QStringLiteral("%1 is not a settings file").arg(m_file->fileName());
    }
    // Reached for any status not named above, which counts as kept.
    return {};
}

} // namespace merlin
