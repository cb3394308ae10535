// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's own settings, kept between runs in merlin.conf beside Merlin.CFG in the
// configuration folder (Merlin.CFG stays the one line the port search writes). Without a home
// to keep them in, they last as long as the object.

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace merlin {

class CProgramSettings {
public:
    // The file of this process's environment.
    CProgramSettings();
    // Another file; an empty path keeps the settings in memory only.
    explicit CProgramSettings(const QString& path);
    ~CProgramSettings();
    CProgramSettings(const CProgramSettings&) = delete;
    CProgramSettings& operator=(const CProgramSettings&) = delete;

    static QString DefaultPath();
    QString Path() const;

    bool BackUpBeforeWrite() const;
    void SetBackUpBeforeWrite(bool on);

    // Newest first, at most kMaxRecentFiles.
    static constexpr int kMaxRecentFiles = 8;
    QStringList RecentFiles() const;
    void SetRecentFiles(const QStringList& paths);
    // A plan opened or saved goes to the top, once.
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);

    // Writes what changed; empty when kept, else why not.
    QString Sync();

private:
    QVariant Value(const QString& key, const QVariant& fallback) const;
    void SetValue(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> m_file;
    QVariantMap m_memory;
};

} // namespace merlin
