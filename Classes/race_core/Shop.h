#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

/// Saves and loads "good_rms", the record of everything that lasts in the race game.
class Shop {
public:
    /// One integer of the record: the static that it holds and the values that the reader takes.
    struct Field {
        int* value;
        int least = INT_MIN;
        int most = INT_MAX;
        int ceiling = INT_MAX; ///< A higher value is read as this one.

        /// The highest value that a save keeps as it is. Every change that the game makes stops here.
        int top() const { return std::min(most, ceiling); }
    };

    /// In the order of the file.
    static const std::vector<Field>& fields();

    /// `value` with `amount` (not negative) added, but no higher than the top of its field when it is one of
    /// the record's statics, so that what the next save writes reads back the same.
    static int raised(const int& value, int amount = 1);

    /// Whether `value` can take `amount` more and still be saved as it is.
    static bool hasRoom(const int& value, int amount = 1);

    /// The stock that a paid item is still on its way to, if any. Every save counts that item, since the game
    /// may be killed before it arrives.
    static inline const int* owedStock = nullptr;

    /// Writes the whole record; a failure is logged and leaves the old one. Nothing is written over a record
    /// that could not be read. Always 1.
    static int saveToRMS_isBuy(int unused = 0);

    /// Reads the whole record into the statics. They keep their values when there is none, when it is
    /// damaged, in which case it is renamed aside, and when it cannot be read, in which case it stays and is
    /// not saved over while the process lives. Always 1.
    static int readFromRMS_isBuy(int unused = 0);

    /// Reads the record unless this process has done so. Every way into the race game starts here.
    static void loadOnce();

    /// Saves only after `loadOnce`, so that a player's record is never replaced by the starting values.
    static void saveIfLoaded();

    /// Saves again when the last save could not be written.
    static void saveIfUnwritten();

    /// Takes the statics from the bytes of a record; false, with nothing changed, when it is damaged.
    static bool restore(std::string bytes);

private:
    static inline bool loaded = false;
    static inline bool unreadable = false; ///< The record is there, and this process could not read it.
    static inline bool unwritten = false;  ///< The last save failed, so the file lacks a change.
};
