#pragma once
// Takes write access to a folder away for one scope, also from a test that
// runs as root (root writes anywhere). The folder becomes read-only, and a
// root process meanwhile touches files as the ordinary user "nobody". Only
// the file-system identity of the calling thread changes, so the rest of the
// process is unaffected and the way back is always open.
//
// "nobody" must be able to reach the folder: every folder from root down to
// it is made passable for others.

#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

class TReadOnlyFolder {
public:
    TReadOnlyFolder(const std::filesystem::path &root, std::filesystem::path folder) : FFolder(std::move(folder))
    {
        namespace fs = std::filesystem;
        for (fs::path p = FFolder; !p.empty(); p = p.parent_path()) {
            fs::permissions(p, fs::perms::others_exec, fs::perm_options::add);
            if (p == root || p == p.parent_path())
                break;
        }
        fs::permissions(FFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (::geteuid() == 0) {
            FOldGid = ::setfsgid(Nobody);
            FOldUid = ::setfsuid(Nobody);
            FSwitched = true;
        }
    }
    ~TReadOnlyFolder()
    {
        if (FSwitched) {
            ::setfsuid(FOldUid);
            ::setfsgid(FOldGid);
        }
        std::error_code ignored;
        std::filesystem::permissions(FFolder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                     ignored);
    }
    TReadOnlyFolder(const TReadOnlyFolder &) = delete;
    TReadOnlyFolder &operator=(const TReadOnlyFolder &) = delete;

    // Whether the arrangement holds: a file cannot be created in the folder.
    bool Holds() const
    {
        const std::filesystem::path probe = FFolder / ".write-probe";
        const bool created = static_cast<bool>(std::ofstream(probe));
        if (created) {
            std::error_code ignored;
            std::filesystem::remove(probe, ignored);
        }
        return !created;
    }

private:
    static constexpr unsigned Nobody = 65534;
    std::filesystem::path FFolder;
    bool FSwitched = false;
    int FOldUid = 0;
    int FOldGid = 0;
};
