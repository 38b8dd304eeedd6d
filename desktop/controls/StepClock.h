#pragma once

/// Turns real time into fixed steps, whatever the display's rate.
class StepClock {
public:
    explicit StepClock(double interval) : m_interval(interval) {}

    /// How many steps are due now that `seconds` more have passed. After a long stall, only a few.
    int stepsAfter(double seconds);

private:
    double m_interval;
    double m_owed = 0; ///< In steps; a little below 0 when running ahead.
};
