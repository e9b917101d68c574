/*
 * Checks how one scene's sound lists are resolved to a single sound, and how sound names are
 * parsed. GetSoundName is given a list with a season, hour and weather; it picks among the entries
 * for the matching condition, falls back to the Default entries, and returns None if there are
 * none of those either. The parsing test goes through the numbers instead of a list of names, so
 * it covers members that no other test mentions.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/audio/SceneSoundsItem.h"
#include "core/audio/SoundName.h"

namespace {

// One sound per condition, so the choice names the condition it matched.
SceneSoundsItem EveryCondition(bool withDefault) {
    SceneSoundsItem item;
    item.ambient = {{EnvironmentCondition::DryDay, SoundName::AmbientDayDryForest},
                    {EnvironmentCondition::DryNight, SoundName::AmbientNightDryForest},
                    {EnvironmentCondition::DryWinterDay, SoundName::AmbientWinterDayDryForest},
                    {EnvironmentCondition::DryWinterNight, SoundName::AmbientWinterNightDryForest},
                    {EnvironmentCondition::WeatherLightRain, SoundName::AmbientLightRain},
                    {EnvironmentCondition::WeatherHeavyRain, SoundName::AmbientHeavyRain},
                    {EnvironmentCondition::WeatherLightSnow, SoundName::AmbientLightSnow},
                    {EnvironmentCondition::WeatherHeavySnow, SoundName::AmbientHeavySnow}};
    // Default uses a sound that no other entry has, so a fallback cannot be mistaken for a real
    // match.
    if (withDefault) item.ambient.push_back({EnvironmentCondition::Default, SoundName::AmbientCave1});
    return item;
}

// One row of inputs and the sound they must lead to; the sound in turn tells which condition was
// matched.
struct Case {
    Season season;
    int hour;
    Weather weather;
    SoundName expected;
};

}  // namespace

// Day runs from hour 6 up to and including 19, in winter as in the other seasons. Wet and snowy
// weather ignores both season and hour: light rain at midnight in winter still gives the rain
// sound. The list also holds a Default entry throughout, so the rows show that it is not mixed in
// with a specific match.
TEST(SceneSoundsItemTest, TheChoiceFollowsSeasonHourAndWeather) {
    const Case cases[] = {
        {Season::Winter, 5, Weather::Dry, SoundName::AmbientWinterNightDryForest},
        {Season::Winter, 6, Weather::Dry, SoundName::AmbientWinterDayDryForest},
        {Season::Winter, 19, Weather::Dry, SoundName::AmbientWinterDayDryForest},
        {Season::Winter, 20, Weather::Dry, SoundName::AmbientWinterNightDryForest},
        {Season::Summer, 5, Weather::Dry, SoundName::AmbientNightDryForest},
        {Season::Summer, 6, Weather::Dry, SoundName::AmbientDayDryForest},
        {Season::Autumn, 19, Weather::Dry, SoundName::AmbientDayDryForest},
        {Season::Spring, 23, Weather::Dry, SoundName::AmbientNightDryForest},
        {Season::Winter, 0, Weather::LightRain, SoundName::AmbientLightRain},
        {Season::Summer, 13, Weather::HeavyRain, SoundName::AmbientHeavyRain},
        {Season::Spring, 2, Weather::LightSnow, SoundName::AmbientLightSnow},
        {Season::Winter, 21, Weather::HeavySnow, SoundName::AmbientHeavySnow},
        // A weather no condition names falls back to the Default entries.
        {Season::Spring, 12, Weather::None, SoundName::AmbientCave1},
    };
    SceneSoundsItem item = EveryCondition(true);
    for (const Case& c : cases) {
        // Season, hour and weather are put into the trace because the rows have no names of their
        // own.
        SCOPED_TRACE(std::string(ToString(c.season)) + " " + std::to_string(c.hour) + " " +
                     std::string(ToString(c.weather)));
        EXPECT_EQ(item.GetSoundName(item.ambient, c.season, c.hour, c.weather), c.expected);
    }
}

// Default entries answer dry weather too, not just weather without a condition. Without them a
// miss gives None: at hour 22 the dry condition is DryNight, which a list holding just DryDay
// cannot serve, and an empty list gives None at noon as well.
TEST(SceneSoundsItemTest, DefaultEntriesServeEveryWeatherAndNothingGivesNone) {
    SceneSoundsItem onlyDefault;
    onlyDefault.music = {{EnvironmentCondition::Default, SoundName::MusicFarm}};
    for (Weather w : {Weather::Dry, Weather::LightRain, Weather::HeavySnow})
        EXPECT_EQ(onlyDefault.GetSoundName(onlyDefault.music, Season::Winter, 22, w), SoundName::MusicFarm);

    SceneSoundsItem dayOnly;
    dayOnly.music = {{EnvironmentCondition::DryDay, SoundName::MusicFarm}};
    EXPECT_EQ(dayOnly.GetSoundName(dayOnly.music, Season::Spring, 22, Weather::Dry), SoundName::None);
    EXPECT_EQ(dayOnly.GetSoundName(dayOnly.ambient, Season::Spring, 12, Weather::Dry), SoundName::None);
}

// The two day entries stand on either side of a night entry, so the random pick has to be made
// among the matches and not over the whole list. With an even choice, 200 draws would miss one of
// the two with a chance of about 2 to the power of -199.
TEST(SceneSoundsItemTest, SeveralMatchingEntriesAreEachChosenSometimes) {
    SceneSoundsItem item;
    item.ambient = {{EnvironmentCondition::DryDay, SoundName::AmbientCave1},
                    {EnvironmentCondition::DryNight, SoundName::AmbientCave2},
                    {EnvironmentCondition::DryDay, SoundName::AmbientDayDryForest}};
    std::set<SoundName> seen;
    for (int i = 0; i < 200; ++i) seen.insert(item.GetSoundName(item.ambient, Season::Spring, 10, Weather::Dry));
    EXPECT_EQ(seen, (std::set<SoundName>{SoundName::AmbientCave1, SoundName::AmbientDayDryForest}));
}

// Each member must survive the way to text and back, both by name and by number.
TEST(SoundNameTest, EveryMemberParsesByNameAndNumber) {
    int members = 0;
    for (int32_t n = 0; n < 8000; ++n) {
        const auto sound = static_cast<SoundName>(n);
        // Member numbers have gaps, so most of the range is skipped. A member numbered 8000 or
        // above would need a higher loop limit.
        if (!IsSoundNameMember(sound)) continue;
        ++members;
        EXPECT_EQ(TryParseSoundName(SoundNameToString(sound)), sound);
        EXPECT_EQ(TryParseSoundName(std::to_string(n)), sound);
    }
    // Must be updated whenever a member is added or removed.
    EXPECT_EQ(members, 108);
    // Parsing ignores the case of the first letter. A number that belongs to no member, such as
    // 99, an unknown name and an empty text all give no value instead of None.
    EXPECT_EQ(TryParseSoundName("bossSliimeTentacleAttack"), SoundName::BossSliimeTentacleAttack);
    EXPECT_EQ(TryParseSoundName("3601"), SoundName::BossSliimeTentacleAttack);
    EXPECT_FALSE(TryParseSoundName("99"));
    EXPECT_FALSE(TryParseSoundName("Thunder"));
    EXPECT_FALSE(TryParseSoundName(""));
}
