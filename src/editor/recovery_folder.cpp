#include "editor/recovery_folder.h"

#include "formula/formula_document.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Comes after the recovery suffix, so "7-90.frm-recovery.unreadable" fails the ends_with test even
// if the running search meets it.
constexpr std::string_view kUnreadableSuffix = ".unreadable";

// The copy's head and formula text; none when the file or its head cannot be read.
std::optional<TRecoveryCopy> ReadCopy(const fs::path& path)
{
    std::error_code error;
    std::optional<std::string> bytes = ReadFileBytes(path, error);
    return bytes ? ReadRecoveryCopy(std::move(*bytes)) : std::nullopt;
}

// Restored, a copy's formula is saved over the file it belongs to: only a whole one is offered.
bool FormulaLoadsWhole(const TRecoveryCopy& copy)
{
    TmFormula formula;
    bool whole = false;
    return TmFormula::IsFormulaText(copy.Formula) && formula.LoadFromStrings(copy.Formula, &whole) >= 0 && whole;
}

void SetAside(const fs::path& path, std::vector<fs::path>& setAside)
{
    fs::path target = path;
    target += kUnreadableSuffix;
    std::error_code error;
    // If the rename fails, the copy is still reported, under its old name.
    fs::rename(path, target, error);
    setAside.push_back(error ? path : target);
}

}  // namespace

fs::path RecoveryFolder()
{
    // Only an absolute path counts, as the base directory rules have it.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + "/.local/state";
    return fs::path(QFile::encodeName(state).toStdString()) / "formula-editor" / "recovery";
}

TRecoveryFindings FindOrphanedCopies(const fs::path& folder, const TOwnerRuns& ownerRuns)
{
    TRecoveryFindings findings;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(kRecoverySuffix) || !entry.is_regular_file(error))
            continue;
        const std::optional<TProcessStamp> owner = OwnerOfRecoveryFile(name);
        std::optional<TRecoveryCopy> copy = owner ? ReadCopy(entry.path()) : std::nullopt;
        // a running editor's copy is its own, and only an offered copy's formula is worth loading
        if (owner && ownerRuns(*owner, copy ? copy->Head.Program : std::string()))
            continue;
        if (copy && FormulaLoadsWhole(*copy))
            findings.Orphaned.push_back({entry.path(), std::move(*copy)});
        else
            SetAside(entry.path(), findings.SetAside);
    }
    std::ranges::sort(findings.Orphaned, std::greater<>(),
                      [](const TFoundCopy& found) { return found.Copy.Head.Time; });
    return findings;
}

// The rename replaces a file that already has owner's name.
bool ClaimCopy(const fs::path& copy, const TProcessStamp& owner, std::error_code& error)
{
    fs::rename(copy, copy.parent_path() / RecoveryFileName(owner), error);
    return !error;
}
