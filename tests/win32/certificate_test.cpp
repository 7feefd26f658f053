// The certificate picture as the Windows program carries it: compressed in
// lumarek.exe's resources and decoded with the Windows imaging component only
// for the page, and the page it is drawn on.
//
// Run with lumarek.exe in the working directory; its resources are read, not run.

#include "certificate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using lumarek::win32::DrawCertificate;
using lumarek::win32::TCertificatePicture;

// The program's file as a module of resources only.
class TProgramResources {
public:
    TProgramResources()
    {
        wchar_t folder[MAX_PATH] = {};
        GetCurrentDirectoryW(MAX_PATH, folder);
        const std::wstring path = std::wstring(folder) + L"\\lumarek.exe";
        module_ = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    }
    ~TProgramResources()
    {
        if (module_) FreeLibrary(module_);
    }
    TProgramResources(const TProgramResources&) = delete;
    TProgramResources& operator=(const TProgramResources&) = delete;
    HMODULE Get() const { return module_; }

private:
    HMODULE module_ = nullptr;
};

// The grey value of a pixel of the picture (32 bits a pixel, top row first); -1
// when its blue, green and red differ.
int Grey(const TCertificatePicture& picture, int x, int y)
{
    const auto* p = static_cast<const std::uint8_t*>(picture.Bits()) + (y * picture.Width() + x) * 4;
    return p[0] == p[1] && p[1] == p[2] ? p[0] : -1;
}

TEST(CertificatePicture, IsTheCompressedPictureInTheProgramDecodedForPaper)
{
    const TProgramResources program;
    ASSERT_NE(program.Get(), nullptr) << "lumarek.exe not found in the working directory";
    // Kept as PNG: the file's own signature, not a bitmap.
    HRSRC resource =
        FindResourceW(program.Get(), MAKEINTRESOURCEW(lumarek::win32::kCertificatePictureResource), RT_RCDATA);
    ASSERT_NE(resource, nullptr);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(program.Get(), resource)));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes) + 1, 3), "PNG");
    EXPECT_LT(SizeofResource(program.Get(), resource), 100'000u);

    const TCertificatePicture picture(program.Get());
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 1337);
    EXPECT_EQ(picture.Height(), 897);
    // At least 300 pixels per inch on A4: half of 210 mm across, a quarter of 297 mm down.
    EXPECT_GE(picture.Width() / (210 / 25.4 / 2), 300.0);
    EXPECT_GE(picture.Height() / (297 / 25.4 / 4), 300.0);

    // Pixels as drawn, the top row first: the mid-grey border, the white line
    // inside it, the field shading from #9F9F9F at the top to #C8C8C8 at the bottom
    // (180 at 450 of 897 rows, 198 at 860), the light band of drips at the top.
    const struct {
        int x, y, grey;
    } kPixels[] = {
        {0, 0, 0x80}, {1336, 896, 0x80}, {14, 14, 0xFF}, {200, 450, 180}, {200, 860, 198}, {1200, 47, 222},
    };
    for (const auto& p : kPixels) {
        EXPECT_EQ(Grey(picture, p.x, p.y), p.grey) << p.x << ", " << p.y;
    }
}

TEST(CertificatePicture, IsEmptyWhereAModuleHasNone)
{
    // This test program carries no pictures.
    const TCertificatePicture picture(GetModuleHandleW(nullptr));
    EXPECT_TRUE(picture.Empty());
}

// The page drawn on a bitmap as big as the device says its page is.
TEST(CertificatePicture, FillsTheTopLeftQuarterOfThePageTheRightWayUp)
{
    const TProgramResources program;
    ASSERT_NE(program.Get(), nullptr);
    const TCertificatePicture picture(program.Get());
    ASSERT_FALSE(picture.Empty());

    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
    ASSERT_GT(width, 400);
    ASSERT_GT(height, 400);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP page = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(page, nullptr);
    HGDIOBJ old = SelectObject(dc, page);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    // A green page, so that what the picture leaves alone shows.
    for (int i = 0; i < width * height; ++i) pixels[i] = 0x00FF00;

    DrawCertificate(dc, picture, "", "dobry", "wszystko", "Wszystko", L"1.02.2025");
    GdiFlush();
    const auto at = [&](int x, int y) { return pixels[y * width + x] & 0xFFFFFF; };
    const int right = width / 2, bottom = height / 4;
    // The border at the picture's corners, the page around it untouched.
    EXPECT_EQ(at(0, 0), 0x808080u);
    EXPECT_EQ(at(right - 1, bottom - 1), 0x808080u);
    EXPECT_EQ(at(right, 0), 0x00FF00u);
    EXPECT_EQ(at(0, bottom), 0x00FF00u);
    // Near the bottom right of the field, clear of the text: the light shade of the
    // bottom, not the drips of the top (222), which a picture upside down would show.
    const std::uint32_t field = at(right * 1200 / 1337, bottom * 850 / 897);
    EXPECT_EQ(field & 0xFF, (field >> 8) & 0xFF);
    EXPECT_NEAR(static_cast<int>(field & 0xFF), 198, 6);

    SelectObject(dc, old);
    DeleteObject(page);
    DeleteDC(dc);
}

} // namespace
