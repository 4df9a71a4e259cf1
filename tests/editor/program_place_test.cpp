// Where the editor looks for its own files: beside itself, or in its installation's data folder.
#include "support/program_place.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Checks which folder LocateProgramFiles picks, depending on what exists on disk around the
// program. Each test gets a fresh temporary prefix with a bin folder, which TearDown deletes
// again.
class ProgramPlace : public testing::Test {
protected:
    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "program-place-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so prefix_ can only be set afterwards.
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        prefix_ = name;
        fs::create_directories(prefix_ / "bin");
    }
    void TearDown() override { fs::remove_all(prefix_); }

    fs::path prefix_;
};

TEST_F(ProgramPlace, AnInstalledProgramUsesItsDataFolder)
{
    // Paths compare by their text, so the expected one is normalized first.
    const fs::path data = (prefix_ / "bin" / kInstalledDataFolder).lexically_normal();
    fs::create_directories(data);

    const TProgramPlace place = LocateProgramFiles(prefix_ / "bin");

    EXPECT_TRUE(place.Installed);
    EXPECT_EQ(place.Folder, data);
}

TEST_F(ProgramPlace, AProgramWithoutAnInstalledDataFolderUsesItsOwnFolder)
{
    // A LIB folder beside the program does not make it an installed one.
    fs::create_directories(prefix_ / "bin" / "LIB");

    const TProgramPlace place = LocateProgramFiles(prefix_ / "bin");

    EXPECT_FALSE(place.Installed);
    EXPECT_EQ(place.Folder, prefix_ / "bin");
}

}  // namespace
