// The files a key press or a close request touches: saving and loading the
// game, refusing a huge game.dat, and writing the eight settings at close.
#include "app/SettingsTransfer.h"
#include "game/SaveGame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A data folder of its own under the temporary folder, removed at the end.
struct TBenchFolder {
    std::filesystem::path Path;
    TBenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "trisk-bench-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
        ::setenv("XDG_DATA_HOME", Path.c_str(), 1);
    }
    ~TBenchFolder() { std::filesystem::remove_all(Path); }
};

const TSavedGame Position{{1, 0, 2, 0, 1, 0, 0, 0, 0}, 2};

void BM_SaveGame(benchmark::State &state)
{
    const TBenchFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveGameToDataFolder(Position));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State &state)
{
    const TBenchFolder folder;
    SaveGameToDataFolder(Position);
    TSavedGame game;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGameFromDataFolder(game));
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

// A 1 GB game.dat (sparse, so it costs no disk) is refused after reading
// at most the bound, not the whole file.
void BM_LoadHugeGameFile(benchmark::State &state)
{
    const TBenchFolder folder;
    const std::string dataFolder = GameDataFolder();
    const std::filesystem::path file = folder.Path / "FerrowSoftware" / "Trisk" / "game.dat";
    std::ofstream(file) << "0\r\n";
    std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGameFile(dataFolder));
}
BENCHMARK(BM_LoadHugeGameFile)->Unit(benchmark::kMicrosecond);

// The settings of a window that has been shown: the eight options and the
// window's four bounds.
TSettings ClosedWindowSettings()
{
    TSettings settings;
    settings.WindowBounds = TWindowBounds{200, 150, 800, 600};
    return settings;
}

// What a close request costs: twelve values, each written to the file at once.
void BM_WriteSettings(benchmark::State &state)
{
    const TBenchFolder folder;
    TSettings settings = ClosedWindowSettings();
    for (auto _ : state)
        TransferSettings(false, settings, nullptr);
}
BENCHMARK(BM_WriteSettings)->Unit(benchmark::kMicrosecond);

void BM_ReadSettings(benchmark::State &state)
{
    const TBenchFolder folder;
    TSettings settings = ClosedWindowSettings();
    TransferSettings(false, settings, nullptr);
    for (auto _ : state)
        TransferSettings(true, settings, nullptr);
}
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMicrosecond);

} // namespace
