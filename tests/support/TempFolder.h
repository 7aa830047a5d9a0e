#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

class TTempFolder {
public:
    // A new folder of a random name: creating it fails when the name is
    // taken, so no two tests (or processes) ever share one.
    TTempFolder()
    {
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto path = std::filesystem::temp_directory_path() / ("trisk-test-" + std::to_string(random() % 1000000000));
            if (std::filesystem::create_directory(path)) {
                FPath = path;
                return;
            }
        }
        throw std::runtime_error("Cannot create a temporary folder");
    }
    ~TTempFolder()
    {
        std::error_code ignored;
        // A test may have taken write access away; give it back first.
        std::filesystem::permissions(FPath, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        for (auto it = std::filesystem::recursive_directory_iterator(FPath, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(FPath, ignored);
    }
    TTempFolder(const TTempFolder &) = delete;
    TTempFolder &operator=(const TTempFolder &) = delete;

    const std::filesystem::path &Path() const { return FPath; }
    // The folder as the program stores paths: backslashes, ending in one.
    std::string Stored() const
    {
        std::string s = FPath.string() + "/";
        for (char &c : s)
            if (c == '/') c = '\\';
        return s;
    }

private:
    std::filesystem::path FPath;
};

inline std::string ReadAll(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path &file, const std::string &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}
