#pragma once

#include <functional>

// What the bubble game's player owns. Screens change these directly; `UserData` carries them to the disk.

inline int g_iCoin = 300;
inline int g_iProp_Gift = 0;   ///< Gifts, which no level spends.
inline int g_iProp_Ice = 0;    ///< Sight line props.
inline int g_iProp_WSheet = 0; ///< Recovery force props.
inline int g_iProp_YSheet = 0; ///< Ideas eliminate props.
inline int g_iProp_Sprite = 0; ///< Time stands still props.

// Switches, which are on at every start.

inline bool g_bAllowedMusic = true;
inline bool g_bAllowedVoice = true; ///< Sound effects.
inline bool g_bAllowedExit = true;  ///< Off while a menu screen is leaving, so that it leaves only once.

/// The one row of "UserData.db" in the writable directory. The file is open only during a call.
namespace UserData {

/// Reads the counts into the globals, or stores the globals for a new player. A damaged file is set aside
/// and a new one begun. False when no counts could be read or stored; the globals then keep their values.
bool load();

/// Stores the globals and tells whether that worked. Writes nothing unless `load` has succeeded, because a
/// new player's counts would then replace the real ones; but sets up a store that `load` could not create.
bool save();

/// Saves when the counts have changed since the file was read or written, or when the last save failed;
/// true when the file is up to date.
bool savePending();

/// As `savePending`, for the end of the game: no save point follows, so it waits for another program's lock
/// as the start does, and logs the counts that are lost when it still cannot save.
bool saveAtTheEnd();

/// Takes `price` coins for what `give` writes into another file, so that the file never gives it unpaid:
/// the database is held before `give` runs, and the coins are committed once it has returned true. False
/// sells nothing: the file cannot be held within a save point's wait, cannot take the coins, or `give`
/// returned false; the counts and the database are then as they were.
bool payFor(int price, const std::function<bool()>& give);

} // namespace UserData
