#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using engine::ui::RichText;

namespace {

struct Case {
    const char* text;
    const char* stripped;
    const char* visible;
};

const Case kCases[] = {
    {"plain text", "plain text", "plain text"},
    {"<b>bold</b> and <i>it</i>", "bold and it", "bold and it"},
    {"<color=#FF0000>red</color>", "red", "red"},
    {"You got 5<sprite=\"iconsSPR\" name=\"Gold\">", "You got 5", "You got 5[Gold]"},
    {"<sprite name=\"emotionSmiles_smile\">!", "!", "[emotionSmiles_smile]!"},
    {"a < b and c > d", "a < b and c > d", "a < b and c > d"},
    {"<unknown>kept</unknown>", "<unknown>kept</unknown>", "<unknown>kept</unknown>"},
    {"one<br>two", "onetwo", "one\ntwo"},
    {"<noparse><b>raw</b></noparse>", "<b>raw</b>", "<b>raw</b>"},
    {"open <b never closed", "open <b never closed", "open <b never closed"},
    {"<SIZE=20>big</SIZE>", "big", "big"},
    {"", "", ""},
};

}  // namespace

TEST(RichTextTest, TagsAreRemovedAndLiteralAngleBracketsStay) {
    for (const Case& c : kCases) {
        EXPECT_EQ(RichText::StripTags(c.text), c.stripped) << c.text;
        EXPECT_EQ(RichText::VisibleText(c.text), c.visible) << c.text;
    }
}

TEST(RichTextTest, SpriteTagsAreListedWithSheetAndName) {
    const auto tags = RichText::SpriteTags(
        "1<sprite=\"iconsSPR\" name=\"Gold\"> 2<sprite=\"iconsSPR\" name=\"Silver\"> <sprite=\"emotionSmilesSPR\" "
        "name=\"emotionSmiles_sad\">");
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0].sheet, "iconsSPR");
    EXPECT_EQ(tags[0].name, "Gold");
    EXPECT_EQ(tags[1].name, "Silver");
    EXPECT_EQ(tags[2].sheet, "emotionSmilesSPR");
    EXPECT_EQ(tags[2].name, "emotionSmiles_sad");
}
