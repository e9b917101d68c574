#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"

using namespace engine;

namespace {

struct Kind {
    std::string text;
};

class NamedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { Content::ClearRegistered(); }
    void TearDown() override { Content::ClearRegistered(); }

    std::shared_ptr<const Kind> Load(const std::string& name) {
        return assets.Load(name, [this](const std::string& text, const std::string& path) {
            ++reads;
            lastPath = path;
            return text == "broken" ? nullptr : std::make_shared<const Kind>(Kind{text});
        });
    }

    NamedAssets<const Kind> assets{"Data/Kinds/", "Kinds: no kind"};
    int reads = 0;
    std::string lastPath;
};

}  // namespace

TEST_F(NamedAssetsTest, AnAssetIsReadOnceAndSharedUntilTheContentChanges) {
    Content::RegisterResource("Data/Kinds/Oak", "oak");
    const auto first = Load("Oak");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "oak");
    EXPECT_EQ(lastPath, "Data/Kinds/Oak");
    EXPECT_EQ(Load("Oak"), first);
    EXPECT_EQ(reads, 1);

    Content::RegisterResource("Data/Kinds/Oak", "new oak");
    const auto again = Load("Oak");
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(again->text, "new oak");
    EXPECT_EQ(first->text, "oak") << "a reader holding the old asset keeps it";
}

TEST_F(NamedAssetsTest, AMissingOrBrokenAssetIsNullAndReportedOnce) {
    Content::RegisterResource("Data/Kinds/Bad", "broken");
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Load("Missing"), nullptr);
        EXPECT_EQ(Load("Bad"), nullptr);
    }
    EXPECT_EQ(reads, 1) << "the broken text is not parsed again";
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Kinds: no kind \"Missing\" under Data/Kinds/"));

    assets.Clear();
    Load("Bad");
    EXPECT_EQ(reads, 2);
}
