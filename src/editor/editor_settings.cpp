/*
 * Carries the preferences to and from named values in the user's settings. ForEachValue walks one
 * table of names with either a reader or a writer, whose overloads choose the stored form by the
 * field's type, so both directions share names and order. Reading starts from the defaults and
 * replaces what the store holds; writing ends in a flush, whose result tells the caller whether it
 * worked. The window placement lies under the same key but outside the table, with its own
 * functions.
 */
#include "editor/editor_settings.h"

#include "editor/window_placement.h"
#include "formula/picture_export.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr const char* kFormBounds = "Form_Bounds";

// Every value but the placement, by its stored name, in the order they are stored.
template <class Settings, class Visitor>
void ForEachValue(Settings& s, const Visitor& visit)
{
    visit("Sheet_Width", s.SheetWidth);
    visit("Sheet_Height", s.SheetHeight);
    visit("Sheet_Autosize", s.SheetAutosize);
    visit("Grid_Visible", s.GridVisible);
    visit("SnapToGrid", s.SnapToGrid);
    visit("Grid_X", s.GridX);
    visit("Grid_Y", s.GridY);
    visit("Grid_Mode", s.GridMode);
    visit("Exact_Pixels", s.ExactPixels);
    visit("AutoExport", s.AutoExport);
    visit("ExportMode", s.ExportMode);
    visit("Export_Scale", s.ExportScale);
    visit("Export_Transparent", s.ExportTransparent);
    visit("Export_Type", s.ExportType);
    visit("PathFormula", s.PathFormula);
    visit("PathLibrary", s.PathLibrary);
    visit("PathExport", s.PathExport);
    visit("UseDefPath", s.UseDefPath);
    visit("Last_Folder", s.LastFolder);
    visit("ConfirmDel", s.ConfirmDel);
    visit("ConfirmOwrFrm", s.ConfirmOwrFrm);
    visit("ConfirmOwrBmp", s.ConfirmOwrBmp);
    // A std::string, unlike the QString folders: as a QString it would go through FolderPart and
    // lose everything after its last slash.
    visit("SignEditor", s.SignEditor);
    visit("Tex_Size", s.TexPointSize);
    visit("Tex_Display", s.TexDisplay);
    visit("Tex_Fonts", s.TexFonts);
    // The extra length selects the list overloads; reader and writer must get the same limit,
    // since a full list is stored without an end mark.
    visit("Tex_History", s.TexHistory, kTexHistoryLength);
    visit("Recent_File", s.RecentFiles, kRecentFileCount);
    visit("Recovery_Interval", s.RecoveryInterval);
}

// A list is stored as numbered values, name1 upwards; the first one missing or empty ends it, so
// that a list written shorter than before does not read back the older entries behind it.
std::string ListEntryName(const char* name, size_t index) { return name + std::to_string(index + 1); }

// "C:\Formulas" gives "C:/": a folder typed without its final separator loses its last part.
QString FolderPart(QString path)
{
    path.replace(u'\\', u'/');
    // Without a separator lastIndexOf gives -1, so left(0) returns an empty folder: "Formulas"
    // becomes "", while "C:\Formulas\" stays whole as "C:/Formulas/".
    return path.left(path.lastIndexOf(u'/') + 1);
}

// Assigns a field only when the store returns a value; otherwise the field keeps the default it
// came with.
struct ValueReader {
    const TSettingsStore& Store;

    void operator()(const char* name, int32_t& value) const
    {
        if (const auto stored = Store.ReadInteger(name))
            value = *stored;
    }
    void operator()(const char* name, bool& value) const
    {
        if (const auto stored = Store.ReadBool(name))
            value = *stored;
    }
    // With nothing stored the field stays unset, which differs from a stored false: no choice has
    // been made yet.
    void operator()(const char* name, std::optional<bool>& value) const
    {
        if (const auto stored = Store.ReadBool(name))
            value = *stored;
    }
    void operator()(const char* name, QString& folder) const
    {
        if (const auto stored = Store.ReadString(name))
            folder = FolderPart(QString::fromStdString(*stored));
    }
    void operator()(const char* name, std::string& text) const
    {
        if (auto stored = Store.ReadString(name))
            text = std::move(*stored);
    }
    void operator()(const char* name, std::vector<std::string>& lines, size_t maxLength) const
    {
        std::vector<std::string> stored;
        // The count read so far is also the next index: with name1 and name2 filled and name3
        // empty, two lines come back and name4 is not looked at.
        while (stored.size() < maxLength) {
            auto line = Store.ReadString(ListEntryName(name, stored.size()));
            if (!line || line->empty())
                break;
            stored.push_back(std::move(*line));
        }
        // An empty result leaves the list as it was passed in.
        if (!stored.empty())
            lines = std::move(stored);
    }
};

struct ValueWriter {
    TSettingsStore& Store;

    void operator()(const char* name, int32_t value) const { Store.WriteInteger(name, value); }
    void operator()(const char* name, bool value) const { Store.WriteBool(name, value); }
    void operator()(const char* name, std::optional<bool> value) const
    {
        // An unset choice writes nothing, so a value stored earlier stays in place.
        if (value)
            Store.WriteBool(name, *value);
    }
    void operator()(const char* name, const QString& folder) const { Store.WriteString(name, folder.toStdString()); }
    void operator()(const char* name, const std::string& text) const { Store.WriteString(name, text); }
    void operator()(const char* name, const std::vector<std::string>& lines, size_t maxLength) const
    {
        const size_t length = std::min(lines.size(), maxLength);
        for (size_t index = 0; index < length; ++index)
            Store.WriteString(ListEntryName(name, index), lines[index]);
        // The empty value ends the list for the reader: three files of at most ten leave
        // Recent_File4 empty, which hides older entries in 5 to 10.
        if (length < maxLength)
            Store.WriteString(ListEntryName(name, length), "");
    }
};

// The entry must not be a reference into the list itself, because erasing shifts the elements
// while it is still being compared.
void PutFirst(std::vector<std::string>& list, const std::string& entry, size_t maxLength)
{
    // Erasing before inserting turns a repeat into a move: c put into {a, b, c} gives {c, a, b}.
    // Only identical text counts as a repeat.
    std::erase(list, entry);
    list.insert(list.begin(), entry);
    if (list.size() > maxLength)
        list.resize(maxLength);
}

}  // namespace

void RememberTexLine(std::vector<std::string>& history, const std::string& line)
{
    PutFirst(history, line, kTexHistoryLength);
}

void RememberRecentFile(std::vector<std::string>& files, const std::string& file)
{
    PutFirst(files, file, kRecentFileCount);
}

TEditorSettings DefaultEditorSettings(const QString& programFolder, bool installed)
{
    TEditorSettings settings;
    settings.PathFormula = installed ? UserFormulaFolder() : programFolder + QStringLiteral("FORMULA/");
    settings.PathLibrary = programFolder + QStringLiteral("LIB/");
    // Copied from PathFormula, so it has to come after the installed case is settled.
    settings.PathExport = settings.PathFormula;
    return settings;
}

TEditorSettings ReadEditorSettings(const std::string& key, const QString& programFolder, bool installed)
{
    TEditorSettings settings = DefaultEditorSettings(programFolder, installed);
    if (const auto store = TSettingsStore::OpenForReading(SettingsScope::User, key))
        ForEachValue(settings, ValueReader{*store});
    // The reader accepts any integer, so the range is checked afterwards; a stored 9 becomes 1,
    // not the nearest limit.
    if (settings.ExportScale < 1 || settings.ExportScale > kMaxPictureScale)
        settings.ExportScale = 1;
    return settings;
}

// One opening and one flush: each flush is a durable file write.
bool WriteEditorSettings(const std::string& key, const TEditorSettings& settings,
                         std::optional<std::string_view> placementText)
{
    auto store = TSettingsStore::OpenForWriting(SettingsScope::User, key);
    if (!store)
        return false;
    ForEachValue(settings, ValueWriter{*store});
    // Without a placement text the one already stored is left alone.
    if (placementText)
        store->WriteString(kFormBounds, *placementText);
    return store->Flush();
}

std::string ReadFormBounds(const std::string& key)
{
    const auto store = TSettingsStore::OpenForReading(SettingsScope::User, key);
    // A key that cannot be opened and a missing value both end as nullopt and give the built-in
    // text.
    const auto text = store ? store->ReadString(kFormBounds) : std::nullopt;
    return text.value_or(std::string(kDefaultPlacementText));
}

bool WriteFormBounds(const std::string& key, const std::string& placementText)
{
    auto store = TSettingsStore::OpenForWriting(SettingsScope::User, key);
    if (!store)
        return false;
    store->WriteString(kFormBounds, placementText);
    return store->Flush();
}

QString UserFormulaFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Formulas/");
}

void MakeUserFormulaFolderFor(const QString& folder)
{
    // The comparison is by exact text, final "/" included. mkpath creates missing parents too and
    // accepts a folder that already exists.
    if (folder == UserFormulaFolder())
        QDir().mkpath(folder);
}
