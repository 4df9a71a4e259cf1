#pragma once

#include "editor/recovery_file.h"

#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

// The folder of the recovery copies: "formula-editor/recovery" in the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state).
std::filesystem::path RecoveryFolder();

struct TFoundCopy {
    std::filesystem::path Path;
    TRecoveryCopy Copy;
};

struct TRecoveryFindings {
    std::vector<TFoundCopy> Orphaned;             // the newest first
    std::vector<std::filesystem::path> SetAside;  // unreadable copies, under their new names
};

// Whether the owner a copy's name gives still runs as the program its head names (empty when
// the head cannot be read).
using TOwnerRuns = std::function<bool(const TProcessStamp& owner, const std::string& program)>;

// The copies in folder whose owner no longer runs. Of those, the ones that cannot be read are
// renamed to "<name>.unreadable", which no later search takes up again; nothing is deleted.
TRecoveryFindings FindOrphanedCopies(const std::filesystem::path& folder, const TOwnerRuns& ownerRuns);

// Makes a found copy owner's own by giving it owner's name. False when it is gone: another
// editor took it first.
bool ClaimCopy(const std::filesystem::path& copy, const TProcessStamp& owner, std::error_code& error);
