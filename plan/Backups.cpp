// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/Backups.h"

#include "plan/KSDataMng.h"
#include "plan/RegularFile.h"
#include "plan/UserFolders.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace merlin {

namespace {

// True for an empty view as well, so each caller checks the length or emptiness on its own before
// relying on it.
bool AllDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Names taken within one second on one port before a backup gives up.
constexpr int kBackupNameTries = 1000;

constexpr std::string_view kBeforeWrite = "-before-write";
constexpr std::string_view kBeforeRestore = "-before-restore";

// A plain read has no suffix, so its name ends in the COM number or the try number, straight
// before ".mrl".
std::string_view KindSuffix(BackupKind kind) {
    switch (kind) {
    case BackupKind::BeforeWrite:
        return kBeforeWrite;
    case BackupKind::BeforeRestore:
        return kBeforeRestore;
    case BackupKind::Read:
        break;
    }
    return {};
}

// PruneBackups on the folder open at dirFd; temporary copies of backups that a killed read left
// go with them once they are a day old.
void PruneBackupsIn(int dirFd, std::size_t keep, std::string_view spare) {
    // Number defaults to 1, the value ParseBackupName gives a name without a try number.
    struct Backup {
        std::string name;
        std::string stamp;
        int number = 1;
    };
    std::vector<Backup> backups;
    const auto wanted = [&](std::string_view name) { return name == spare || IsBackupName(name); };
    for (const FolderEntry& entry : ListFolder(dirFd, wanted)) {
        // The file just written takes one of the kept places and is skipped here, but only while
        // keep is above zero.
        if (entry.name == spare && keep > 0) {
            --keep;
            continue;
        }
        // Entries that are not regular files are never removed, even when their names look like
        // backups.
        if (IsBackupName(entry.name) && entry.regular)
            backups.push_back({entry.name, {}, 1});
    }
    // Every name collected passed IsBackupName, so parsing it again always yields parts.
    for (auto& b : backups) {
        const auto parts = ParseBackupName(b.name);
        b.stamp = parts->stamp;
        b.number = parts->number;
    }
    // Newest first: the stamp is fixed-width digits, so string order is time order, and within one
    // second a higher try number is later.
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        return std::tie(a.stamp, a.number, a.name) > std::tie(b.stamp, b.number, b.name);
    });
    // The first keep entries stay; with keep 3 and five backups, indices 3 and 4, the two oldest,
    // go, and a failed removal is ignored.
    for (std::size_t i = keep; i < backups.size(); ++i)
        (void)RemoveInFolder(dirFd, backups[i].name);
    RemoveStaleTemporaries(
        dirFd, [](std::string_view name) { return IsBackupName(name); }, std::time(nullptr));
}

} // namespace

BackupFolder MakeBackupFolder(const BackupHome& home) {
    if (home.folder.empty())
        return {{}, "there is no home folder to keep it in"};
    if (std::string problem = MakeFolders(home.base, home.folder); !problem.empty())
        return {{}, std::move(problem)};
    const OwnFolder own = OpenOwnFolder(home.folder);
    // A problem text from OpenOwnFolder wins over the bare error code.
    if (!own.fd)
        return {{}, own.problem.empty() ? home.folder + ": " + ErrorText(own.error) : own.problem};
    return {home.folder, {}};
}

std::string_view BackupKindText(BackupKind kind) {
    switch (kind) {
    case BackupKind::BeforeWrite:
        return "before write";
    case BackupKind::BeforeRestore:
        return "before restore";
    case BackupKind::Read:
        break;
    }
    return "read";
}

// Attempt 0 adds no number and attempt k adds k + 1, so the second name of a second on COM3 ends
// "-COM3-2.mrl".
std::string BackupName(const std::tm& localTime, int comNumber, int attempt, BackupKind kind) {
    char stamp[32];
    // If strftime fails the stamp is empty, and ParseBackupName then refuses the name.
    if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &localTime) == 0)
        stamp[0] = '\0';
    std::string name = std::string(stamp) + "-COM" + std::to_string(comNumber);
    if (attempt > 0)
        name += "-" + std::to_string(attempt + 1);
    return name + std::string(KindSuffix(kind)) + ".mrl";
}

// YYYYMMDD-HHMMSS-COMn[-k][-before-write|-before-restore].mrl
std::optional<BackupNameParts> ParseBackupName(std::string_view name) {
    // The shortest name is 15 stamp characters, "-COM", one digit and ".mrl": 24.
    if (name.size() < 24 || !name.ends_with(".mrl"))
        return std::nullopt;
    if (!AllDigits(name.substr(0, 8)) || name[8] != '-' || !AllDigits(name.substr(9, 6)) ||
        name.substr(15, 4) != "-COM")
        return std::nullopt;
    BackupNameParts parts;
    parts.stamp = name.substr(0, 15);
    // What lies between "-COM" and ".mrl", for example "3-2-before-write".
    std::string_view com = name.substr(19, name.size() - 19 - 4);
    // Each kind suffix is stripped at most once, so "3-2-before-write" becomes "3-2".
    for (const BackupKind kind : {BackupKind::BeforeWrite, BackupKind::BeforeRestore}) {
        if (com.ends_with(KindSuffix(kind))) {
            com.remove_suffix(KindSuffix(kind).size());
            parts.kind = kind;
        }
    }
    std::string_view number;
    // A try number has one to four digits with no leading zero.
    if (const auto dash = com.find('-'); dash != std::string_view::npos) {
        number = com.substr(dash + 1);
        com = com.substr(0, dash);
        if (number.empty() || number.size() > 4 || number.front() == '0' || !AllDigits(number))
            return std::nullopt;
    }
    if (com.empty() || com.size() > 3 || !AllDigits(com))
        return std::nullopt;
    // A missing try number counts as 1, so "3" gives number 1 and "3-2" gives number 2, both on
    // COM 3.
    parts.number = number.empty() ? 1 : 0;
    for (const char c : number)
        parts.number = parts.number * 10 + (c - '0');
    for (const char c : com)
        parts.comNumber = parts.comNumber * 10 + (c - '0');
    return parts;
}

bool IsBackupName(std::string_view name) {
    return ParseBackupName(name).has_value();
}

// A folder that cannot be opened gives an empty list; otherwise backups come newest first, ties
// broken by write time and then by name.
std::vector<BackupEntry> ListBackups(const std::string& folder, std::optional<int> comNumber) {
    std::vector<BackupEntry> entries;
    const OpenedFile dir = OpenFolder(folder);
    if (!dir.fd)
        return entries;
    for (const FolderEntry& entry : ListFolder(dir.fd.get(), IsBackupName)) {
        auto parts = ParseBackupName(entry.name);
        if (!parts || !entry.regular || (comNumber && parts->comNumber != *comNumber))
            continue;
        entries.push_back(
            {PathIn(folder, entry.name), entry.name, std::move(*parts), entry.modifiedNs});
    }
    std::sort(entries.begin(), entries.end(), [](const BackupEntry& a, const BackupEntry& b) {
        return std::tie(a.parts.stamp, a.parts.number, a.written, a.name) >
               std::tie(b.parts.stamp, b.parts.number, b.written, b.name);
    });
    return entries;
}

void PruneBackups(const std::string& folder, std::size_t keep, std::string_view spare) {
    const OpenedFile dir = OpenFolder(folder);
    if (dir.fd)
        PruneBackupsIn(dir.fd.get(), keep, spare);
}

BackupResult SaveBackup(const std::string& folder, const CPlanDocument& doc, std::time_t when,
                        int comNumber, BackupKind kind) {
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {{}, "the time of the read has no date"};
    // The attempt-0 name only labels error messages; the file written may take a later try number.
    const std::string name = BackupName(local, comNumber, 0, kind);
    const std::string path = PathIn(folder, name);
    // Every step below goes through this descriptor: the folder checked is the folder written.
    const OwnFolder dir = OpenOwnFolder(folder);
    if (!dir.fd) {
        if (!dir.problem.empty())
            return {{}, dir.problem};
        return {{},
                path + ": " + DataFileResult{DataFileStatus::CantMake, dir.error}.Diagnostic(name)};
    }
    // WriteDataFile works on a copy, so doc is not handed to the writer.
    CPlanDocument copy = doc;
    NewFileResult made;
    // WriteNewFileIn tries names from attempt 0 up to kBackupNameTries in the opened folder, and
    // made records the name it used.
    const DataFileResult saved = WriteDataFile(copy, [&](std::span<const FilePatch> patches) {
        made = WriteNewFileIn(
            dir.fd.get(), [&](int attempt) { return BackupName(local, comNumber, attempt, kind); },
            kBackupNameTries, patches);
        return made.result;
    });
    if (!saved.Ok())
        return {{}, path + ": " + saved.Diagnostic(name)};
    // The new file is passed as spare so that it keeps its place while older backups beyond
    // kBackupsKept are removed.
    PruneBackupsIn(dir.fd.get(), kBackupsKept, made.name);
    return {PathIn(folder, made.name), {}};
}

BackupResult BackUpRadio(const CPlanDocument& doc, int comNumber, BackupKind kind,
                         std::time_t when) {
    const BackupFolder folder = MakeBackupFolder();
    // An empty path means the folder could not be made, and problem says why.
    if (folder.path.empty())
        return {{}, folder.problem};
    return SaveBackup(folder.path, doc, when, comNumber, kind);
}

std::string BackupFailure(const std::string& problem) {
    return "Backup not saved: " + problem;
}

} // namespace merlin
