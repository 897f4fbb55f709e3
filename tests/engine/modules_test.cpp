/*
 * Looks up functions by module and name, and checks both the pointer and how far the count of
 * errors moves.
 */
#include "engine/host/modules.h"

#include <gtest/gtest.h>

#include "engine/host/log.h"
#include "engine/net/http_connection.h"

namespace engine {
namespace {

TEST(Modules, LoadFromBesideTheProgramAndAMissingOneOrFunctionIsNullAndLogged) {
    // Only differences are compared, so errors counted before this test don't matter.
    const int errorsBefore = errorCount();
    EXPECT_NE(moduleFunction(kHttpModule, kOpenHttpTransfer), nullptr);
    EXPECT_EQ(errorCount(), errorsBefore);

    EXPECT_EQ(moduleFunction("zarvolun-none", kOpenHttpTransfer), nullptr);
    EXPECT_EQ(moduleFunction(kHttpModule, "zarvolunNoSuchFunction"), nullptr);
    EXPECT_EQ(errorCount(), errorsBefore + 2);
}

}  // namespace
}  // namespace engine
