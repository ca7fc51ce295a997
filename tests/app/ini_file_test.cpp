#include "app/ini_file.h"
#include <gtest/gtest.h>
TEST(Placeholder, Builds) { EXPECT_EQ(ParseLeadingInt(" +4x"), 4); }
