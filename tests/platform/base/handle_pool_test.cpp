/*
 * Follows values through a pool that hands out handles instead of pointers. A slot is reused after
 * removal, so a handle must carry more than its index for old ones to be told from new.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/HandlePool.h"

namespace ws {
namespace {

using NameId = Handle<struct NameTag>;

TEST(HandlePool, ARemovedValuesHandleGoesStaleAndStaysStaleWhenTheSlotIsReused) {
    HandlePool<std::string, NameId> pool;
    EXPECT_FALSE(NameId{}) << "a default handle names nothing";
    EXPECT_EQ(pool.get(NameId{}), nullptr);

    const NameId deer = pool.add(std::string("deer"));
    const NameId bear = pool.add(std::string("bear"));
    ASSERT_TRUE(deer && bear);
    EXPECT_EQ(*pool.get(deer), "deer");
    EXPECT_EQ(pool.size(), 2u);

    // Kept across the removal and the add below, to show that neither moves a value still in the
    // pool.
    const std::string* bearValue = pool.get(bear);
    EXPECT_EQ(*pool.remove(deer), "deer");
    EXPECT_EQ(pool.get(deer), nullptr);
    EXPECT_EQ(pool.remove(deer), nullptr) << "removing twice does nothing";

    const NameId wolf = pool.add(std::string("wolf"));
    EXPECT_EQ(wolf.index, deer.index) << "the freed slot is reused";
    EXPECT_NE(wolf, deer);
    EXPECT_EQ(pool.get(deer), nullptr) << "the old handle does not reach the new occupant";
    EXPECT_EQ(*pool.get(wolf), "wolf");
    EXPECT_EQ(pool.get(bear), bearValue) << "values never move while they are in the pool";
    EXPECT_EQ(pool.size(), 2u);
    // Still two slots after three adds, as the third took the freed one.
    EXPECT_EQ(pool.capacity(), 2u);
    EXPECT_EQ(pool.idAt(wolf.index), wolf);

    EXPECT_EQ(pool.get(NameId{7, 1}), nullptr) << "a handle past the slots";
}

}  // namespace
}  // namespace ws
