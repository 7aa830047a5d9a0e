#pragma once
// Sets (or, given nothing, unsets) an environment variable for one scope.

#include <cstdlib>
#include <optional>
#include <string>

class TScopedEnv {
public:
    TScopedEnv(const char *name, std::optional<std::string> value)
        : FName(name)
    {
        if (const char *old = std::getenv(name))
            FOld = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~TScopedEnv() { FOld ? ::setenv(FName.c_str(), FOld->c_str(), 1) : ::unsetenv(FName.c_str()); }
    TScopedEnv(const TScopedEnv &) = delete;
    TScopedEnv &operator=(const TScopedEnv &) = delete;

private:
    std::string FName;
    std::optional<std::string> FOld;
};
