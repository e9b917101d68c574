/*
 * Pins down the enumeration order of Dictionary, including how freed slots are reused, and the
 * difference between adding a key and indexing it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Dictionary.h"

using engine::Dictionary;

namespace {
std::vector<std::string> KeysOf(const Dictionary<std::string, int>& d) {
    return d.Keys();
}
}  // namespace

TEST(DictionaryTest, EnumeratesInInsertionOrder) {
    Dictionary<std::string, int> d;
    for (const char* k : {"gC", "gobst", "gpth", "gdrp"}) d.Add(k, 1);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"gC", "gobst", "gpth", "gdrp"}));
}

TEST(DictionaryTest, TheNextInsertionReusesTheMostRecentlyFreedSlot) {
    Dictionary<std::string, int> d;
    for (const char* k : {"a", "b", "c", "d"}) d.Add(k, 0);
    // Freed slots are reused last in, first out. Removing b and c leaves a _ _ d; x fills c's
    // place, y fills b's, and z finds no free slot and goes to the end, giving a y x d z.
    d.Remove("b");
    d.Remove("c");
    d.Add("x", 0);  // takes c's slot
    d.Add("y", 0);  // then b's
    d.Add("z", 0);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "y", "x", "d", "z"}));
}

TEST(DictionaryTest, AddRefusesAnExistingKeyWhileTheIndexerReplaces) {
    Dictionary<std::string, int> d;
    EXPECT_TRUE(d.Add("k", 1));
    EXPECT_FALSE(d.Add("k", 2));
    EXPECT_EQ(*d.Find("k"), 1);
    d["k"] = 3;
    EXPECT_EQ(*d.Find("k"), 3);
    // Still one entry: neither the refused Add nor the replacement created a second.
    EXPECT_EQ(d.size(), 1u);
}

TEST(DictionaryTest, RemembersWhetherItEverHeldAnEntry) {
    Dictionary<std::string, int> d;
    EXPECT_FALSE(d.everHeldEntries());
    d.Add("k", 1);
    d.Remove("k");
    EXPECT_TRUE(d.empty());
    // empty() cannot tell a new dictionary from one that has been emptied; this flag can.
    EXPECT_TRUE(d.everHeldEntries());
}
