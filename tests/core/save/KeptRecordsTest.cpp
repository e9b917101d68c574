/*
 * Tests the store for records that a restore could not rebuild, which are written back with the
 * next store of the same scene. Restore passes each record to a callback and keeps, in order,
 * those for which it returns false. AppendTo puts the kept records behind the live ones and does
 * not use them up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/KeptRecords.h"

namespace {

using Texts = std::vector<std::string>;

// Rebuilds what starts with "ok".
bool Rebuild(const std::string& record) {
    // rfind from position 0 can only match at the very start, so this is a prefix test.
    return record.rfind("ok", 0) == 0;
}

}  // namespace

TEST(KeptRecordsTest, WhatCannotBeRebuiltIsWrittenBackAfterTheLiveRecordsOfItsSceneOnly) {
    KeptRecords<std::string> kept;
    kept.Restore("Scene1_Farm", Texts{"ok chest", "lost lamp", "ok bench", "lost piano"}, Rebuild);
    EXPECT_EQ(kept.Of("Scene1_Farm"), (Texts{"lost lamp", "lost piano"}));

    Texts written{"ok chest", "ok bench"};
    kept.AppendTo("Scene1_Farm", written);
    EXPECT_EQ(written, (Texts{"ok chest", "ok bench", "lost lamp", "lost piano"}));
    Texts again{"ok chest"};
    kept.AppendTo("Scene1_Farm", again);
    EXPECT_EQ(again, (Texts{"ok chest", "lost lamp", "lost piano"})) << "every store of the scene writes them";

    Texts town{"ok cart"};
    kept.AppendTo("Scene2_Town", town);
    EXPECT_EQ(town, (Texts{"ok cart"})) << "another scene's store writes none";
}

TEST(KeptRecordsTest, ANewRestoreDropsWhatAnEarlierOneKept) {
    KeptRecords<std::string> kept;
    kept.Restore("Scene1_Farm", Texts{"lost lamp"}, Rebuild);
    kept.Restore("Scene2_Town", Texts{"ok cart", "lost well"}, Rebuild);
    EXPECT_TRUE(kept.Of("Scene1_Farm").empty()) << "the farm's record holds its own kept records";
    EXPECT_EQ(kept.Of("Scene2_Town"), (Texts{"lost well"}));
    // BeginRestore takes no records and just clears what was kept.
    kept.BeginRestore("Scene2_Town");
    EXPECT_TRUE(kept.Of("Scene2_Town").empty()) << "a scene entered without a record keeps nothing";
}
