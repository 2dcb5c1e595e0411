// Entry of the tests without windows. Compiled once for all of them, it also
// builds the precompiled header they share.

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
