#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The editor's preferences, kept in the user's settings under the editor's key. Folders use
// "/" and end in it.
struct TEditorSettings {
    int32_t SheetWidth = 300;
    int32_t SheetHeight = 300;
    bool SheetAutosize = true;  // the sheet follows its scrolling area
    bool GridVisible = true;
    bool SnapToGrid = false;
    int32_t GridX = 10;
    int32_t GridY = 10;
    int32_t GridMode = 0;  // 0 dots, 1 lines
    // The sheet shown as its exact pixels magnified, or drawn smoothly at the screen's
    // resolution; until chosen, exact pixels on screens of one pixel a pixel.
    std::optional<bool> ExactPixels;
    bool AutoExport = false;
    int32_t ExportMode = -1;  // 0 black-and-white, 1 colour, -1 automatic
    // The picture size the export dialog offers, chosen there last; copied pictures have it too.
    // A stored scale outside 1 to 4 reads as 1.
    int32_t ExportScale = 1;
    bool ExportTransparent = false;
    // The format exported last, its extension without the dot ("png"); empty before the first.
    std::string ExportType;
    QString PathFormula;
    QString PathLibrary;
    QString PathExport;
    bool UseDefPath = true;  // the file dialogs start in the folders above
    // The folder of the file opened, saved or exported last: where a file dialog starts when its
    // own folder is missing.
    QString LastFolder;
    bool ConfirmDel = true;
    bool ConfirmOwrFrm = true;
    bool ConfirmOwrBmp = true;
    // The sign library editor the item properties offer, a command line; empty for none.
    std::string SignEditor;
    // Formulas typed in TeX: their size in points, display style or text style, TeX's own fonts
    // or Times, and the lines confirmed last (UTF-8, the newest first, at most kTexHistoryLength).
    int32_t TexPointSize = 12;
    bool TexDisplay = true;
    bool TexFonts = false;
    std::vector<std::string> TexHistory;
    // The formula files opened or saved last, absolute paths in UTF-8, the newest first, at most
    // kRecentFileCount.
    std::vector<std::string> RecentFiles;
    // Seconds between the recovery copies of a modified formula; 0 writes none.
    int32_t RecoveryInterval = 60;

    friend bool operator==(const TEditorSettings&, const TEditorSettings&) = default;
};

constexpr size_t kTexHistoryLength = 20;
constexpr size_t kRecentFileCount = 10;

// Puts line first in the history, once, and lets the oldest lines go past kTexHistoryLength.
void RememberTexLine(std::vector<std::string>& history, const std::string& line);
// Puts file first in the list, once, and lets the oldest files go past kRecentFileCount.
void RememberRecentFile(std::vector<std::string>& files, const std::string& file);

// The defaults, with the folders "FORMULA/" and "LIB/" in programFolder (which ends in "/");
// exports go to the formula folder. An installed editor may not write to its own folder, so
// its formulas and exports go to UserFormulaFolder() instead.
TEditorSettings DefaultEditorSettings(const QString& programFolder, bool installed = false);

// The defaults, overridden by every value the user key holds with its type. A stored folder
// counts up to and including its last "/" or "\", the latter read as "/".
TEditorSettings ReadEditorSettings(const std::string& key, const QString& programFolder, bool installed = false);

// "Formulas/" in the user's documents folder, ending in "/".
QString UserFormulaFolder();

// Creates UserFormulaFolder() when folder is it and it is missing: made for the dialog that saves
// or exports the first file there, not at every start. One that cannot be made leaves the file
// dialogs starting in the documents folder.
void MakeUserFormulaFolderFor(const QString& folder);

// Creates the key when missing and writes every value, then the window placement text when
// given, under one opening of the key; false when it cannot be created or written.
bool WriteEditorSettings(const std::string& key, const TEditorSettings& settings,
                         std::optional<std::string_view> placementText = std::nullopt);

// The window placement text stored under the key, or the built-in kDefaultPlacementText.
std::string ReadFormBounds(const std::string& key);
bool WriteFormBounds(const std::string& key, const std::string& placementText);
