/*
 * Checks the two parts that turn real time and keys into game steps and tilt samples.
 */
#include "KeyTilt.h"
#include "StepClock.h"

#include <gtest/gtest.h>

// Time goes in as sixtieths of a second: 2 a frame at 30 Hz, about 0.42 at 144 Hz.
TEST(StepClock, MakesSixtyStepsASecondOnAnyDisplay) {
    for (const int rate : {30, 50, 59, 60, 61, 75, 144}) {
        StepClock clock;
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame)
            steps += clock.stepsAfter(60.0 / rate);
        EXPECT_NEAR(steps, 600, 2) << rate;
    }
}

TEST(StepClock, IgnoresJitterAndDoesNotRaceAfterAStall) {
    StepClock clock;
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(clock.stepsAfter(frame % 2 ? 1.1 : 0.9), 1);
    // A stall yields four steps at most, and the next frame shows that the rest is dropped.
    EXPECT_EQ(clock.stepsAfter(600), 4);
    EXPECT_EQ(clock.stepsAfter(1), 1);
}

TEST(KeyTilt, OnePressIsOneLaneAndHoldingGoesOn) {
    KeyTilt tilt;
    const auto lanesIn = [&](int steps) {
        std::string lanes;
        while (steps-- > 0) {
            if (const float sample = tilt.nextSample(); sample != 0)
                lanes += sample < 0 ? 'L' : 'R';
        }
        return lanes;
    };
    // Both presses end before any sample is taken, yet each must still give its lane, in order.
    for (const int direction : {1, -1}) {
        tilt.press(direction);
        tilt.release(direction);
    }
    EXPECT_EQ(lanesIn(60), "RL");
    tilt.press(-1);
    EXPECT_EQ(lanesIn(12), "L");
    EXPECT_EQ(lanesIn(20), "LLL");
    tilt.release(-1);
    EXPECT_EQ(lanesIn(60), "");
}
