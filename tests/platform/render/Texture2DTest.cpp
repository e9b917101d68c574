/*
 * Checks how a texture stores its pixels through block reads and writes, refused arrays, colour
 * values above one, the JSON form and sharing through the content registry. The tests write
 * through SetPixel or SetPixels and compare what GetPixel or GetPixels gives back. Where input is
 * to be refused, a LogCapture made before the calls counts the logged lines. The last test
 * registers a resource and clears the registry when done.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/render/Texture2D.h"

using namespace engine;

TEST(Texture2DTest, BlocksAreReadAndWrittenRowByRowAtTheirOrigin) {
    Texture2D texture("sheet", 130, 70);
    std::vector<Color> block(64 * 64);
    // Red holds the texel's own index, so a wrong stride or a swapped row and column shows as a
    // different number; block[64] is the first texel of the second row.
    for (size_t i = 0; i < block.size(); ++i) block[i] = Color(static_cast<float>(i), 0, 0, 1);
    texture.SetPixels(65, 3, 64, 64, block);

    EXPECT_EQ(texture.GetPixel(65, 3), block[0]);
    EXPECT_EQ(texture.GetPixel(128, 3), block[63]);
    EXPECT_EQ(texture.GetPixel(65, 4), block[64]);
    EXPECT_EQ(texture.GetPixel(64, 3), Color::clear());
    EXPECT_EQ(texture.GetPixels(65, 3, 64, 64), block);
    // The whole array runs row by row with a width of 130, so (65, 3) sits at 3 * 130 + 65 = 455.
    EXPECT_EQ(texture.GetPixels()[3 * 130 + 65], block[0]);
}

TEST(Texture2DTest, BlocksReachingOutsideReadClearAndDropWhatDoesNotFit) {
    Texture2D texture("sheet", 4, 4, Color::white());
    const std::vector<Color> block(4, Color::red());
    // Just the block's first texel fits, at (3, 3); the others fall on x = 4 or y = 4, outside the
    // 4 by 4 texture.
    texture.SetPixels(3, 3, 2, 2, block);
    EXPECT_EQ(texture.GetPixel(3, 3), Color::red());
    EXPECT_EQ(texture.GetPixel(2, 3), Color::white());
    const std::vector<Color> read = texture.GetPixels(3, 3, 2, 2);
    EXPECT_EQ(read, (std::vector<Color>{Color::red(), Color::clear(), Color::clear(), Color::clear()}));
}

TEST(Texture2DTest, ArraysOfTheWrongSizeAreRefusedAndTheTextureKept) {
    Texture2D texture("sheet", 2, 2, Color::white());
    LogCapture log;
    const std::vector<Color> three(3, Color::red());
    texture.SetPixels(three);
    texture.SetPixels(0, 0, 2, 2, three);
    EXPECT_EQ(texture.GetPixels(), std::vector<Color>(4, Color::white()));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(Texture2DTest, ColoursAboveOneAreKeptAndUploadsCounted) {
    Texture2D texture("sheet", 1, 1);
    texture.SetPixel(0, 0, Color(0.5f, 2, 0, 1.5f));
    texture.Apply();
    texture.Apply();
    EXPECT_EQ(texture.GetPixel(0, 0), Color(0.5f, 2, 0, 1.5f));
    EXPECT_EQ(texture.uploadCount(), 2);
}

TEST(Texture2DTest, TheAuthoredFormRoundTripsEveryPixel) {
    Texture2D texture("sheet", 5, 3);
    texture.SetPixel(0, 0, Color(0.2f, 0.4f, 0.6f, 1));
    texture.SetPixel(1, 0, Color(0.2f, 0.4f, 0.6f, 1));
    texture.SetPixel(4, 2, Color(1.25f, 0, 0, 0.5f));
    const auto read = Texture2D::FromJson(texture.ToJson(), "copy");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), 5);
    EXPECT_EQ(read->height(), 3);
    EXPECT_EQ(read->GetPixels(), texture.GetPixels());
}

TEST(Texture2DTest, BrokenAuthoredTexturesAreRefusedOrLoseOnlyTheirBadRuns) {
    LogCapture log;
    EXPECT_FALSE(Texture2D::FromJson("[1]", "list"));
    EXPECT_FALSE(Texture2D::FromJson(R"({"width": 0, "height": 3})", "empty"));
    EXPECT_FALSE(Texture2D::FromJson(R"({"width": 100000, "height": 100000})", "huge"));
    // The first run paints one texel red. The others must be dropped whole: [2, 0, 5, 0] starts
    // inside but is longer than the row, and its texel at x = 2 is expected to stay clear.
    const auto texture = Texture2D::FromJson(
        R"({"width": 3, "height": 1, "palette": [[1, 0, 0, 1]],
            "runs": [[0, 0, 1, 0], [2, 0, 5, 0], [1, 0, 1, 7], [0, 9, 1, 0], "x"]})",
        "partly");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixels(), (std::vector<Color>{Color::red(), Color::clear(), Color::clear()}));
    // The capture was made before the first refused text, so this count covers the whole test.
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(Texture2DTest, ALoadedTextureIsSharedSoWritesReachEveryHolder) {
    Content::RegisterResource("Textures/Shared", R"({"width": 2, "height": 2})");
    const auto first = Texture2D::Load("Shared");
    const auto second = Texture2D::Load("Shared");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    first->SetPixel(1, 1, Color::red());
    EXPECT_EQ(second->GetPixel(1, 1), Color::red());
    Content::ClearRegistered();
}
