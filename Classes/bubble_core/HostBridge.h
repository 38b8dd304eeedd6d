#pragma once

// The bubble game's calls to the host's bridge class. A host that lacks a method is passed over in silence.

void moreGame();
void about();
void exitGame();

/// The host's music switch; false when it cannot be asked.
bool isOpenMusic();
