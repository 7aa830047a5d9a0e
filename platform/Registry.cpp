#include "platform/Registry.h"

#include <utility>

namespace {

// Linux keeps no registry: every key is missing.
class TSystemRegistryStore : public TRegistryStore {
public:
    bool KeyExists(TRegistryRoot, const std::string &) const override { return false; }
    std::optional<TRegistryValue> Value(TRegistryRoot, const std::string &, const std::string &) const override
    {
        return std::nullopt;
    }
};

std::shared_ptr<const TRegistryStore> &CurrentStore()
{
    static std::shared_ptr<const TRegistryStore> store = std::make_shared<TSystemRegistryStore>();
    return store;
}

} // namespace

void TRegistryMemoryStore::Set(TRegistryRoot root, const std::string &key, const std::string &name,
                               TRegistryValue value)
{
    FValues.insert_or_assign(std::make_tuple(root, key, name), std::move(value));
}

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
    return std::exchange(CurrentStore(), std::move(store));
}

bool TRegistry::OpenKeyReadOnly(const std::string &key)
{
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
