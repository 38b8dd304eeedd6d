#pragma once

/// Turns real time into fixed steps, whatever the display's rate.
class StepClock {
public:
    /// How many whole steps are due now that the time of `passed` more has gone by. After a long stall, only
    /// a few.
    int stepsAfter(double passed);

private:
    double m_owed = 0; ///< In steps; a little below 0 when running ahead.
};
