#pragma once

/// The title screen's way to the host's own pages. Despite its name, nothing is paid through it.
class Pay {
public:
    static Pay* getInstance();

    void cMoreGame();
    void cAbout();
    void cExitGame();
    bool getMusicOn();

private:
    Pay() = default;

    static inline Pay* mPay = nullptr;
};
