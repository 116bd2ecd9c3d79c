// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The program file's resources as Windows reads them: the version block, its entries in their
// order, and the icon MAINICON.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const char* utf8)
{
    std::wstring out(std::strlen(utf8) + 1, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), static_cast<int>(out.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
    return out;
}

std::wstring ProgramPath()
{
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self);
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + Wide(KRUSORA_PROGRAM_FROM_TEST);
}

// One node of a version resource: key, value (text or bytes) and children, each 32-bit aligned.
struct Node {
    std::wstring key;
    std::vector<std::uint8_t> value;
    bool text = false;
    std::vector<Node> children;

    std::wstring Text() const
    {
        std::wstring s(reinterpret_cast<const wchar_t*>(value.data()), value.size() / sizeof(wchar_t));
        while (!s.empty() && s.back() == L'\0')
            s.pop_back();
        return s;
    }
    const Node* Child(const std::wstring& name) const
    {
        for (const Node& c : children)
            if (c.key == name)
                return &c;
        return nullptr;
    }
};

std::size_t Align(std::size_t p) { return (p + 3) & ~std::size_t{3}; }

Node Parse(const std::uint8_t* data, std::size_t p)
{
    auto word = [&](std::size_t at) {
        std::uint16_t w;
        std::memcpy(&w, data + at, 2);
        return w;
    };
    Node n;
    const std::size_t end = p + word(p);
    const std::size_t valueLength = word(p + 2);
    n.text = word(p + 4) == 1;
    std::size_t q = p + 6;
    for (; word(q) != 0; q += 2)
        n.key.push_back(static_cast<wchar_t>(word(q)));
    q = Align(q + 2);
    const std::size_t bytes = n.text ? valueLength * 2 : valueLength;
    n.value.assign(data + q, data + q + bytes);
    for (q = Align(q + bytes); q < end; q = Align(q + word(q)))
        n.children.push_back(Parse(data, q));
    return n;
}

TEST(Resources, TheVersionBlockIsSwedishCodePage1252WithItsEntriesInOrder)
{
    const std::wstring program = ProgramPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    ASSERT_GT(size, 0U) << "no version block in the program file";
    std::vector<std::uint8_t> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000U);   // 1.0
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000U);   // .0.0
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000U);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000U);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3FU);
    EXPECT_EQ(fixed->dwFileFlags, 0U);
    EXPECT_EQ(fixed->dwFileOS, 4U);
    EXPECT_EQ(fixed->dwFileType, 1U);

    const Node root = Parse(block.data(), 0);
    EXPECT_EQ(root.key, L"VS_VERSION_INFO");
    const Node* strings = root.Child(L"StringFileInfo");
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1U);
    const Node& table = strings->children[0];
    EXPECT_EQ(table.key, L"041D04E4");
    const std::pair<const wchar_t*, std::wstring> expected[] = {
        {L"CompanyName", Wide(KRUSORA_COMPANY)},
        {L"FileDescription", L"Krusora"},
        {L"FileVersion", Wide(KRUSORA_VERSION)},
        {L"InternalName", L"krusora"},
        {L"LegalCopyright", Wide(KRUSORA_COPYRIGHT)},
        {L"LegalTrademarks", L""},
        {L"OriginalFilename", L"krusora.exe"},
        {L"ProductName", L"Krusora"},
        {L"ProductVersion", Wide(KRUSORA_VERSION)},
        {L"Comments", L""},
        {L"Webbplats", L"https://" + Wide(KRUSORA_WEB_ADDRESS)},
    };
    ASSERT_EQ(table.children.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(table.children[k].key, expected[k].first) << k;
        EXPECT_EQ(table.children[k].Text(), expected[k].second) << k;
    }
    EXPECT_EQ(Wide(KRUSORA_VERSION), L"1.0.0.0");
    EXPECT_NE(Wide(KRUSORA_COPYRIGHT).find(L"\u00A9"), std::wstring::npos) << "the copyright sign, not its UTF-8 bytes";

    const Node* vars = root.Child(L"VarFileInfo");
    ASSERT_NE(vars, nullptr);
    const Node* translation = vars->Child(L"Translation");
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ(translation->value, (std::vector<std::uint8_t>{0x1D, 0x04, 0xE4, 0x04}));
}

TEST(Resources, MainiconIsOneImageOf32By32PixelsIn16Colours)
{
    HMODULE program = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr);
    HRSRC found = FindResourceW(program, L"MAINICON", MAKEINTRESOURCEW(14));   // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const std::uint8_t*>(LockResource(LoadResource(program, found)));
    ASSERT_NE(group, nullptr);
    // The icon directory: reserved, type (1, an icon), count, then 14 bytes an image.
    std::uint16_t type = 0, count = 0;
    std::memcpy(&type, group + 2, 2);
    std::memcpy(&count, group + 4, 2);
    EXPECT_EQ(type, 1);
    ASSERT_EQ(count, 1);
    const std::uint8_t* image = group + 6;
    std::uint16_t bits = 0;
    std::memcpy(&bits, image + 6, 2);
    EXPECT_EQ(image[0], 32);   // width
    EXPECT_EQ(image[1], 32);   // height
    EXPECT_EQ(image[2], 16);   // colours
    EXPECT_EQ(bits, 4);
    FreeLibrary(program);
}

} // namespace
