/*
 * Keeps the player's progress in one record of integers and guards their ranges. A table of
 * fields, built once, ties each integer's place in the file to its variable, and loading, saving
 * and raising a value all work from it. loadOnce has to come before saveIfLoaded, which does
 * nothing until then. Loading checks the whole record before it changes a variable, and a file
 * that is there but cannot be read blocks saving.
 */
#include "Shop.h"

#include "Build.h"
#include "Chengjiu.h"
#include "GameScene.h"
#include "HeroType.h"
#include "MainMenuScene.h"
#include "WqRMS.h"
#include "core/Log.h"
#include "io/Files.h"

#include <climits>
#include <filesystem>
#include <span>

using namespace engine;

namespace {

constexpr char kRecordName[] = "good_rms";
constexpr int kLastStage = 11;
constexpr int kWildestStatistic = 1000;
constexpr int kHighestCount = 2'000'000'000; ///< Leaves a stock or the day counter room to rise.

using Field = Shop::Field;

// The order is the layout of the file: the field at index 3 lies at byte 12. Moving or inserting
// one would give later integers of an existing record to the wrong variables.
std::vector<Field> recordFields() {
    using Race = GameScene;
    std::vector<Field> fields;
    const auto add = [&](std::initializer_list<int*> values) {
        for (int* value : values)
            fields.push_back({value});
    };
    const auto addCounts = [&](std::initializer_list<int*> values) {
        for (int* value : values)
            fields.push_back({.value = value, .least = 0, .ceiling = kHighestCount});
    };
    const auto addRow = [&](std::span<int> row, int least = INT_MIN, int most = INT_MAX) {
        for (int& value : row)
            fields.push_back({&value, least, most});
    };

    add({&Race::maxScore});
    fields.push_back({&Race::moneys, 0});
    fields.push_back({&Race::passLevel, 0, kLastStage});
    addRow(Race::buyCar);
    add({&Race::FireTime, &Race::defendTime, &Race::bulletNum, &Race::fireNum, &Race::DefenceNun,
         &Race::isDouble, &Race::payLevel, &Race::overLevel0});
    fields.push_back({&Race::baoshi, 0});
    for (auto& boat : HeroType::dps)
        addRow(boat, 0, kWildestStatistic);
    for (auto& boat : Build::isBuyZhuanbei)
        addRow(boat, 0, Build::kTopLevel);
    addCounts({&Race::daoju0Count, &Race::daoju1Connt, &Race::daoju2Count, &Race::daoju3Count,
               &Race::daoju4Count, &Race::daoju5Count, &Race::daoju6Count, &Race::daoju7Count,
               &Race::daoju8Count, &Race::daoju9Count});
    addRow(Chengjiu::isChengjiu);
    add({&Race::mubiaoScore});
    addRow(Race::isxianshiChenjiu);
    addCounts({&MainMenuScene::gameDay});
    add({&MainMenuScene::dangday, &Race::teacheIsOver});
    return fields;
}

/// Takes all values of the open file or none, and closes it; `path` names it in the log. Says why a damaged
/// file is damaged: it has more bytes than the record or fewer (the file's own length, `size`, is named), or
/// a value outside its range, unless the range takes a higher value as its top, as older builds could write.
std::string takeOpenRecord(std::uintmax_t size, const std::string& path) {
    const std::vector<Field>& fields = Shop::fields();
    std::string fault;
    if (WqRMS::curFile->bytes.size() != WqRMS::kMostBytes)
        fault = formatted("it is %ju bytes where the record is %zu", size, WqRMS::kMostBytes);
    // Values wait here until the whole record has passed, so a fault in the last one leaves the
    // variables as they were.
    std::vector<int> values;
    std::vector<std::string> lowered;
    for (size_t index = 0; fault.empty() && index < fields.size(); ++index) {
        const Field& field = fields[index];
        const int value = WqRMS::readInt().value_or(0);
        const auto outside = [&] {
            return formatted("integer %zu, at byte %zu, is %d, outside %d to %d", index, 4 * index, value,
                             field.least, field.top());
        };
        // A value beyond `most` refuses the record, while one beyond just `ceiling` is lowered to
        // it and logged.
        if (value < field.least || value > field.most)
            fault = outside();
        else if (value > field.ceiling)
            lowered.push_back(outside() + formatted(", and is read as %d", field.ceiling));
        values.push_back(std::min(value, field.ceiling));
    }
    WqRMS::close();
    if (!fault.empty())
        return fault;

    for (const std::string& value : lowered)
        logLine("the race record %s: %s", path.c_str(), value.c_str());
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i].value = values[i];
    return "";
}

} // namespace

const std::vector<Field>& Shop::fields() {
    static const std::vector<Field> fields = recordFields();
    return fields;
}

// The field is found by address, so `value` must be the variable itself; a copy would get INT_MAX
// as its top. Comparing with top - amount keeps value + amount from overflowing, for an amount
// that is not negative. With a top of 100, 95 raised by 10 gives 100, and a value already above
// the top stays.
int Shop::raised(const int& value, int amount) {
    const auto field = std::ranges::find(fields(), &value, &Field::value);
    const int top = field == fields().end() ? INT_MAX : field->top();
    return value > top - amount ? std::max(value, top) : value + amount;
}

// True when the whole amount fits: with a top of 100, 95 and 10 give 100 - 10 = 90, not 95, so
// there is no room.
bool Shop::hasRoom(const int& value, int amount) {
    return raised(value, amount) - amount == value;
}

// Returns 1 even when nothing was saved; a failed close is remembered in `unwritten`, so that
// saveIfUnwritten can try again.
int Shop::saveToRMS_isBuy(int) {
    if (unreadable) {
        logLine("the race record is not saved, since the one there cannot be read");
        return 1;
    }
    const WqRMS record(kRecordName, false);
    // The owed item is added in the file alone, so it is in stock after a reload while the running
    // game does not count it.
    for (const Field& field : fields())
        WqRMS::writeInt(field.value == owedStock ? *field.value + 1 : *field.value);
    unwritten = WqRMS::close() != 0;
    return 1;
}

// A missing file changes nothing. A damaged one is set aside and later saves go on, while one that
// exists but cannot be read stops them.
int Shop::readFromRMS_isBuy(int) {
    const WqRMS record(kRecordName, true);
    const std::string path = WqRMS::getFilePath(kRecordName);
    if (WqRMS::isExist()) {
        // The reading stops one byte past the record, so a longer file tells its size here.
        std::error_code unknown;
        const std::uintmax_t size = WqRMS::curFile->bytes.size() > WqRMS::kMostBytes
                                        ? std::filesystem::file_size(path, unknown)
                                        : WqRMS::curFile->bytes.size();
        if (const std::string fault = takeOpenRecord(size, path); !fault.empty()) {
            logLine("the race record %s is damaged: %s", path.c_str(), fault.c_str());
            files::setAside(path);
        }
    } else if (std::error_code unknown; std::filesystem::exists(path, unknown)) {
        // It may hold the player's progress and be readable later.
        logLine("the race record %s cannot be read; it is kept as it is", path.c_str());
        unreadable = true;
    }
    return 1;
}

void Shop::loadOnce() {
    // The flag is set before the reading, so a failed load is not tried again.
    if (!std::exchange(loaded, true))
        readFromRMS_isBuy();
}

void Shop::saveIfLoaded() {
    // Saving before a load would replace the record with starting values.
    if (loaded)
        saveToRMS_isBuy();
}

void Shop::saveIfUnwritten() {
    if (unwritten)
        saveToRMS_isBuy();
}

bool Shop::restore(std::string bytes) {
    // Taken before the bytes are moved away. They then stand in for an opened file and pass the
    // same checks, and a fault leaves the variables unchanged.
    const size_t size = bytes.size();
    WqRMS::curFile = WqRMS::OpenFile{std::move(bytes)};
    return takeOpenRecord(size, kRecordName).empty();
}
