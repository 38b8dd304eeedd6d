#include "LogCapture.h"
#include "Options.h"
#include "Stage.h"
#include "audio/AudioDevice.h"
#include "audio/mixer/Mixer.h"
#include "io/Property.h"
#include "io/UserDefaults.h"

#include <csignal>
#include <sys/resource.h>
#include <thread>

using FileTest = Stage;

TEST_F(FileTest, AFailedWriteLeavesTheOldFileAndNoLitter) {
    const LogCapture log;
    ASSERT_TRUE(files::write(data / "save", "old"));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tiny{10, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = files::write(data / "save", std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_EQ(data.read("save"), "old");
    EXPECT_FALSE(data.has("save.new"));
    EXPECT_TRUE(log.has("cannot write"));
}

TEST_F(FileTest, DefaultsLastAndDamagedFilesAreAllKept) {
    data.write("defaults.txt.damaged", "earlier");
    data.write("defaults.txt", "num many");
    EXPECT_EQ(UserDefaults::shared().integer("num", 5), 5);
    UserDefaults::shared().setInteger("num", -7);
    EXPECT_EQ(UserDefaults().integer("num", 0), -7);
    EXPECT_EQ(data.read("defaults.txt.damaged"), "earlier");
    EXPECT_EQ(data.read("defaults.txt.damaged-2"), "num many");
}

TEST_F(FileTest, PropertyListsThatAreBrokenOrBottomlessAreRefused) {
    std::string deep = "<true/>";
    for (int level = 0; level < 100; ++level)
        deep = "<array>" + deep + "</array>";
    for (const std::string& text :
         {std::string(), std::string("<plist><dict><key>a</key>"), "<plist>" + deep + "</plist>"})
        EXPECT_FALSE(Property::parse(text));
}

TEST_F(FileTest, MusicAndEffectsReachTheSoundDevice) {
    files::setDirectories(defaultResources(), data.path());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    const std::function<bool(AudioDevice&)> plays[] = {
        [](AudioDevice& device) { return device.playMusic("music/Music_Back.mp3", true); },
        [](AudioDevice& device) { return device.playMusic("music/Game_Back.ogg", true); },
        [](AudioDevice& device) { return device.playEffect("Sound/buy.ogg"); },
    };
    for (const auto& play : plays) {
        const TempDirectory speaker;
        setenv("SDL_DISKAUDIOFILE", (speaker / "sound").c_str(), 1);
        const auto mixer = openMixer();
        ASSERT_TRUE(mixer && play(*mixer));
        EXPECT_FALSE(mixer->playEffect("storyConfig.xml"));

        const auto sounded = [&] {
            return speaker.read("sound").find_first_not_of('\0') != std::string::npos;
        };
        for (int tries = 0; tries < 2000 && !sounded(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(sounded());
    }
}
