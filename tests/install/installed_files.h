/*
 * Lists the files an installation should hold and gives the install tests their temporary folders
 * and calls of system tools. The list is relative to the prefix, so one test can compare it with a
 * plain prefix and another can put "./usr/" before it. The folders belong to the caller, who
 * removes them. Paths and names come from macros that the build has to define as string literals.
 */
#pragma once

#include "common/child_process.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// InstalledFiles() expects two pictures for each size, and the installation test measures them.
constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Every file an installation holds, relative to its prefix.
inline std::vector<std::string> InstalledFiles()
{
    const std::string bin = INSTALL_BINDIR "/";
    const std::string share = INSTALL_DATADIR "/";
    const std::string own = share + PROGRAM_FOLDER "/";
    std::vector<std::string> files = {
        bin + "formula-editor",
        bin + "formulatool",
        own + "LIB/Alap.Tlb",
        own + "formula-editor.html",
        own + "formula-editor.en.html",
        own + "formula-editor.css",
        own + "Tovira2_E.lng",
        share + "applications/" APPLICATION_ID ".desktop",
        share + "metainfo/" APPLICATION_ID ".metainfo.xml",
        share + "mime/packages/nimbrosa-formula.xml",
        share + "thumbnailers/formula-editor.thumbnailer",
        share + "bash-completion/completions/formulatool",
        share + "icons/hicolor/scalable/apps/formula-editor.svg",
        share + "icons/hicolor/scalable/mimetypes/application-x-nimbrosa-formula.svg",
        INSTALL_MANDIR "/man1/formula-editor.1.gz",
        INSTALL_MANDIR "/man1/formulatool.1.gz",
        share + "doc/" PROGRAM_FOLDER "/examples/summa.frm",
        share + "doc/" PROGRAM_FOLDER "/copyright",
        share + "doc/" PROGRAM_FOLDER "/changelog.gz",
    };
    // For 16 this adds both pictures under icons/hicolor/16x16.
    for (const int size : kIconSizes) {
        const std::string folder = share + "icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
        files.push_back(folder + "/apps/formula-editor.png");
        files.push_back(folder + "/mimetypes/application-x-nimbrosa-formula.png");
    }
    return files;
}

inline std::filesystem::path MakeTempFolder(const char* name)
{
    // mkdtemp writes the folder's final name over the six X's, so the string must be writable and
    // is the result afterwards. On failure the path is empty, which callers can test.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// CMake stores a value ending in NOTFOUND when a search fails.
inline bool ToolMissing(const std::string& tool) { return tool.empty() || tool.ends_with("NOTFOUND"); }

// Runs one of the system's tools, failing the test with a hint when the tool is missing.
inline ProcessRun RunTool(const std::string& tool, const std::vector<std::string>& args)
{
    if (ToolMissing(tool)) {
        ADD_FAILURE() << "a tool is missing: scripts/install-packages.sh installs it";
        // The failure does not stop the test, so the caller goes on with an empty result.
        return {};
    }
    return RunProgram(tool, args);
}
