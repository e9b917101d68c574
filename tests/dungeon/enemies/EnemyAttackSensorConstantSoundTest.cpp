/*
 * Splices a looping audio source and the constant-sound component into the slime template, then
 * raises the animation relay's strike events by hand and watches whether the source plays. SetUp
 * registers the clip and the template before it instantiates the object, and the tests share the
 * slime, relay and source pointers it fetches. One test follows a strike from start to stop, the
 * other takes all health away in mid-strike.
 */
#include <gtest/gtest.h>

#include <string>

#include "dungeon/enemies/EnemiesFixture.h"
#include "dungeon/enemies/EnemyAnimationEvents.h"
#include "dungeon/enemies/EnemyAttackSensorConstantSound.h"
#include "platform/audio/AudioSource.h"

namespace {

using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyAnimationEvents;
using enemiestest::EnemiesTest;
using enemiestest::FakeHitter;

// A slime of 5 health humming a looped sound while it strikes.
class ConstantSoundTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        engine::Content::RegisterResource(
            "Audio/Clips", R"({"clips": [{"name": "hum", "length": 0.5, "frequency": 44100, "channels": 1}]})");
        std::string humming = SlimeTemplate("HummingSlime");
        const std::string controller = R"({"type": "EnemyAttackSensorController"},)";
        // The new components go in right behind the controller entry, which has to match the slime
        // template's text exactly: with no match, find returns npos and replace throws.
        humming.replace(humming.find(controller), controller.size(),
                        controller + R"({"type": "AudioSource", "clip": "hum", "loop": true},
                            {"type": "EnemyAttackSensorConstantSound"},)");
        engine::Content::RegisterTemplate("HummingSlime", humming);
        engine::GameObject* object = engine::Instantiate("HummingSlime", {4, 4, 0});
        ASSERT_NE(object, nullptr);
        Tick();
        slime = object->GetComponent<Enemy>();
        relay = object->GetComponent<EnemyAnimationEvents>();
        source = object->GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
    }

    Enemy* slime = nullptr;
    EnemyAnimationEvents* relay = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(ConstantSoundTest, TheSoundRunsFromTheStrikesStartToItsEnd) {
    EXPECT_FALSE(source->isPlaying());
    relay->AttackStart.Raise(Direction::Down, 0);
    EXPECT_TRUE(source->isPlaying());
    // Forty steps of 0.02 s make 0.8 s, longer than the 0.5 s clip, so a source that did not loop
    // would have run out here.
    Tick(40);
    relay->AttackStart.Raise(Direction::Down, 1);
    EXPECT_TRUE(source->isPlaying()) << "a later event of the strike keeps the loop going";
    relay->AttackStop.Raise();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(ConstantSoundTest, HealthGoneStopsTheSoundAndNoLaterStrikeStartsIt) {
    FakeHitter hitter{{0, 0, 0}, 0};
    relay->AttackStart.Raise(Direction::Left, 0);
    ASSERT_TRUE(source->isPlaying());
    slime->GetHit(2, &hitter);
    EXPECT_TRUE(source->isPlaying()) << "a survived hit changes nothing";
    // Of 5 health the first hit left 3, and this one takes it to exactly 0 with no stop event
    // raised.
    slime->GetHit(3, &hitter);
    EXPECT_FALSE(source->isPlaying());
    relay->AttackStart.Raise(Direction::Left, 1);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
