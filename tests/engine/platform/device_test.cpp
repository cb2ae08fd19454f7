/*
 * Checks how a locale name maps to a language and which addresses are handed to the desktop's
 * opener. The link test replaces PATH with a scratch folder, so that at first no opener is found,
 * and then installs a script there which reports its arguments through a named pipe. What comes
 * out of the pipe shows exactly what the opener received.
 */
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "engine/platform/language.h"
#include "engine/platform/links.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace bw {
namespace {

TEST(Language, ComesFromTheLocalesName) {
    const std::pair<const char*, Language> cases[] = {{"pt_BR.UTF-8", Language::Portuguese},
                                                      {"de@euro", Language::German},
                                                      {"ja", Language::Japanese},
                                                      {"C.UTF-8", Language::English},
                                                      {"", Language::English},
                                                      {"nl_NL", Language::Other},
                                                      {"fry_NL", Language::Other}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

/// The only program that can be found is an opener that writes its arguments into a pipe.
class LinksTest : public WorldTest {
protected:
    // `path_` is initialised before this body runs, so it holds the old PATH that the destructor
    // puts back.
    LinksTest() { setenv("PATH", folder.path().c_str(), 1); }
    ~LinksTest() override { setenv("PATH", path_.c_str(), 1); }

    void InstallOpener() {
        const std::string opener = folder.path() + "/xdg-open";
        ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" >" << pipe << '\n';
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    ScratchFolder folder;
    const std::string pipe = folder.path() + "/opened";

private:
    const std::string path_ = std::getenv("PATH");
};

TEST_F(LinksTest, OnlyHttpsIsOpenedAndNoShellReadsIt) {
    // A shell that read this would run `id`, split at the semicolon or drop the quotes, so an
    // unchanged address proves that none did.
    const std::string address = "https://store.example/?a=$(id);b=`id`&c='*'";
    EXPECT_FALSE(Links::Open(address));
    EXPECT_EQ(TakeWarnings().size(), 1u);

    InstallOpener();
    for (const char* refused : {"", "https://", "https:///etc", "http://a.example", "file:///etc", "--help",
                                "https://a.example/ b", "https://a.example/\n"}) {
        EXPECT_FALSE(Links::IsAllowed(refused)) << refused;
    }
    // Refused while the opener is installed, so a call that started it anyway would put this
    // address into the pipe.
    ASSERT_FALSE(Links::Open("file:///etc"));
    ASSERT_TRUE(Links::Open(address));
    std::string opened;
    // Opening the pipe waits until the script opens its end. The script puts a bar after each
    // argument, so one bar at the end means one argument.
    std::ifstream(pipe) >> opened;
    EXPECT_EQ(opened, address + '|');
}

}  // namespace
}  // namespace bw
