/*
 * Checks how ContentLibrary caches assets that a caller-supplied decoder builds from a file's
 * bytes. A key leads through references.json to a path, the file's bytes go to the decoder, and
 * the result is shared by path and result type. The fixture counts decoder runs, which tells a
 * cached answer from a fresh one.
 */
#include "ContentFixture.h"
#include "engine/assets/ContentError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using assets::ContentError;
using assets::ContentLibrary;

// Two asset types decoded from text files, counting their decodes.
struct Words {
    std::string text;
};
struct Length {
    size_t size = 0;
};

class DecodedAssets : public assets_test::ContentFixture {
protected:
    int decodes = 0;

    void SetUp() override {
        ContentFixture::SetUp();
        Write("references.json", R"({"Hello": "hello.txt", "HelloAgain": "hello.txt", "Bad": "bad.txt"})");
        Write("hello.txt", "hello");
        // The file exists but is empty, so loading "Bad" fails in the decoder and not while
        // finding the file.
        Write("bad.txt", "");
    }

    std::shared_ptr<const Words> LoadWords(ContentLibrary& library, std::string_view key) {
        return library.LoadAsset<Words>(key,
                                        [this](const std::vector<uint8_t>& bytes, std::string, std::string_view path) {
                                            // Counted before the check for empty bytes, so failed
                                            // decodes count too.
                                            ++decodes;
                                            if (bytes.empty()) throw ContentError(std::string(path) + ": empty");
                                            return Words{std::string(bytes.begin(), bytes.end())};
                                        });
    }
};

TEST_F(DecodedAssets, AreReadOncePerFileAndTypeUntilUnloaded) {
    ContentLibrary library(root, registry);
    const std::shared_ptr<const Words> first = LoadWords(library, "Hello");
    EXPECT_EQ(first->text, "hello");
    EXPECT_EQ(LoadWords(library, "Hello"), first);
    EXPECT_EQ(LoadWords(library, "HelloAgain"), first) << "two keys of one file share it";
    EXPECT_EQ(decodes, 1);

    // The key and path are the same as before, but the result type is new, so this decoder runs.
    // It leaves the counter alone, which keeps the later total of 2 to the Words decodes.
    const auto length = library.LoadAsset<Length>(
        "Hello", [](const std::vector<uint8_t>& bytes, std::string, std::string_view) { return Length{bytes.size()}; });
    EXPECT_EQ(length->size, 5u) << "another type of the same file is its own asset";

    // Without this unload the next load would return the cached "hello" and miss the rewritten
    // file.
    library.Unload("Hello");
    Write("hello.txt", "hello again");
    const std::shared_ptr<const Words> reread = LoadWords(library, "Hello");
    EXPECT_EQ(reread->text, "hello again");
    EXPECT_EQ(first->text, "hello") << "holders of the old asset keep it";
    EXPECT_EQ(decodes, 2);
}

TEST_F(DecodedAssets, AFailedDecodeIsNotKept) {
    ContentLibrary library(root, registry);
    EXPECT_THROW(LoadWords(library, "Bad"), ContentError);
    // No Unload comes before the retry: a failed decode leaves nothing in the cache that would
    // have to be cleared.
    Write("bad.txt", "fixed");
    EXPECT_EQ(LoadWords(library, "Bad")->text, "fixed");
    EXPECT_THROW(LoadWords(library, "Nothing"), ContentError);
}

} // namespace
