#include <map>
#include <random>

#include "standins/host/IdTable.h"
#include "tests/support/Testing.h"

namespace {

using Key = std::pair<std::int32_t, std::int64_t>;

/// What the table finds for each key that it has been given, and for a few that it has not.
void ExpectSame(const host::IdTable<int>& table, const std::map<Key, int*>& model) {
    ASSERT_EQ(table.Count(), model.size());
    for (const auto& [key, object] : model) {
        ASSERT_EQ(table.Find(key.first, key.second), object) << key.first << ":" << key.second;
        ASSERT_EQ(table.Find(key.first + 1000, key.second), nullptr);
    }
}

// Erasing moves the entries that follow into the gap; a wrong move leaves one unreachable or found twice.
// Close ids, two classes with the same ids, ids near the ends of the range, growth past the first room, and
// emptying in between all go through the same random walk.
TEST(IdTable, FindsWhatWasPutAndNotWhatWasErased) {
    std::vector<int> objects(4);
    std::map<Key, int*> model;
    host::IdTable<int> table;
    std::mt19937 random(7);
    const std::int64_t ends[] = {0, -1, INT64_MAX, INT64_MIN, std::int64_t{1} << 40};
    for (int step = 0; step < 20000; ++step) {
        const std::int32_t type = random() % 2 == 0 ? 10 : 25;
        const std::int64_t id = random() % 8 == 0 ? ends[random() % 5] : std::int64_t(random() % 600);
        int* object = &objects[random() % objects.size()];
        switch (random() % 5) {
            case 0:
                table.Erase(type, id);
                model.erase({type, id});
                break;
            default: table.Put(type, id, object); model[{type, id}] = object;
        }
        if (step % 997 == 0) {
            ExpectSame(table, model);
        }
        if (step == 12000) {
            table.Clear();
            model.clear();
        }
    }
    ExpectSame(table, model);
}

TEST(IdTable, AnEmptyTableFindsAndErasesNothing) {
    host::IdTable<int> table;
    table.Erase(10, 1);
    EXPECT_EQ(table.Find(10, 1), nullptr);
    int object = 0;
    table.Put(10, 1, &object);
    table.Clear();
    EXPECT_EQ(table.Find(10, 1), nullptr);
    EXPECT_EQ(table.Count(), 0U);
}

}  // namespace
