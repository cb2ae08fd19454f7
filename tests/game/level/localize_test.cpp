/*
 * Checks how language files are parsed and how texts, numbers and pictures follow the chosen
 * language. The parser tests hand strings straight to ParseLanguageFile, and one test compares the
 * language files in Resources with the English one. The rest share a fixture that fills a scratch
 * folder with a tiny English and a tiny Arabic file, then switch language by SetCurrentLanguage or
 * through the stored preference.
 */
#include "game/level/services/localize.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/common/preference_keys.h"
#include "game/frontend/chapters/chapters.h"
#include "game/level/services/fix_gui_text_cs.h"
#include "game/level/services/localize_image.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace bw {
namespace {

using LanguageFile = WorldTest;

TEST_F(LanguageFile, IsCutAtTheFirstTabOrEqualsSignWhateverItsLineEnds) {
    // Spaces round the key and at the end of the value go, but a later tab or equals sign stays in
    // the value: "b=1=2\t3" gives "b" and "1=2\t3". The empty line and the stray line have no
    // separator and are dropped, while an empty key or an empty value is kept.
    const LanguageTable expected{{"a", "x = y"}, {"b", "1=2\t3"}, {"", "nameless"}, {"c", ""}, {"d", "p\rq"}};
    for (const char* end : {"\n", "\r\n", "\n\r"}) {
        // The \r inside "p\rq" is no line end and must survive all three replacements.
        const std::string file =
            Replaced("\xEF\xBB\xBF a\tx = y |b=1=2\t3||stray line|=nameless|c =|d=p\rq", "|", end);
        EXPECT_EQ(ParseLanguageFile(file, "file"), expected);
    }
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(LanguageFile, LoadsWithAWarningDespiteARepeatedKeyOrBrokenUtf8) {
    // The byte C3 opens a two-byte character, but "(" cannot continue it, so U+FFFD replaces C3
    // and "(" is kept. Of the two values for "a" the first wins.
    EXPECT_EQ(ParseLanguageFile("a=first\na=second\nb=x\xC3(\nc=fine", "file"),
              (LanguageTable{{"a", "first"}, {"b", "x\uFFFD("}, {"c", "fine"}}));
    EXPECT_EQ(TakeWarnings(),
              (std::vector<std::string>{"file:2: the key \"a\" is repeated", "file:3: this is not UTF-8"}));
}

TEST_F(LanguageFile, EveryLanguageHasEveryKeyAndAGlyphForEveryCharacter) {
    const auto read = [](std::string_view language) {
        const std::string name = Concat("localization/", language, ".txt");
        return ParseLanguageFile(Resources::Read(name).value(), name);
    };
    const LanguageTable english = read("English");
    for (int card = 0; card < kCardCount; ++card) EXPECT_TRUE(english.contains(TitleKeyOfCard(card))) << card;

    // Keys are compared in both directions: a language may neither lack an English key nor have
    // one that English lacks.
    for (const LanguageFacts& language : kLanguages) {
        const LanguageTable table = read(language.name);
        for (const auto& [key, text] : english)
            EXPECT_TRUE(table.contains(key)) << language.name << " lacks " << key;
        for (const auto& [key, text] : table) {
            SCOPED_TRACE(Concat(language.name, ' ', key));
            EXPECT_TRUE(english.contains(key));
            EXPECT_FALSE(text.empty());
            for (const Typeface typeface : {Typeface::Plain, Typeface::Bold, Typeface::Stencil}) {
                const auto drawable = [typeface](char32_t character) {
                    return HasGlyph(character, typeface);
                };
                EXPECT_TRUE(std::ranges::all_of(Utf8::Decode(text), drawable));
            }
        }
    }
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{});
}

class LocalizeTest : public WorldTest {
protected:
    LocalizeTest() {
        // The folders must exist before the files are written, because std::ofstream creates none.
        std::filesystem::create_directories(data.path() + "/localization/UI/Arabic");
        Resources::SetFolder(data.path());
        Device::SetUserLanguage(Language::English);
        // Each stream is a temporary that closes at the end of its statement, so the file is
        // complete before a test loads it. The "\\n" reaches the file as a backslash and an n,
        // which a label shows as a line break.
        std::ofstream(Resources::PathOf("localization/English.txt")) << "wave=Wave\\n12\nonly=English";
        std::ofstream(Resources::PathOf("localization/Arabic.txt")) << "wave=موجة 12";
    }

    static Label& AddText(const char* key) {
        auto& label = Object::Make("Text").Add<Label>();
        // Set ahead of Localize, so that a key without a text can be seen to leave the label as it
        // was.
        label.SetText("before");
        label.object().Add<Localize>(key);
        return label;
    }

    ScratchFolder data;
};

TEST_F(LocalizeTest, ShownTextsFollowASwitchAtOnceAndHiddenOnesWhenShown) {
    const Label& shown = AddText("wave");
    const Label& hidden = AddText("wave");
    const Label& untranslated = AddText("only");
    hidden.object().SetActive(false);
    EXPECT_EQ(shown.text(), "Wave\n12");

    Localize::SetCurrentLanguage(Language::Arabic);
    // The label gets Arabic digits, but GetLocalizedString returns the table's text with its 12
    // unchanged. For a key that Arabic lacks, the label keeps its English while the lookup gives
    // an empty string.
    EXPECT_EQ(shown.text(), "موجة ١٢");
    EXPECT_EQ(untranslated.text(), "English");
    EXPECT_EQ(Localize::GetLocalizedString("wave"), "موجة 12");
    EXPECT_EQ(Localize::GetLocalizedString("only"), "");
    hidden.object().SetActive(true);
    EXPECT_EQ(hidden.text(), shown.text());

    Preferences::WriteInt(Pref::Locale, 10);
    // The preference was written directly, so this flag is what has the next step take up the
    // stored choice.
    Localize::UpdateLanguage = true;
    Step();
    EXPECT_EQ(shown.text(), "Wave\n12");
}

TEST_F(LocalizeTest, LocalizeTextReturnsWhatIsShown) {
    Localize& text = *AddText("").Get<Localize>();
    EXPECT_EQ(text.LocalizeText("unknown"), "before");
    EXPECT_EQ(text.LocalizeText("wave"), "Wave\n12");
    EXPECT_EQ(text.LocalizeText(std::nullopt), "EMPTY STRING");
    EXPECT_EQ(text.Get<Label>()->text(), "Wave\n12");
}

TEST_F(LocalizeTest, AMissingLanguageIsStoredButReadsAsEnglishAndWithoutThatTheTableStays) {
    Localize::SetCurrentLanguage(Language::Turkish);
    EXPECT_EQ(Preferences::ReadInt(Pref::Locale), 37);
    EXPECT_EQ(Localize::curLanguage, "English");
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Missing locale 'Turkish', loading English."});

    // Neither Arabic nor the English fallback can be found here, so the table loaded before stays
    // in use.
    Resources::SetFolder(data.path() + "/nowhere");
    Localize::SetCurrentLanguage(Language::Arabic);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Locale Language 'English' not found!"});
    EXPECT_EQ(Localize::GetLocalizedString("only"), "English");
}

TEST_F(LocalizeTest, AnImageTakesTheLanguagesPictureAndKeepsItsOwnWithoutASoundOne) {
    Bitmap(3, 2, kWhite).SavePng(Resources::PathOf("localization/UI/Arabic/sign.png"));
    std::ofstream(Resources::PathOf("localization/UI/Arabic/torn.png")) << "no picture";
    Preferences::WriteInt(Pref::Locale, 1);
    std::vector<Ref<Image>> images;
    for (const char* key : {"sign", "torn", "absent"}) {
        images.emplace_back(Object::Make("Image").Add<Image>());
        images.back()->object().Add<LocalizeImage>().localizationKey = key;
    }
    // The images run for half a second before a Localize component exists; the picture is due
    // within 0.2 seconds of adding one.
    Play(0.5f);
    AddText("wave");
    Play(0.2f);
    ASSERT_TRUE(images[0]->sprite);
    EXPECT_EQ(images[0]->sprite->texture->bitmap.width, 3);
    EXPECT_FALSE(images[1]->sprite || images[2]->sprite);
}

TEST_F(LocalizeTest, AFixedNumberIsConvertedOnlyInArabic) {
    for (const auto& [language, shown] : {std::pair{Language::English, "40"}, {Language::Arabic, "٤٠"}}) {
        Localize::SetCurrentLanguage(language);
        auto& label = Object::Make("Number").Add<Label>();
        label.SetText("40");
        label.object().Add<FixGUITextCS>().ConvertNumber = true;
        Step();
        EXPECT_EQ(label.text(), shown);
    }
}

}  // namespace
}  // namespace bw
