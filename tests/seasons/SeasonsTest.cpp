/*
 * Covers the seasonal events from the calendar up to what is seen in the scene. The first tests
 * check plain calculation: intensity by date, the seed and the random sequences. The others run
 * the real catalogue over a stage, where SetDate plays the server and a login makes the director
 * ask it. They compare environment, materials, particles and props during an event with those
 * before or after it.
 */
#include <gmock/gmock.h>

#include "core/Files.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Materials.h"
#include "engine/render/ParticleSystem.h"
#include "scene/map/Stage.h"
#include "seasons/SeasonalScenery.h"
#include "seasons/SubtractiveRandom.h"
#include "support/StoresTest.h"

using namespace std::chrono;
using namespace Velmora::Seasons;

namespace {

TEST(SeasonWindowTest, TheIntensityFollowsTheCalendar) {
    // Winter runs from 20 December to 6 January, with 5 days of rise and 3 of fall. Noon on the
    // 22nd is 2.5 / 5 = 0.5, and the 4th, two days before the end, is 2 / 3. Equal start and end
    // mean the whole year. A day that the month lacks becomes its last: 30 February is the 28th in
    // 2027 but the 29th in 2028.
    const SeasonWindow winter{12, 20, 1, 6, 5, 3}, allYear{3, 10, 3, 10}, shortFebruary{2, 30, 3, 2},
        never{2, 29, 2, 30};
    const std::tuple<SeasonWindow, SeasonWindow::Instant, float> cases[] = {
        {winter, sys_days(2026y / 12 / 20), 0},       {winter, sys_days(2026y / 12 / 22) + 12h, 0.5f},
        {winter, sys_days(2027y / 1 / 1), 1},         {winter, sys_days(2027y / 1 / 4), 2 / 3.0f},
        {winter, sys_days(2027y / 1 / 6), 0},         {winter, SeasonWindow::Instant::max(), 0},
        {allYear, sys_days(2026y / 3 / 9), 1},        {shortFebruary, sys_days(2027y / 2 / 28), 1},
        {shortFebruary, sys_days(2028y / 2 / 28), 0}, {never, sys_days(2028y / 2 / 29), 0},
    };
    for (const auto& [window, date, intensity] : cases) EXPECT_FLOAT_EQ(window.GetIntensity(date), intensity);

    const SeasonalEventSO event{"abc", winter};
    // 2 January lies in the later part of a window that opened the year before. The fixed number
    // guards the decor: another seed would place it differently.
    EXPECT_EQ(SeasonalDirector::BuildSeed(&event, event.GetOccurrenceYear(sys_days(2026y / 1 / 2))), 440921826);
}

TEST(SubtractiveRandomTest, ItGivesTheRecordedSequences) {
    for (const auto& entry : nlohmann::json::parse(*Files::Read(TestData("conformance/subtractive-random.json")))) {
        SubtractiveRandom random(entry["seed"]);
        // Skipped draws are made with NextDouble, whichever kind of draw is compared afterwards.
        for (int skipped = 0; skipped < entry["skip"]; ++skipped) random.NextDouble();
        const auto& bounds = entry["args"];
        for (double expected : entry["values"]) {
            // The number of recorded arguments chooses the call: none, an upper bound, or both
            // bounds.
            const double drawn = bounds.empty()       ? random.NextDouble()
                                 : bounds.size() == 1 ? random.Next(bounds[0])
                                                      : random.Next(bounds[0], bounds[1]);
            ASSERT_EQ(drawn, expected) << entry;
        }
    }
}

/// The game's own catalogue over a stage, with a server whose date the test sets.
class SeasonsTest : public StoresTest {
protected:
    // The director member already exists when this body runs, so the scene function can hand it
    // over.
    SeasonsTest() {
        World::Current().RegisterScene(SceneId::Game, [this] {
            Stage::Create(stores->adjustments);
            stores->adjustments.ApplyLevelAdjustments();
            SceneObject::Create("Camera").Add<Camera>().Object().tag = Camera::MainTag;
            AddSeasonalScenery(director, SceneId::Game);
        });
        World::Current().LoadSceneNow(SceneId::Game);
        engine.Advance(0.1);
    }

    // Counts the question even when there is no answer to give.
    Task<std::optional<int64_t>> AskServer() {
        ++questions;
        co_return serverTime;
    }

    // Raising the login makes the director ask at once, without waiting for its next regular
    // question.
    void SetDate(SeasonWindow::Instant date) {
        serverTime = date.time_since_epoch().count();
        loggedIn.Raise();
        engine.Advance(0.3);
    }

    static SceneObject& Find(std::string_view name) { return *World::Current().SceneRoot().Find(name); }
    // These are the properties of the shared material, so what an event leaves here would outlast
    // the scene.
    static PropertyBlock& Bar() { return Materials::Get("secondaryBending")->properties; }

    static std::vector<Vector3> PropPlaces() {
        std::vector<Vector3> places;
        for (const SceneObject* prop : Find("Seasonal Decor").Children()) places.push_back(prop->Position());
        return places;
    }

    std::optional<int64_t> serverTime;
    int questions = 0;
    Event<> loggedIn;
    // Must stay below the members above, because its initialiser passes on the login event and a
    // function that uses the other two.
    SeasonalDirector& director =
        SeasonalDirector::Bootstrap(SeasonalCatalogSO::Read(ContentNode::Load(SeasonalCatalogSO::ResourcePath)),
                                    {[this] { return AskServer(); }, loggedIn}, false);
};

TEST_F(SeasonsTest, TheServerIsAskedSoonerWhileItHasNotAnsweredAndItsSilenceEndsNothing) {
    // Three questions in about 31 s without an answer. SetDate brings the fourth; then 59 s pass
    // without another and 2 s more bring the fifth, so an answered director waits about a minute.
    engine.Advance(31);
    EXPECT_EQ(questions, 3);
    SetDate(sys_days(2026y / 12 / 26));
    serverTime.reset();
    engine.Advance(59);
    EXPECT_EQ(questions, 4);
    engine.Advance(2);
    EXPECT_EQ(questions, 5);
    // The last known date still counts while the server is silent.
    EXPECT_EQ(director.Current().event->eventId, "winter");
}

TEST_F(SeasonsTest, EveryEventShowsAndLeavesNoTrace) {
    // A copy, so the events cannot change what is compared at the end.
    const Environment before = Environment::Current();
    for (const year_month_day date : {2026y / 12 / 26, 2027y / 4 / 5, 2027y / 10 / 28}) {
        SetDate(sys_days(date));
        EXPECT_NE(Environment::Current().skybox, before.skybox);
        EXPECT_GT(director.Object().GetInChildren<ParticleSystem>()->ParticleCount(), 100);
        EXPECT_FALSE(Find("Floor").Get<Renderer>()->Properties().IsEmpty());
        EXPECT_GT(PropPlaces().size(), 15u);
        for (const Vector3& place : PropPlaces()) EXPECT_GT(place.z, 5) << "Well behind the gymnast";
    }
    EXPECT_GT(Environment::Current().bloom.intensity, 0);

    // A date outside all three events: each thing changed above must be back as it was.
    SetDate(sys_days(2027y / 12 / 1));
    EXPECT_EQ(Environment::Current().skybox, before.skybox);
    EXPECT_EQ(Environment::Current().ambientLight, before.ambientLight);
    EXPECT_EQ(Environment::Current().bloom.intensity, 0);
    EXPECT_FALSE(director.Object().GetInChildren<ParticleSystem>());
    EXPECT_TRUE(Find("Floor").Get<Renderer>()->Properties().IsEmpty());
    EXPECT_TRUE(PropPlaces().empty());
    EXPECT_FALSE(Bar().Get<std::shared_ptr<Texture>>("_BaseMap"));
}

TEST_F(SeasonsTest, TheDecorIsTheSameThroughOneOccurrenceAndGrowsWithIt) {
    SetDate(sys_days(2026y / 12 / 21) + 12h);
    const std::vector<Vector3> places = PropPlaces();
    const float halfway = Find("Seasonal Decor").Child(0).LocalScale().x;
    EXPECT_FALSE(Bar().Get<std::shared_ptr<Texture>>("_BaseMap")) << "No stripes yet";

    // Still the same occurrence, though the year has changed. Loading the scene again builds the
    // decor anew, so equal places must come from the seed.
    SetDate(sys_days(2027y / 1 / 2));
    World::Current().LoadSceneNow(SceneId::Game);
    engine.Advance(0.1);
    EXPECT_EQ(PropPlaces(), places);
    // At half intensity a prop has 0.8 of its full size.
    EXPECT_FLOAT_EQ(halfway, 0.8f * Find("Seasonal Decor").Child(0).LocalScale().x);
    EXPECT_TRUE(Bar().Get<std::shared_ptr<Texture>>("_BaseMap"));

    // The next winter is another occurrence with another seed.
    SetDate(sys_days(2027y / 12 / 21) + 12h);
    EXPECT_NE(PropPlaces(), places);
}

TEST_F(SeasonsTest, WhatThePlayerChoosesDuringAnEventIsThereAfterIt) {
    SetDate(sys_days(2026y / 12 / 26));
    stores->adjustments.SetSkyAdjustment(2);
    // Copied before time advances, so it holds the chosen sky without the event's tint.
    const Environment chosen = Environment::Current();
    stores->adjustments.SetSecondaryColorAdjustment(SerializableColor{0, 255, 0, 255});
    engine.Advance(0.3);
    EXPECT_NE(Environment::Current().skybox, chosen.skybox) << "The new sky is tinted, too";
    // The event keeps the bar white over the chosen green, which shows once the event has ended.
    EXPECT_EQ(Bar().Get<Color>("_Color"), Color::White());

    SetDate(sys_days(2027y / 2 / 1));
    EXPECT_EQ(Environment::Current().skybox, chosen.skybox);
    EXPECT_EQ(Environment::Current().ambientLight, chosen.ambientLight);
    EXPECT_EQ(Bar().Get<Color>("_Color"), (Color{0, 1, 0}));
}

}  // namespace
