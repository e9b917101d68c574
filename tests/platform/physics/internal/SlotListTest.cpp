/*
 * Exercises a list that owns its records and writes each one's position into the record's own slot
 * field. Removal leaves a hole, and Compact closes holes and renumbers the survivors. The second
 * test changes the list from inside ForEach, so the visit has to cope with both removals and
 * additions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Concat.h"
#include "platform/physics/internal/SlotList.h"

using engine::physics_internal::SlotList;

namespace {

struct Record {
    explicit Record(std::string n) : name(std::move(n)) {}
    std::string name;
    size_t slot = 0;
};

std::vector<std::string> Names(const SlotList<Record>& list) {
    std::vector<std::string> names;
    list.ForEach([&](Record& r) { names.push_back(r.name); });
    return names;
}

}  // namespace

TEST(SlotListTest, RemovingKeepsTheOthersInOrderBeforeAndAfterCompacting) {
    SlotList<Record> list;
    std::vector<Record*> records;
    // The list owns the records; these raw pointers are followed only while their record is still
    // in it.
    for (const char* name : {"a", "b", "c", "d", "e"}) records.push_back(&list.Add(std::make_unique<Record>(name)));
    list.Remove(*records[1]);
    list.Remove(*records[3]);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "c", "e"}));

    list.Remove(*records[0]);  // holes now outnumber the records
    list.Compact();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "e"}));
    // "c" moved from slot 2 to 0 and "e" from slot 4 to 1.
    EXPECT_EQ(records[2]->slot, 0u);
    EXPECT_EQ(records[4]->slot, 1u);
    // Slots stay true after compacting: removing by them takes the right record.
    list.Remove(*records[4]);
    list.Add(std::make_unique<Record>("f"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "f"}));
}

TEST(SlotListTest, AVisitSeesRecordsAddedOnTheWayAndSkipsThoseRemoved) {
    SlotList<Record> list;
    Record& a = list.Add(std::make_unique<Record>("a"));
    Record& b = list.Add(std::make_unique<Record>("b"));
    (void)a;
    std::vector<std::string> seen;
    list.ForEach([&](Record& r) {
        seen.push_back(r.name);
        if (r.name == "a") {
            list.Remove(b);
            for (int i = 0; i < 20; ++i) list.Add(std::make_unique<Record>(engine::Concat("n", i)));
        }
    });
    // "a" plus n0 to n19; "b" went before the visit reached it.
    ASSERT_EQ(seen.size(), 21u);
    EXPECT_EQ(seen[1], "n0");
    EXPECT_EQ(seen.back(), "n19");
}
