/*
 * Checks how ContentLibrary hands out decoded sprites, the files of a folder and the raw bytes
 * behind a key. Sprites and bytes are found through references.json, while folders are read
 * directly by their path below the root. A missing sprite file gives a placeholder and one
 * warning, but a file that is present and unusable throws. Folder loading is strict: one entry
 * that is not a regular file, or is too large, fails the whole folder with a message naming it.
 */
#include "ContentFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/platform/Log.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

namespace {

using assets::ContentError;
using assets::ContentLibrary;

// Encodes with libpng's simplified API in two passes: the first has no buffer and only reports the
// size needed, the second writes. The pixels must hold width * height * 4 bytes; a row stride of 0
// tells libpng that the rows are tightly packed.
std::string EncodePng(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba) {
    // Zeroing also clears the opaque pointer, which libpng expects to be null along with a
    // matching version.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr));
    // The second call sets size to the bytes actually written, so the string is cut to that
    // length.
    bytes.resize(size);
    return bytes;
}

// A 2x1 PNG: one red pixel, one half-transparent blue one.
std::string TwoPixelPng() {
    return EncodePng(2, 1, {255, 0, 0, 255, 0, 0, 255, 128});
}

class Sprites : public assets_test::ContentFixture {
protected:
    testsupport::LogCapture log;

    void SetUp() override {
        ContentFixture::SetUp();
        // No file is written for the clock sprite, which makes it the mapped key without a file.
        Write("references.json", R"({
            "T_钱": "sprites/money.png",
            "T_钱_again": "sprites/money.png",
            "T_时间": "sprites/clock.png",
            "Garbage": "sprites/garbage.png",
            "Huge": "sprites/huge.png",
            "Text": "settings/rich-text.txt"
        })");
        Write("sprites/money.png", TwoPixelPng());
        Write("sprites/garbage.png", "not a png at all");
        // A well-formed PNG, 9000 pixels wide and one high, with 9000 * 4 = 36000 zero bytes of
        // pixels, so its refusal cannot be blamed on broken data.
        Write("sprites/huge.png", EncodePng(9000, 1, std::vector<uint8_t>(9000 * 4)));
        Write("settings/rich-text.txt", "font: wqy");
    }
    [[nodiscard]] std::vector<std::string> Warnings() const { return log.Messages(platform::LogLevel::Warning); }
};

TEST_F(Sprites, PngFilesAreDecodedAndShared) {
    ContentLibrary library(root, registry);
    const auto money = library.LoadSprite("T_钱");
    ASSERT_EQ(money->width, 2);
    ASSERT_EQ(money->height, 1);
    EXPECT_EQ(money->rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    EXPECT_FALSE(money->placeholder);
    EXPECT_EQ(library.LoadSprite("T_钱_again"), money);

    library.Unload("T_钱");
    // The old sprite is still held through money, so its address cannot be reused and a different
    // pointer proves a fresh decode.
    EXPECT_NE(library.LoadSprite("T_钱"), money);
    EXPECT_EQ(money->width, 2); // a holder keeps its sprite after the unload

    try {
        (void)library.LoadSprite("Garbage");
        ADD_FAILURE() << "garbage decoded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("sprites/garbage.png: not a readable PNG"), std::string::npos) << e.what();
    }
    EXPECT_THROW((void)library.LoadSprite("Huge"), ContentError);
    // Unusable files are reported by the exception alone, without a warning in the log.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(Sprites, AMappedSpriteWithNoFileIsAPlaceholderLoggedOnce) {
    ContentLibrary library(root, registry);
    const auto clock = library.LoadSprite("T_时间");
    EXPECT_TRUE(clock->placeholder);
    EXPECT_EQ(clock->name, "T_时间");
    EXPECT_GT(clock->width, 0);
    // A placeholder keeps the layout of a real sprite, four bytes per pixel, so drawing code can
    // read it the same way.
    EXPECT_EQ(clock->rgba.size(), static_cast<size_t>(clock->width * clock->height * 4));
    // The unload drops the sprite but not the record of the warning, so the second load gives a
    // placeholder and logs nothing new.
    library.Unload("T_时间");
    EXPECT_TRUE(library.LoadSprite("T_时间")->placeholder);
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"sprite 'T_时间' has no file at 'sprites/clock.png'; drawing a placeholder"}));
}

TEST_F(Sprites, FoldersAndTextAssetsGiveTheirBytes) {
    // The explicit length is needed because the literal contains a zero byte; without it the
    // string would end after the first byte.
    Write("Configs/tbworld.bytes", std::string("\x01\x00\x02", 3));
    Write("Configs/tbitem", "items");
    Write("Configs/.hidden", "skip me");
    Write("Elsewhere/nested/tbother", "nested");
    ContentLibrary library(root, registry);

    // Regular files, in name order; hidden ones are passed over.
    const std::vector<assets::RawAsset> configs = library.LoadFolder("Configs");
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[0].name, "tbitem");
    EXPECT_EQ(configs[0].bytes, (std::vector<uint8_t>{'i', 't', 'e', 'm', 's'}));
    EXPECT_EQ(configs[0].path, (root / "Configs" / "tbitem").string());
    // The name is the file name without its extension: "tbworld.bytes" becomes "tbworld".
    EXPECT_EQ(configs[1].name, "tbworld");
    EXPECT_EQ(configs[1].bytes, (std::vector<uint8_t>{1, 0, 2}));
    EXPECT_EQ(library.LoadFolder("Elsewhere/nested").size(), 1u);
    // A folder that does not exist counts as empty and is no error, even when its parent is
    // missing too.
    EXPECT_TRUE(library.LoadFolder("Nothing").empty());
    EXPECT_TRUE(library.LoadFolder("Nothing/below").empty());

    const std::vector<uint8_t> text = library.LoadBytes("Text");
    EXPECT_EQ(std::string(text.begin(), text.end()), "font: wqy");
}

TEST_F(Sprites, WhatIsNoRegularFileInAFolderFailsNamedWithoutBeingOpened) {
    Write("Configs/tbitem", "items");
    ContentLibrary library(root, registry);
    const std::filesystem::path entry = root / "Configs" / "tbworld";
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the path comes
        // in as an argument.
        void (*make)(const std::filesystem::path&);
        const char* named;
    };
    const Case cases[] = {
        // Opened for reading, a named pipe without a writer would hold the start-up for ever.
        {"named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is a named pipe, not a regular file"},
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "is a folder, not a regular file"},
        // Read, the zero device never ends.
        {"link to a device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "is a link, not a regular file"},
        // Sparse, so it takes no disk; read whole, it would take a gigabyte of memory.
        {"a gigabyte",
         [](const std::filesystem::path& p) {
             // resize_file needs an existing file, so an empty one is created first. It then grows
             // to 1 << 30 = 1073741824 bytes, well over the limit of 16777216, which is 1 << 24.
             std::ofstream(p).close();
             std::filesystem::resize_file(p, uintmax_t{1} << 30);
         },
         "holds 1073741824 bytes, more than the 16777216 a resource file can hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bad entry sits beside the good "tbitem", which shows that the load fails as a whole
        // and does not return the readable part.
        c.make(entry);
        try {
            (void)library.LoadFolder("Configs");
            ADD_FAILURE() << "the folder loaded";
        } catch (const ContentError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("resource file " + entry.string() + " " + c.named));
        }
        // Frees the name for the next case. remove_all deletes a pipe, a folder or a file alike,
        // and for a link it removes the link and not its target.
        std::filesystem::remove_all(entry);
    }
}

TEST_F(Sprites, AFolderIsReadWithoutFollowingALink) {
    // Links are refused wherever they lead, outside the content or inside it, as a file of the folder or as
    // the folder itself.
    Write("../secret", "outside");
    Write("Configs/tbworld.bytes", "world");
    Write("Elsewhere/tbitem", "items");
    ContentLibrary library(root, registry);
    struct Case {
        const char* name;
        std::filesystem::path target;
        std::filesystem::path link;
    };
    const Case cases[] = {
        {"file leading out", root / ".." / "secret", root / "Configs" / "tbleak"},
        {"file leading inside", root / "Elsewhere" / "tbitem", root / "Configs" / "tbitem"},
        {"folder leading inside", root / "Elsewhere", root / "Linked"},
    };
    for (const auto& c : cases) {
        std::filesystem::create_symlink(c.target, c.link);
        // A link placed directly in the root is itself the folder to read; the others are entries
        // of "Configs".
        const std::string read = c.link.parent_path() == root ? "Linked" : "Configs";
        try {
            (void)library.LoadFolder(read);
            ADD_FAILURE() << c.name;
        } catch (const ContentError& e) {
            // The message must name the link's own path, since that is the entry to remove.
            EXPECT_NE(std::string(e.what()).find(c.link.string()), std::string::npos) << c.name << ": " << e.what();
        }
        std::filesystem::remove(c.link);
    }
    // With the last link gone the same library reads the folder again and finds just
    // "tbworld.bytes", so the failed loads left nothing behind.
    EXPECT_EQ(library.LoadFolder("Configs").size(), 1u);
}

} // namespace
