/*
 * Checks GfxVault, which loads graphics modules by file number from the paths that
 * core::FileController gives, caches them, and on each Tick counts down and unloads files that
 * were not asked for again, unless the StaticSprites, StaticObjects or StaticTiles settings keep
 * them. Each test runs in its own temp working folder holding the settings file and 26 modules,
 * each of which holds a single pixel equal to its file number, so MarkerOf tells which file a
 * handle came from. A handle stays usable after its file is unloaded, and a per-file override path
 * can stand in for the default file.
 */
#include "graphics/gfx_vault.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config.h"
#include "core/file_controller.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace graphics {
namespace {

// Writes a module whose bitmap 1 is one pixel of the colour marker, so a test
// can tell which file a module came from.
void WriteModule(const std::filesystem::path& path, platform::Pixel marker) {
  platform::Surface pixel(1, 1);
  pixel.SetPixel(0, 0, marker);
  modulekit::ResourceModuleWriter writer;
  writer.AddBitmap(1, modulekit::EncodeDib(pixel, {24}));
  // The parent folders are made first, so the writer can write below a folder that does not exist
  // yet.
  std::filesystem::create_directories(path.parent_path());
  // An ASSERT in a void helper returns only from the helper; the test itself goes on.
  ASSERT_TRUE(writer.Write(path));
}

platform::Pixel MarkerOf(const ModuleHandle& module) {
  // 0 stands for no module or no bitmap 1. No marker written by the fixture is 0.
  if (!module) return 0;
  const std::optional<platform::Surface> bitmap = module->LoadBitmap(1);
  return bitmap ? bitmap->GetPixel(0, 0) : 0;
}

// A working folder with the given settings and graphics files 1 to 26 (the
// marker of file n is n).
class GfxVaultTest : public ::testing::Test {
 protected:
  // Order matters: cwd_ moves into the temp folder before anything is read, the settings and
  // modules are written before Config and the vault are built, and the unique_ptrs allow building
  // both after that.
  explicit GfxVaultTest(const std::string& settings = "") : cwd_(folder_.Path()) {
    folder_.Write("config/setup.ini", settings);
    for (int n = 1; n <= 26; ++n) WriteModule(files_.GraphicsFilePath(n), n);
    config_ = std::make_unique<core::Config>(core::Config::Mode::Client, folder_.Path());
    vault_ = std::make_unique<GfxVault>(*config_, files_);
  }

  // Whether file stays loaded through many render cycles after one request.
  bool IsKept(int file) {
    // One request, then 20 cycles, far more than the six in which an unkept file is unloaded.
    vault_->GetModule(file);
    for (int i = 0; i < 20; ++i) vault_->Tick();
    return vault_->LoadedModule(file) != nullptr;
  }

  test_support::TempFolder folder_;
  test_support::WorkingDirectory cwd_;
  platform::SeededRandom random_{1};
  // Declared after random_, which it is built from.
  core::FileController files_{random_};
  std::unique_ptr<core::Config> config_;
  std::unique_ptr<GfxVault> vault_;
};

class GfxVaultUnkeptTest : public GfxVaultTest {
 protected:
  // All three switches off, so every file is subject to the countdown.
  GfxVaultUnkeptTest() : GfxVaultTest("StaticSprites=off\nStaticObjects=off\nStaticTiles=off\n") {}
};

TEST_F(GfxVaultTest, LoadsOnDemandFromTheLocatorsPath) {
  EXPECT_EQ(vault_->LoadedModule(21), nullptr);
  const ModuleHandle module = vault_->GetModule(21);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(MarkerOf(module), 21u);
  EXPECT_EQ(vault_->LoadedModule(21), module);
  // A loaded file is not read again: the same module, even with the file gone.
  std::filesystem::remove(files_.GraphicsFilePath(21));
  EXPECT_EQ(vault_->GetModule(21), module);
}

// Still loaded after 5 ticks; the 6th unloads it.
TEST_F(GfxVaultUnkeptTest, AnUnaskedFileIsUnloadedInTheSixthCycle) {
  vault_->GetModule(3);
  for (int i = 0; i < 5; ++i) vault_->Tick();
  EXPECT_NE(vault_->LoadedModule(3), nullptr);
  vault_->Tick();
  EXPECT_EQ(vault_->LoadedModule(3), nullptr);
}

// Traced: 1 tick leaves 5, the request makes that 7 and it is held to 6; 0 ticks leave 6, held at
// 6; 3 leave 3, raised to 5; 5 leave 1, raised to 3.
TEST_F(GfxVaultUnkeptTest, ARequestPutsTheUnloadOffByTwoCyclesUpToSix) {
  const struct {
    int ticksBeforeRequest;  // the countdown is then 6 minus this
    int cyclesLeft;          // cycles until the unload after the request
  } cases[] = {{1, 6}, {0, 6}, {3, 5}, {5, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticksBeforeRequest);
    // Resets between cases, so each starts from a fresh load with the countdown at 6.
    vault_->UnloadAll();
    vault_->GetModule(5);
    for (int i = 0; i < c.ticksBeforeRequest; ++i) vault_->Tick();
    ASSERT_NE(vault_->GetModule(5), nullptr);
    // The countdown less one cycle leaves the file loaded; the one tick after that unloads it.
    for (int i = 0; i < c.cyclesLeft - 1; ++i) vault_->Tick();
    EXPECT_NE(vault_->LoadedModule(5), nullptr);
    vault_->Tick();
    EXPECT_EQ(vault_->LoadedModule(5), nullptr);
  }
}

TEST_F(GfxVaultTest, TheSettingsKeepTheirFiles) {
  // By default all three switches are on.
  for (int file = 1; file <= 26; ++file) {
    // The files kept when all three switches are on.
    const bool kept = file == 3 || file == 4 || file == 6 || file == 7 || (file >= 9 && file <= 20);
    EXPECT_EQ(IsKept(file), kept) << file;
  }
}

TEST_F(GfxVaultUnkeptTest, WithTheSwitchesOffNoFileIsKept) {
  for (int file = 1; file <= 26; ++file) EXPECT_FALSE(IsKept(file)) << file;
}

class GfxVaultTilesOnlyTest : public GfxVaultTest {
 protected:
  GfxVaultTilesOnlyTest()
      : GfxVaultTest("StaticSprites=off\nStaticObjects=off\nStaticTiles=on\n") {}
};

TEST_F(GfxVaultTilesOnlyTest, EachSwitchKeepsOnlyItsOwnFiles) {
  // With only StaticTiles on, files 3 and 7 alone stay.
  for (int file = 1; file <= 26; ++file) EXPECT_EQ(IsKept(file), file == 3 || file == 7) << file;
}

// UnloadAll drops even kept files, but keeping is a property of the file, so 3 stays once it is
// loaded again.
TEST_F(GfxVaultTest, UnloadAllAlsoUnloadsKeptFilesWhichStayKept) {
  vault_->GetModule(3);
  vault_->GetModule(21);
  vault_->UnloadAll();
  EXPECT_EQ(vault_->LoadedModule(3), nullptr);
  EXPECT_EQ(vault_->LoadedModule(21), nullptr);
  // IsKept requests file 3 anew before the 20 cycles.
  EXPECT_TRUE(IsKept(3));
}

TEST_F(GfxVaultTest, AHandleOutlivesTheUnloadOfItsFile) {
  const ModuleHandle picture = vault_->GetModule(26);
  vault_->Unload(26);  // the visual-document reader unloads file 26 at once
  EXPECT_EQ(vault_->LoadedModule(26), nullptr);
  // The handle still reads its pixel after its file was unloaded.
  EXPECT_EQ(MarkerOf(picture), 26u);
}

// A failed load is not remembered: each request tries the file again, so it loads once the file
// appears.
TEST_F(GfxVaultTest, AMissingFileIsTriedOnEveryRequest) {
  std::filesystem::remove(files_.GraphicsFilePath(8));
  EXPECT_EQ(vault_->GetModule(8), nullptr);
  EXPECT_EQ(vault_->GetModule(8), nullptr);
  WriteModule(files_.GraphicsFilePath(8), 0x888888);
  EXPECT_EQ(MarkerOf(vault_->GetModule(8)), 0x888888u);
}

TEST_F(GfxVaultTest, FileNamesMatchWhateverTheirCase) {
  const std::filesystem::path path = files_.GraphicsFilePath(22);
  // Renamed to an upper-case name; the vault still finds it.
  std::filesystem::rename(path, path.parent_path() / "GFX022.QGF");
  EXPECT_EQ(MarkerOf(vault_->GetModule(22)), 22u);
}

TEST_F(GfxVaultTest, AnOverridePathLongerThanFourCharactersReplacesTheFile) {
  WriteModule(folder_.Path() / "gfx/themes/wood001.qgf", 0xABCDEF);
  const struct {
    std::string path;
    platform::Pixel marker;
  } cases[] = {
      {"gfx/themes/wood001.qgf", 0xABCDEF},
      {"", 1},
      {"a.qg", 1},  // four characters: not an override
      {"gfx/themes/missing.qgf", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    vault_->SetPath(1, c.path);
    // Unloaded so the next request reads from the newly set path.
    vault_->Unload(1);
    EXPECT_EQ(MarkerOf(vault_->GetModule(1)), c.marker);
  }
  // File 1's overrides leave the path of file 2 at the locator's.
  EXPECT_EQ(vault_->ModulePath(2), files_.GraphicsFilePath(2));
}

TEST_F(GfxVaultTest, FileNumbersOutsideTheSlotsLoadNothing) {
  // SetPath and Unload are called on these numbers too, and no module loads or stays loaded for
  // them.
  for (int file : {-1, 28, 1000}) {
    vault_->SetPath(file, "gfx/gfx001.qgf");
    EXPECT_EQ(vault_->GetModule(file), nullptr) << file;
    EXPECT_EQ(vault_->LoadedModule(file), nullptr) << file;
    vault_->Unload(file);
  }
}

}  // namespace
}  // namespace graphics
