// The resources of pca-test.exe as Explorer, a shortcut and Windows read them:
// the icon in every size, the version, the manifest.
#include "Pixels.h"

#include "win32/Utf16.h"
#include "win32/resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks what is embedded in the built executable without running it. SetUp maps the file for its
// resources and TearDown releases it, so each test has its own module handle. The icon directory
// and the manifest are read as raw bytes through Resource, while the drawing test has Windows
// decode the icon from the same module. The version test works from the path instead, through the
// version API.
class Executable : public testing::Test {
protected:
    void SetUp() override {
        // Loaded as data, the program is neither started nor are its imports resolved, yet the
        // handle still works for finding resources and loading images.
        module = LoadLibraryExW(Path, nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << GetLastError();
    }
    void TearDown() override { FreeLibrary(module); }

    std::string Resource(LPCWSTR type, int id) const {
        // A missing resource gives an empty string, which fails the callers' checks. A found one
        // is copied, so the result doesn't depend on the module staying loaded.
        const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
        if (!found)
            return {};
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
        return std::string(data, SizeofResource(module, found));
    }

    static constexpr const wchar_t* Path = PCA_TEST_EXE;
    HMODULE module = nullptr;
};

// The icon group's directory: a header of three words, then an entry of 14
// bytes per image whose first byte is the width, 0 for 256.
TEST_F(Executable, IconHasEverySizeFrom16To256) {
    const std::string group = Resource(RT_GROUP_ICON, ToolIconId);
    ASSERT_GE(group.size(), 6u);
    // The third word, low byte first: bytes 7 and 0 give 7. Without the casts, a byte above 127
    // could turn negative where char is signed.
    const int count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5])
                                                                 << 8;
    // Seven images need exactly 104 bytes. This also keeps the width reads in the loop inside the
    // string.
    ASSERT_EQ(group.size(), 6u + 14u * count);
    std::set<int> widths;
    for (int i = 0; i < count; ++i) {
        const int width = static_cast<unsigned char>(group[6 + 14 * i]);
        widths.insert(width == 0 ? 256 : width);
    }
    EXPECT_EQ(widths, (std::set<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST_F(Executable, IconIsTheToolsDrawing) {
    for (int size : {32, 64, 256}) {
        // Loaded without LR_SHARED, so the test owns the icon and must destroy it.
        const auto icon = static_cast<HICON>(
            LoadImageW(module, MAKEINTRESOURCEW(ToolIconId), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        SCOPED_TRACE(size);
        ExpectToolsDrawing(SampleIcon(icon, size));
        DestroyIcon(icon);
    }
}

TEST_F(Executable, VersionIsTheProjects) {
    const DWORD size = GetFileVersionInfoSizeW(Path, nullptr);
    ASSERT_GT(size, 0u);
    std::string data(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoW(Path, 0, size, data.data()));
    auto text = [&](const wchar_t* name) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        // The value found points into data, so it is copied out as UTF-8. A name absent from this
        // language block gives an empty string.
        if (!VerQueryValueW(data.data(), path.c_str(), &value, &length) || length == 0)
            return std::string();
        return ToUtf8(static_cast<const wchar_t*>(value));
    };
    EXPECT_EQ(text(L"ProductName"), "PCA Test");
    EXPECT_EQ(text(L"FileDescription"), "PCA Test");
    EXPECT_EQ(text(L"ProductVersion"), PCA_VERSION);
    EXPECT_EQ(text(L"OriginalFilename"), "pca-test.exe");
    EXPECT_NE(text(L"LegalCopyright").find("PCA Test authors"), std::string::npos);
    void* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", &fixed, &length));
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    // Each half packs two numbers: 0x00010002 and 0x00030000 give "1.2.3". The fourth number is
    // not compared.
    const std::string version = std::to_string(HIWORD(info->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(info->dwFileVersionLS));
    EXPECT_EQ(version, PCA_VERSION);
    EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_APP));
}

// Wine applies neither request, so they are read here as Windows reads them.
TEST_F(Executable, ManifestAsksForVisualStylesPerMonitorDpiAndNoElevation) {
    const std::string manifest = Resource(RT_MANIFEST, 1);
    // These are exact text matches, so reordering attributes or changing the spacing in the
    // manifest fails them.
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos)
        << manifest;
    // Windows 10 1703 and later per monitor with the non-client area scaled
    // too, 1607 per monitor: both take the first mode they know.
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor<"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(">true/pm<"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos)
        << manifest;
}

} // namespace
