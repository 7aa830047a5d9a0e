#pragma once
// Read-only access to the system registry, the way the program uses it: open a
// key, ask whether a value is there, read it as an integer or a string.
//
// On Windows the system store reads the real registry (through its wide-
// character functions, strings as UTF-8). There is no registry on Linux:
// there every key opens as missing, so each caller falls back to its default.
// All access goes through one replaceable store, so tests can put values in
// place (and count the reads) to see how callers handle present, missing and
// mistyped values. Standard library only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>

enum class TRegistryRoot { CurrentUser, LocalMachine };

// A value of a type the program never reads (binary data, a 64-bit number, a
// list of strings): it exists, but reading it as an integer or a string fails.
struct TRegistryOtherValue {
    uint32_t Type = 0; // the registry's type code
    friend bool operator==(const TRegistryOtherValue &, const TRegistryOtherValue &) = default;
};

// A value as the registry keeps it: a 32-bit integer (DWORD), a string, or
// something else.
using TRegistryValue = std::variant<int32_t, std::string, TRegistryOtherValue>;

class TRegistryStore {
public:
    virtual ~TRegistryStore() = default;
    virtual bool KeyExists(TRegistryRoot root, const std::string &key) const = 0;
    // Nothing when the key or the value is missing.
    virtual std::optional<TRegistryValue> Value(TRegistryRoot root, const std::string &key,
                                                const std::string &name) const = 0;
};

// A store held in memory; it counts the values asked for.
class TRegistryMemoryStore : public TRegistryStore {
public:
    void Set(TRegistryRoot root, const std::string &key, const std::string &name, TRegistryValue value);

    bool KeyExists(TRegistryRoot root, const std::string &key) const override;
    std::optional<TRegistryValue> Value(TRegistryRoot root, const std::string &key,
                                        const std::string &name) const override;

    int Reads() const { return FReads; }

private:
    std::map<std::tuple<TRegistryRoot, std::string, std::string>, TRegistryValue> FValues;
    mutable int FReads = 0;
};

// Replaces the store every TRegistry reads and returns the previous one;
// nullptr puts the system's own store back.
std::shared_ptr<const TRegistryStore> SetRegistryStore(std::shared_ptr<const TRegistryStore> store);

// Raised when a value is missing or read as the wrong type.
class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TRegistry {
public:
    explicit TRegistry(TRegistryRoot root = TRegistryRoot::CurrentUser) : FRoot(root) {}

    // Opens the key for reading; false when it is missing. The key is a path
    // below the root with backslashes; a trailing backslash is allowed.
    bool OpenKeyReadOnly(const std::string &key);
    void CloseKey();

    bool ValueExists(const std::string &name) const;
    int32_t ReadInteger(const std::string &name) const;
    std::string ReadString(const std::string &name) const;

private:
    std::optional<TRegistryValue> Lookup(const std::string &name) const;

    TRegistryRoot FRoot;
    std::shared_ptr<const TRegistryStore> FStore; // held while the key is open
    std::string FKey;
};
