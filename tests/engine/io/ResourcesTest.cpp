/*
 * Resolves resource paths against a small content folder built for each test and compares which
 * file was picked. The content root is static state in Resources, so the fixture sets it after
 * creating the files and resets it at the end. The cases cover extension matching, paths that
 * climb out of the folder, and a second folder that is consulted after the content.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        for (const char* f : {"Data/Text/LocalizedTexts.csv", "Heroes/corvo.png", "Heroes/corvo.svg",
                              "Heroes/corvo", "Heroes/corvo_dark.png", "Ads/Config.v2.json"}) {
            const auto p = content.path / "resources" / f;
            std::filesystem::create_directories(p.parent_path());
            // Each file contains its own path, so the text LoadText returns tells which file was
            // read.
            std::ofstream(p) << f;
        }
        Resources::SetContentRoot(content.path);
    }
    ~ResourcesTest() override { Resources::ResetContentRoot(); }
    // Gives the hit relative to the resources folder, or "-" for none, so a table row can state
    // either as plain text.
    std::string Found(std::string_view path, const std::vector<std::string>& ext = {}) {
        auto p = Resources::Resolve(path, ext);
        return p ? std::filesystem::relative(*p, content.path / "resources").string() : "-";
    }
    // As a member it exists before the constructor body fills it, and it is deleted only after the
    // destructor body has reset the root.
    support::TempFolder content;
};

TEST_F(ResourcesTest, APathNamesAFileWithOrWithoutItsExtension) {
    // An exact file name wins, as for "Heroes/corvo", which exists without an extension. Only the
    // last extension may be left out: "Ads/Config.v2" finds Config.v2.json, but "Ads/Config" does
    // not.
    struct Case {
        const char* path;
        std::vector<std::string> ext;
        const char* expected;
    } cases[] = {
        {"Data/Text/LocalizedTexts", {}, "Data/Text/LocalizedTexts.csv"},
        {"Data/Text/LocalizedTexts.csv", {}, "Data/Text/LocalizedTexts.csv"},
        {"Heroes/corvo", {}, "Heroes/corvo"},
        {"Heroes/corvo_dark", {}, "Heroes/corvo_dark.png"},
        {"Ads/Config", {}, "-"},
        {"Ads/Config.v2", {}, "Ads/Config.v2.json"},
        {"Data/Text/Missing", {}, "-"},
        {"Nowhere/At/All", {}, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Found(c.path, c.ext), c.expected) << c.path;
    }
    // With the exact match gone, the files with extensions compete.
    std::filesystem::remove(content.path / "resources/Heroes/corvo");
    EXPECT_EQ(Found("Heroes/corvo"), "Heroes/corvo.png") << "alphabetically first";
    // The caller's order beats the alphabet. The next line shows that the dot is optional and that
    // an extension without a file is passed over.
    EXPECT_EQ(Found("Heroes/corvo", {".svg", ".png"}), "Heroes/corvo.svg");
    EXPECT_EQ(Found("Heroes/corvo", {"webp", "png"}), "Heroes/corvo.png");
    EXPECT_EQ(Resources::LoadText("Data/Text/LocalizedTexts"), "Data/Text/LocalizedTexts.csv");
}

TEST_F(ResourcesTest, PathsLeavingTheResourcesAreRefused) {
    // This file really exists one level above the resources, so "../secret" would find it if the
    // path were merely looked up.
    std::ofstream(content.path / "secret.txt") << "x";
    engine::LogCapture log;
    for (const char* bad : {"../secret", "../secret.txt", "Data/../../secret", "/etc/passwd", "", "Data/"}) {
        EXPECT_EQ(Found(bad), "-") << bad;
    }
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(ResourcesTest, WhatTheBuildRendersIsFoundAfterTheContent) {
    support::TempFolder generated;
    for (const char* f : {"Audio/Pop.wav", "Heroes/corvo_dark.svg"}) {
        const auto p = generated.path / f;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << f;
    }
    ::setenv("HALVANE_GENERATED_RESOURCES", generated.path.c_str(), 1);
    auto pop = Resources::Resolve("Audio/Pop");
    EXPECT_EQ(Found("Heroes/corvo_dark"), "Heroes/corvo_dark.png") << "the content folder wins";
    ::unsetenv("HALVANE_GENERATED_RESOURCES");
    // Asserted only after the variable is unset, because a failing ASSERT returns at once.
    ASSERT_TRUE(pop.has_value());
    EXPECT_EQ(*pop, generated.path / "Audio/Pop.wav");
}

TEST(ResourcesRootTest, TheCheckoutsContentIsFoundWithoutAnOverride) {
    Resources::ResetContentRoot();
    const std::filesystem::path root = Resources::ContentRoot();
    if (!std::filesystem::is_directory(std::filesystem::path(HALVANE_SOURCE_DIR) / "content" / "resources")) {
        GTEST_SKIP() << "this checkout has no content/resources yet";
    }
    EXPECT_TRUE(std::filesystem::is_directory(root / "resources")) << root;
}

} // namespace
