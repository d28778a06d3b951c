// The pool options are made from: blocks handed out, taken back and handed
// out again, whatever their size.
#include "options/OptionPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "behaviours/Declarations.h"

namespace {

TEST(OptionPool, BlocksOfEverySizeAreDistinctAlignedAndReused) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{24}, std::size_t{48}, std::size_t{512},
                             std::size_t{513}, std::size_t{100000}}) {
        std::vector<void*> blocks;
        std::set<void*> distinct;
        for (int i = 0; i < 3000; ++i) {  // several slabs' worth
            void* block = optionpool::Allocate(size);
            ASSERT_NE(block, nullptr) << size;
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(void*), 0u);
            std::memset(block, 0xA5, size);  // the whole block is the caller's
            blocks.push_back(block);
            distinct.insert(block);
        }
        EXPECT_EQ(distinct.size(), blocks.size()) << size;
        for (void* block : blocks) optionpool::Release(block);
        if (size <= 512 && optionpool::kPooled) {
            // Taken back, the same blocks come out again.
            void* again = optionpool::Allocate(size);
            EXPECT_TRUE(distinct.count(again)) << size;
            optionpool::Release(again);
        }
    }
    optionpool::Release(nullptr);
}

TEST(OptionPool, AnOptionDeletedThroughTheInterfaceGoesBackToThePool) {
    static const COHConf::Check pooled{COHConf::ToolVersion{1}, {.name = "Pooled"}};
    COHOptionDescriptor& descriptor = *pooled.descriptor();
    COHOption* option = descriptor.CreateOption(true);
    void* block = option;
    std::unique_ptr<COHOption> copy(option->Clone());
    delete option;
    std::unique_ptr<COHOption> next(descriptor.CreateOption(false));
    if (optionpool::kPooled) {
        EXPECT_EQ(static_cast<void*>(next.get()), block);
    }
}

}  // namespace
