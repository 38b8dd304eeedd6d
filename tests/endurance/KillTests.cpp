#include "Endurance.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "LogCapture.h"
#include "Saves.h"
#include "Shop.h"
#include "UserData.h"
#include "XmlManager.h"
#include "io/UserDefaults.h"

#include <climits>
#include <csignal>
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

using namespace engine;

namespace {

XmlManager& progress() {
    return *XmlManager::shareXmlManager();
}

void saveCounts(int count) {
    g_iCoin = g_iProp_Ice = g_iProp_Sprite = count;
    UserData::save();
}

/// Buys a story as the world page does.
void buyStory(int story) {
    g_iCoin = 600;
    progress().storyId = story;
    UserData::payFor(600, [] { return progress().openTheStoryForGood(); });
}

void saveRecord(int count) {
    GameScene::moneys = GameScene::mubiaoScore = count;
    Shop::saveToRMS_isBuy();
}

/// From an empty directory on, these create every saved file and replace it. Each writes a file at most once.
const std::vector<void (*)()> kSaves = {
    [] { UserData::load(); },
    [] { saveCounts(1); },
    [] { progress().SetStoryInfo(); },
    [] { progress().SetLevelInfo(); },
    [] { make<GameLayer>(); },
    [] { progress().SaveLevelConfigInfo(1); },
    [] { progress().SaveLevelConfigInfo(3); },
    [] { progress().storyId = 2, progress().openTheStory(); },
    [] { UserDefaults::shared().setInteger("num", 1); },
    [] { UserDefaults::shared().setInteger("num", 22); },
    [] { saveRecord(1); },
    [] { saveRecord(2); },
    [] { buyStory(3); },
    [] { saveCounts(2); },
};

/// The one of `kSaves` that pays with one file for what it writes into another: the last but one.
const size_t kPurchase = kSaves.size() - 2;

/// The signal by which the saving process says that another of `kSaves` is done.
constexpr int kSaved = SIGUSR1;

struct Death {
    int moments = 0; ///< Beginnings and ends of system calls that the process lived to see.
    size_t savesDone = 0;
};

/// Runs `kSaves` in a new process, and kills it at a given moment or after so many saves. Files change only
/// in system calls, so counting those reaches every moment that matters, and the same ones in every run.
Death saveUntilKilled(const TempDirectory& data, int lastMoment, size_t lastSave) {
    repeatableOptions({}, data).apply();
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) {
            for (const auto save : kSaves) {
                save();
                raise(kSaved);
            }
        }
        _exit(EXIT_FAILURE);
    }

    Death death;
    for (int status = 0;; ptrace(PTRACE_SYSCALL, child, nullptr, nullptr)) {
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
            throw std::runtime_error("the saving process cannot be traced, or has crashed");
        death.savesDone += WSTOPSIG(status) == kSaved;
        if (++death.moments >= lastMoment || death.savesDone == lastSave)
            break;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return death;
}

/// What the next start finds. A database is told by its counts, since opening it completes a recovery.
FileContents stateOf(const TempDirectory& data) {
    FileContents state = contentsOf(data);
    const auto newPlayer = std::tuple(g_iCoin, g_iProp_Ice, g_iProp_Sprite);
    EXPECT_TRUE(UserData::load());
    state["UserData.db"] = formatted("%d %d %d", g_iCoin, g_iProp_Ice, g_iProp_Sprite);
    std::tie(g_iCoin, g_iProp_Ice, g_iProp_Sprite) = newPlayer;
    return state;
}

std::string contentIn(const FileContents& state, const std::string& name) {
    return state.contains(name) ? state.at(name) : "(no file)";
}

} // namespace

TEST(KillTest, EveryFileHoldsItsOldStateOrItsNewOne) {
    const LogCapture log;
    std::vector<FileContents> afterSaves;
    int moments = 0;
    for (size_t saves = 0; saves <= kSaves.size(); ++saves) {
        const TempDirectory data;
        moments = saveUntilKilled(data, INT_MAX, saves).moments;
        afterSaves.push_back(stateOf(data));
    }
    ASSERT_EQ(afterSaves.back().size(), 6u);

    Dice dice("kills");
    const int wanted = shortOrLong(40, 200);
    int leftDrafts = 0;
    for (int kills = 0; kills < wanted;) {
        const TempDirectory data;
        const Death death = saveUntilKilled(data, dice.between(1, moments), kSaves.size());
        if (death.savesDone == kSaves.size())
            continue;
        ++kills;

        const FileContents state = stateOf(data);
        for (const auto& [name, last] : afterSaves.back()) {
            ASSERT_THAT(contentIn(state, name),
                        testing::AnyOf(contentIn(afterSaves[death.savesDone], name),
                                       contentIn(afterSaves[death.savesDone + 1], name)))
                << name << ", killed at moment " << death.moments << " in save " << death.savesDone;
        }
        if (death.savesDone == kPurchase) {
            const auto isAsAfter = [&](size_t saves, const char* name) {
                return contentIn(state, name) == contentIn(afterSaves[saves], name);
            };
            EXPECT_FALSE(isAsAfter(kPurchase + 1, "UserData.db") && isAsAfter(kPurchase, "storyConfig.xml"))
                << "the story was paid for and left locked, killed at moment " << death.moments;
        }
        leftDrafts +=
            std::ranges::any_of(state, [&](auto& file) { return !afterSaves.back().contains(file.first); });

        // The next process saves over what is left, and clears the drafts that nobody will finish.
        saveUntilKilled(data, INT_MAX, kSaves.size());
        ASSERT_TRUE(stateOf(data) == afterSaves.back()) << "killed at moment " << death.moments;
    }
    EXPECT_EQ(complaintsIn(log.text()), "");
    EXPECT_GT(leftDrafts, 0) << "no kill came in the middle of a write";
    reportFigure(wanted, "kills while saving");
    reportFigure(leftDrafts, "kills that left a draft or a journal");
}
