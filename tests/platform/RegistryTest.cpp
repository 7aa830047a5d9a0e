// The registry as the program reads it: on Windows the system's own (a
// scratch key of the test's under HKEY_CURRENT_USER, written here with the
// system's functions and removed afterwards); elsewhere there is none.
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#ifdef _WIN32
#include <windows.h>

#include <string>
#include <vector>
#endif

namespace {

// The key the accent colour is read from.
const std::string DwmKey = "Software\\Microsoft\\Windows\\DWM\\";

#ifdef _WIN32

// Gives each test a fresh key of its own, created before and deleted with everything under it
// after.
class SystemRegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Drops any store set elsewhere, so TRegistry reads the system registry itself.
        SetRegistryStore(nullptr);
        // KEY_ALL_ACCESS is needed for writing values; the call also opens the key if an earlier
        // run left it behind.
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, WideKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &FKey,
                                    nullptr),
                  ERROR_SUCCESS);
    }
    // The handle is closed before the tree goes.
    void TearDown() override
    {
        ::RegCloseKey(FKey);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, WideKey.c_str());
    }
    // ASSERT inside a void helper ends only the helper; the failure is still recorded for the
    // test.
    void Put(const wchar_t *name, DWORD type, const void *data, DWORD size)
    {
        ASSERT_EQ(::RegSetValueExW(FKey, name, 0, type, static_cast<const BYTE *>(data), size), ERROR_SUCCESS);
    }

    // The process id keeps concurrent runs from sharing a key. WideKey and Key spell the same
    // path, one for the wide Win32 calls and one for TRegistry.
    const std::wstring WideKey = L"Software\\FerrowSoftware\\TriskRegistryTest" + std::to_wstring(::GetCurrentProcessId());
    const std::string Key = "Software\\FerrowSoftware\\TriskRegistryTest" + std::to_string(::GetCurrentProcessId());
    HKEY FKey = nullptr;
};

// One expected outcome per value name: whether it exists, and what each typed read gives or that
// it raises.
struct TValueCase {
    const char *Name;
    bool Exists;
    std::optional<int32_t> Integer;    // nothing: reading it as an integer raises
    std::optional<std::string> String; // nothing: reading it as a string raises
};

TEST_F(SystemRegistryTest, ValuesReadAsTheirTypes)
{
    const DWORD accent = 0xFFD77800; // as the system keeps an accent colour: FF, blue, green, red
    Put(L"AccentColor", REG_DWORD, &accent, sizeof accent);
    const wchar_t text[] = L"Gr\u00FC\u00DFe \u263A"; // stored with its terminator
    Put(L"Text", REG_SZ, text, sizeof text);
    const wchar_t unterminated[] = {L'a', L'b'};
    // Stored without a terminator: the read must stop at the data's size and still give "ab".
    Put(L"Unterminated", REG_SZ, unterminated, sizeof unterminated);
    // REG_EXPAND_SZ is read as text with its variables left unexpanded.
    const wchar_t expandable[] = L"%USERPROFILE%\\x";
    Put(L"Expandable", REG_EXPAND_SZ, expandable, sizeof expandable);
    const BYTE blob[] = {1, 2, 3, 4};
    Put(L"Blob", REG_BINARY, blob, sizeof blob);

    TRegistry registry(TRegistryRoot::CurrentUser);
    ASSERT_TRUE(registry.OpenKeyReadOnly(Key + "\\"));
    // Text is expected as the UTF-8 bytes of the same characters stored as UTF-16.
    const TValueCase cases[] = {
        {"AccentColor", true, static_cast<int32_t>(accent), std::nullopt},
        {"Text", true, std::nullopt, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x98\xBA"},
        {"Unterminated", true, std::nullopt, "ab"},
        {"Expandable", true, std::nullopt, "%USERPROFILE%\\x"},
        {"Blob", true, std::nullopt, std::nullopt},
        {"Missing", false, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(registry.ValueExists(c.Name), c.Exists);
        if (c.Integer)
            EXPECT_EQ(registry.ReadInteger(c.Name), *c.Integer);
        else
            EXPECT_THROW(registry.ReadInteger(c.Name), ERegistryException);
        if (c.String)
            EXPECT_EQ(registry.ReadString(c.Name), *c.String);
        else
            EXPECT_THROW(registry.ReadString(c.Name), ERegistryException);
    }
}

TEST_F(SystemRegistryTest, KeysOpenWhereTheyExist)
{
    const std::pair<TRegistryRoot, std::string> present[] = {
        {TRegistryRoot::CurrentUser, Key},
        {TRegistryRoot::CurrentUser, Key + "\\"},
        {TRegistryRoot::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion"},
    };
    for (const auto &[root, key] : present)
        EXPECT_TRUE(TRegistry(root).OpenKeyReadOnly(key)) << key;
    TRegistry registry;
    // A failed open leaves nothing open, so a value that exists under Key still reads as absent.
    EXPECT_FALSE(registry.OpenKeyReadOnly(Key + "\\NoSuchKey"));
    EXPECT_FALSE(registry.ValueExists("AccentColor")) << "nothing is open";
}

#else

TEST(SystemRegistry, EveryKeyIsMissingWhereThereIsNoRegistry)
{
    // Without a registry, opening fails, so no value exists and reading one raises.
    SetRegistryStore(nullptr);
    TRegistry registry(TRegistryRoot::CurrentUser);
    EXPECT_FALSE(registry.OpenKeyReadOnly(DwmKey));
    EXPECT_FALSE(registry.ValueExists("AccentColor"));
    EXPECT_THROW(registry.ReadInteger("AccentColor"), ERegistryException);
}

#endif

// A value of a type the program does not read exists, but reads as neither.
TEST(MemoryRegistry, OtherTypesExistButDoNotRead)
{
    auto store = std::make_shared<TRegistryMemoryStore>();
    store->Set(TRegistryRoot::CurrentUser, DwmKey, "AccentColor", TRegistryOtherValue{3});
    // The previous store is kept so it can be put back at the end for later tests.
    const auto previous = SetRegistryStore(store);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(DwmKey));
    EXPECT_TRUE(registry.ValueExists("AccentColor"));
    EXPECT_THROW(registry.ReadInteger("AccentColor"), ERegistryException);
    EXPECT_THROW(registry.ReadString("AccentColor"), ERegistryException);
    SetRegistryStore(previous);
}

} // namespace
