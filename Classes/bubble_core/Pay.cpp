/*
 * Logs each request and passes it on to the matching host function.
 */
#include "Pay.h"

#include "HostBridge.h"
#include "core/Log.h"

using engine::logLine;

Pay* Pay::getInstance() {
    // The first call makes the one instance, which later calls return.
    if (!mPay)
        mPay = new Pay;
    return mPay;
}

void Pay::cMoreGame() {
    logLine("pay---->click cMoreGame");
    moreGame();
}

void Pay::cAbout() {
    logLine("pay---->click about");
    about();
}

void Pay::cExitGame() {
    logLine("pay---->click cExitGame");
    exitGame();
}

bool Pay::getMusicOn() {
    logLine("pay---->getMusicOn");
    return isOpenMusic();
}
