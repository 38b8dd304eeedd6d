#pragma once

/// The moments at which the bubble game writes what the player has. What one of them cannot write stays in
/// memory, and the next one writes it.
namespace SavePoint {

/// Saves the counts and any progress left unsaved: the move to the background and the title's back key. False
/// when something is still unsaved.
bool saveAll();

/// Writes the counts when they have changed, and what an earlier save could not: every change of screen.
void saveChanges();

/// As `saveChanges`, at the end of the game, after which nothing is saved: it waits for a locked database as
/// the start does.
void saveAtTheEnd();

} // namespace SavePoint
