#pragma once

#include "BaseDialog.h"

class Number;

/// Ends a won level with its stars and score, and also offers the next level.
class VictoryDialog : public BaseDialog {
public:
    VictoryDialog(PopMode mode, int stars);

    static VictoryDialog* create(PopMode mode, int stars) { return engine::make<VictoryDialog>(mode, stars); }

    int shownScore() const { return m_dShowScore; }
    void setCurScore(int score);

private:
    void onPoppedUp() override { setStars(); }

    /// Lets the earned stars land one after the other.
    void setStars();
    void starLanded(engine::Vec2 burstPlace);
    void setHistoryScore();

    void returnRoomClicked();
    void nextLevelClicked();

    int m_dStarsNum;
    int m_dShowScore = 0;
    Number* m_pScoreNumber = nullptr;
};
