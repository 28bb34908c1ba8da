/*
 * Checks which entries of references.json ContentLibrary accepts and how it reports the rest. A
 * malformed map already fails the constructor, while a bad path in a well-formed map fails only
 * when its key is loaded. The same rules are tried through templates, sprites and raw bytes,
 * because all three resolve keys.
 */
#include "ContentFixture.h"
#include "engine/assets/ContentError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using assets::ContentError;
using assets::ContentLibrary;

class ReferenceMap : public assets_test::ContentFixture {};

TEST_F(ReferenceMap, KeysThatAreMissingOrLeaveTheRootLoadNothing) {
    // This file really exists beside the root, so the keys that point at it fail because of where
    // they lead and not because nothing is there.
    Write("../outside.json", R"({"name": "Outside"})");
    Write("templates/good.json", R"({"name": "Good"})");
    // The link points to the root's parent. "link/outside.json" therefore contains no ".." and is
    // caught only if links are resolved.
    std::filesystem::create_directory_symlink(root.parent_path(), root / "link");
    // In the raw string the doubled backslash is a JSON escape for one backslash. "templates/.."
    // leads back to the root itself and still counts as leaving it.
    Write("references.json", R"({
        "good": "templates/good.json",
        "dotted": "./templates/good.json",
        "empty": "",
        "absolute": "/etc/passwd",
        "parent": "../outside.json",
        "sneaky": "templates/../../outside.json",
        "trailing": "templates/..",
        "backslash": "templates\\good.json",
        "drive": "C:/templates/good.json",
        "link": "link/outside.json"
    })");
    ContentLibrary library(root, registry);
    EXPECT_EQ(library.LoadTemplate("good").Name(), "Good");
    EXPECT_EQ(library.LoadTemplate("dotted").Name(), "Good");

    struct Case {
        const char* key;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", "no asset key 'missing' in references.json"},
        {"empty", "is empty"},
        {"absolute", "is absolute"},
        {"parent", "leaves the content root"},
        {"sneaky", "leaves the content root"},
        {"trailing", "leaves the content root"},
        {"backslash", "backslash"},
        {"drive", "':'"},
        {"link", "leads out of the content root"},
    };
    for (const auto& c : cases) {
        try {
            (void)library.LoadTemplate(c.key);
            // Records the failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << c.key << " loaded";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.key << ": " << message;
            // The expected reason for "missing" already contains the key, so the check for it
            // would be redundant.
            if (std::string(c.key) != "missing") {
                EXPECT_NE(message.find(c.key), std::string::npos) << message;
            }
        }
        // A sprite whose file is absent gets a placeholder, but a key that is unknown or has a
        // forbidden path must throw.
        EXPECT_THROW((void)library.LoadSprite(c.key), ContentError) << c.key;
        EXPECT_THROW((void)library.LoadBytes(c.key), ContentError) << c.key;
    }
    // LoadFolder takes a path below the root and not a key, so it needs its own guard against
    // "..".
    EXPECT_THROW((void)library.LoadFolder("../"), ContentError);
    EXPECT_THROW(library.Unload("missing"), ContentError);
}

TEST_F(ReferenceMap, ABrokenMapFailsToOpenTheRoot) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"(["a", "b"])", "expected one object"},
        {R"({"key": 3})", "the path of the key 'key' is not a string"},
    };
    for (const auto& c : cases) {
        Write("references.json", c.text);
        try {
            // Constructed inside the try block because the constructor itself reads and checks the
            // map.
            ContentLibrary library(root, registry);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(root / "references.json");
    EXPECT_THROW(ContentLibrary(root, registry), ContentError);
    EXPECT_THROW(ContentLibrary(root / "nowhere", registry), ContentError);
}

} // namespace
