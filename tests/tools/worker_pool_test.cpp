#include "tools/formulatool/worker_pool.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <thread>

namespace {

// The first count processors of a set.
cpu_set_t FirstOf(const cpu_set_t& set, int count)
{
    cpu_set_t first;
    CPU_ZERO(&first);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&first) < count; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            CPU_SET(cpu, &first);
    }
    return first;
}

// A thread narrowed to some processors, as taskset narrows a process, counts only those.
TEST(UsableProcessors, AreTheProcessorsTheProcessMayRunOnNotTheMachines)
{
    cpu_set_t allowed;
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(UsableProcessors(), static_cast<unsigned>(CPU_COUNT(&allowed)));
    for (int count = 1; count <= 2 && count <= CPU_COUNT(&allowed); ++count) {
        const cpu_set_t narrowed = FirstOf(allowed, count);
        unsigned counted = 0;
        std::thread([&] {
            if (::sched_setaffinity(0, sizeof narrowed, &narrowed) == 0)
                counted = UsableProcessors();
        }).join();
        EXPECT_EQ(counted, static_cast<unsigned>(count));
    }
}

}  // namespace
