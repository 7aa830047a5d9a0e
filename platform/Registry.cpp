/*
 * Reads registry values through one replaceable store. On Windows the system store opens the key
 * afresh for each query through a handle closed at scope end, and turns DWORD and string values
 * into the variant; elsewhere every key is missing. The memory store keeps values in a map keyed
 * by root, key and name, and counts its reads. A TRegistry holds the store that was current when
 * its key opened, so a later SetRegistryStore leaves an open key reading the old store.
 */
#include "platform/Registry.h"

#include "platform/WideText.h"

#include <algorithm>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace {

#ifdef _WIN32

// An open key, closed when it goes.
class TKeyHandle {
public:
    TKeyHandle(TRegistryRoot root, const std::string &key)
    {
        std::string path = key;
        while (!path.empty() && path.back() == '\\') // "Software\...\DWM\" names the same key
            path.pop_back();
        const HKEY base = root == TRegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        // On failure the handle is set back to null, so Get reports the key as missing and the
        // destructor closes nothing.
        if (::RegOpenKeyExW(base, WideFromUtf8(path).c_str(), 0, KEY_READ, &FKey) != ERROR_SUCCESS)
            FKey = nullptr;
    }
    ~TKeyHandle()
    {
        if (FKey)
            ::RegCloseKey(FKey);
    }
    TKeyHandle(const TKeyHandle &) = delete;
    TKeyHandle &operator=(const TKeyHandle &) = delete;

    HKEY Get() const { return FKey; }

private:
    HKEY FKey = nullptr;
};

// The registry of the running system.
class TSystemRegistryStore : public TRegistryStore {
public:
    bool KeyExists(TRegistryRoot root, const std::string &key) const override
    {
        return TKeyHandle(root, key).Get() != nullptr;
    }

    std::optional<TRegistryValue> Value(TRegistryRoot root, const std::string &key,
                                        const std::string &name) const override
    {
        const TKeyHandle handle(root, key);
        if (!handle.Get())
            return std::nullopt;
        const std::wstring wideName = WideFromUtf8(name);
        DWORD type = 0;
        DWORD size = 0;
        // The first call passes no buffer and asks only for the type and the byte size; the second
        // reads into a buffer of that size.
        if (::RegQueryValueExW(handle.Get(), wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        std::vector<BYTE> data(size + sizeof(wchar_t)); // room for a terminator the value may lack
        if (::RegQueryValueExW(handle.Get(), wideName.c_str(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
            return std::nullopt;
        switch (type) {
        case REG_DWORD:
            // A DWORD whose stored length is not exactly four bytes falls through and comes back
            // as TRegistryOtherValue.
            if (size == sizeof(DWORD)) {
                DWORD value = 0;
                std::copy_n(data.data(), sizeof value, reinterpret_cast<BYTE *>(&value));
                return static_cast<int32_t>(value);
            }
            break;
        case REG_SZ:
        case REG_EXPAND_SZ: {
            // The byte size is divided down to whole wide characters: 11 bytes give 5 characters,
            // and the odd byte is dropped.
            std::wstring text(size / sizeof(wchar_t), L'\0');
            std::copy_n(data.data(), text.size() * sizeof(wchar_t), reinterpret_cast<BYTE *>(text.data()));
            text.resize(wcsnlen(text.c_str(), text.size())); // up to the terminator, when stored with one
            return Utf8FromWide(text);
        }
        default:
            break;
        }
        // Every other type keeps only its raw type code, so both reads of it fail while
        // ValueExists still reports it.
        return TRegistryOtherValue{static_cast<uint32_t>(type)};
    }
};

#else

// Linux keeps no registry: every key is missing.
class TSystemRegistryStore : public TRegistryStore {
public:
    bool KeyExists(TRegistryRoot, const std::string &) const override { return false; }
    std::optional<TRegistryValue> Value(TRegistryRoot, const std::string &, const std::string &) const override
    {
        return std::nullopt;
    }
};

#endif

std::shared_ptr<const TRegistryStore> &CurrentStore()
{
    // Made on first use; SetRegistryStore swaps the pointer held here.
    static std::shared_ptr<const TRegistryStore> store = std::make_shared<TSystemRegistryStore>();
    return store;
}

} // namespace

void TRegistryMemoryStore::Set(TRegistryRoot root, const std::string &key, const std::string &name,
                               TRegistryValue value)
{
    // Setting the same root, key and name again replaces the value.
    FValues.insert_or_assign(std::make_tuple(root, key, name), std::move(value));
}

// A key exists only once some value is set under it; the match is on the exact string, with no
// trailing backslash stripped.
bool TRegistryMemoryStore::KeyExists(TRegistryRoot root, const std::string &key) const
{
    for (const auto &entry : FValues) {
        if (std::get<0>(entry.first) == root && std::get<1>(entry.first) == key)
            return true;
    }
    return false;
}

std::optional<TRegistryValue> TRegistryMemoryStore::Value(TRegistryRoot root, const std::string &key,
                                                          const std::string &name) const
{
    // Every query is counted, found or not.
    ++FReads;
    auto found = FValues.find(std::make_tuple(root, key, name));
    if (found == FValues.end())
        return std::nullopt;
    return found->second;
}

std::shared_ptr<const TRegistryStore> SetRegistryStore(std::shared_ptr<const TRegistryStore> store)
{
    if (!store)
        store = std::make_shared<TSystemRegistryStore>();
    // The caller gets the previous store back, so it can restore it later.
    return std::exchange(CurrentStore(), std::move(store));
}

bool TRegistry::OpenKeyReadOnly(const std::string &key)
{
    // Closed first, so a failed open leaves no key open.
    CloseKey();
    auto store = CurrentStore();
    if (!store->KeyExists(FRoot, key))
        return false;
    FStore = std::move(store);
    FKey = key;
    return true;
}

void TRegistry::CloseKey()
{
    FStore.reset();
    FKey.clear();
}

std::optional<TRegistryValue> TRegistry::Lookup(const std::string &name) const
{
    // With no key open every lookup finds nothing, so both reads throw.
    if (!FStore)
        return std::nullopt;
    return FStore->Value(FRoot, FKey, name);
}

bool TRegistry::ValueExists(const std::string &name) const
{
    return Lookup(name).has_value();
}

int32_t TRegistry::ReadInteger(const std::string &name) const
{
    auto value = Lookup(name);
    // A missing value and a value of another type raise the same exception.
    if (!value || !std::holds_alternative<int32_t>(*value))
        throw ERegistryException("Invalid data type for '" + name + "'");
    return std::get<int32_t>(*value);
}

std::string TRegistry::ReadString(const std::string &name) const
{
    auto value = Lookup(name);
    if (!value || !std::holds_alternative<std::string>(*value))
        throw ERegistryException("Invalid data type for '" + name + "'");
    return std::get<std::string>(*value);
}
