#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game_driver.h"

namespace Testing {

/// The game as a test runs it: any fault that the test did not ask for fails it.
class TestGame : public GameDriver {
public:
    using GameDriver::GameDriver;

    ~TestGame() override {
        Quit();
        EXPECT_EQ(Faults(), expectedFaults) << testing::PrintToString(errors);
    }

    int expectedFaults = 0;
};

}  // namespace Testing
