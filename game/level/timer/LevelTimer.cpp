/*
 * Shows the time left for stars as a shrinking bar with a mark at each limit, and takes the stars
 * away as the limits pass. Init places the marks in _levelStars, the first to be lost in front;
 * HandleFrame compares the level's time with the limit of the front one, warns ahead of it and
 * calls LoseStar after it. While a tutorial is up the display stands still, and the time spent is
 * given back as bonuses when it hides.
 */
#include "game/level/timer/LevelTimer.h"

#include "engine/game/bonuses/LevelBonuses.h"
#include "engine/utils/cache/PrefabsCache.h"
#include "game/level/QuorvelLevel.h"
#include "game/level/Sounds.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/app/Scenes.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

// How long before a star's limit the warning sound starts.
constexpr float warningSeconds = 30;

}  // namespace

REGISTER_CLASS(LevelTimer);

void LevelTimer::Describe(Schema<LevelTimer>& schema) {
    schema.Field("progressBar", &LevelTimer::_progressBar).Required();
    schema.Field("particles", &LevelTimer::_particles).Required();
    schema.Field("starPrefab", &LevelTimer::_starPrefab).Required();
    schema.Field("timeIsUpSound", &LevelTimer::_timeIsUpSound);
    schema.Field("starOffSound", &LevelTimer::_starOffSound);
    schema.Field("levelTimeBonus", &LevelTimer::_levelTimeBonus).Required();
}

void LevelTimer::Init() {
    Ref<QuorvelLevelConfig> config = QuorvelLevelConfig::Current();
    // With no stars to lose by time, the timer switches itself off before it subscribes to
    // anything.
    if (!config || QuorvelPlayerProfile::Active()->GameMode() == Difficulty::Easy ||
        Scenes::ActiveName().find("Main") != std::string::npos) {
        Owner().SetActive(false);
        return;
    }
    _parentHeight = _particles->ParentBox()->Size().y;
    float barHeight = _progressBar->GetBox().Size().y;
    for (float limit : {config->ThreeStarsTime(), config->TwoStarsTime()}) {
        // Puts the mark at the share of the bar that is left when the limit comes. With a last
        // limit of 120, a limit of 60 and a bar 200 high, that is 200 * (120 - 60) / 120 = 100.
        AddStar(barHeight * (config->OneStarTime() - limit) / config->OneStarTime(), true);
    }
    // The last star sits at the empty end and stays invisible, but it has to be in the list so
    // that its limit is watched too.
    AddStar(0, false);
    Listen(this, &LevelTimer::OnLevelEvent);
    Listen(this, &LevelTimer::OnTutorialEvent);
}

void LevelTimer::AddStar(float height, bool visible) {
    Ref<SceneObject> star = PrefabsCache::Instance()->GetCachedInstanceForPrefab(_starPrefab, &_progressBar->Owner());
    Box::Of(*star).SetAnchoredPosition({0, height});
    star->SetActive(visible);
    _levelStars.push_back(star);
}

void LevelTimer::HandleFrame() {
    // Shows and hides are counted, so with two tutorials open the bar waits for both to hide.
    if (_timesTutorialShowed > _timesTutorialHide) {
        _tutorialTime += Time::Delta();
        return;
    }
    if (_levelStars.empty() || Level::Instance()->Complete()) {
        return;
    }
    Ref<QuorvelLevelConfig> config = QuorvelLevelConfig::Current();
    float time = Level::Instance()->CurrentLevelTime();
    float left = Clamp01((config->OneStarTime() - time) / config->OneStarTime());
    _progressBar->SetFillAmount(left);
    _particles->SetAnchoredPosition({0, (1 - left) * _parentHeight - 0.5f * _parentHeight});

    // The number of stars left picks the limit: three left give ThreeStarsTime, one left
    // OneStarTime. The return on an empty list above keeps the index valid.
    float limit =
        std::array{config->OneStarTime(), config->TwoStarsTime(), config->ThreeStarsTime()}[_levelStars.size() - 1];
    if (!_warned && time > limit - warningSeconds) {
        _warned = true;
        _soundSource = PlaySoundOf(*this, _timeIsUpSound);
    }
    if (time > limit) {
        LoseStar();
    }
}

void LevelTimer::LoseStar() {
    StopWarning();
    // Lets the next limit have its own warning, which starts at once if that limit is less than
    // warningSeconds away.
    _warned = false;
    if (_levelStars.size() > 1) {
        _levelStars.front()->Get<Animator>()->Play("Disappear");
    }
    _levelStars.pop_front();
    PlaySoundOf(*this, _starOffSound);
}

// Any event other than Show counts as a hide. A tutorial of 0.25 seconds gives back three bonuses,
// at 0, 0.1 and 0.2.
void LevelTimer::OnTutorialEvent(const TutorialEvent& event) {
    Log::Info("{}", NameOf(event.EventSubtype()));
    if (event.EventSubtype() == TutorialEventType::Show) {
        ++_timesTutorialShowed;
        return;
    }
    ++_timesTutorialHide;
    // Once per started tenth of a second, as a running sum of doubles counts them.
    double returned = 0;
    while (returned < _tutorialTime) {
        Level::Instance()->AddBonus(_levelTimeBonus);
        returned += 0.1;
    }
    _tutorialTime = 0;
}

// Once the warning is over, its source goes on to other sounds.
Ref<AudioSource> LevelTimer::PlayingWarning() const {
    return _soundSource && _soundSource->Clip() == _timeIsUpSound->Sound() ? _soundSource : nullptr;
}

void LevelTimer::Mute() {
    // A second Mute must not save the volume again, or it would save the 0 set by the first.
    if (Ref<AudioSource> warning = PlayingWarning(); warning && !_mutedVolume) {
        _mutedVolume = warning->Volume();
        warning->SetVolume(0);
    }
}

void LevelTimer::UnMute() {
    if (Ref<AudioSource> warning = PlayingWarning(); warning && _mutedVolume) {
        warning->SetVolume(*_mutedVolume);
    }
    // Cleared even if the warning has ended meanwhile, so that a later one can be muted.
    _mutedVolume.reset();
}

void LevelTimer::StopWarning() {
    // Stops the source only while it still plays the warning, so another sound that has taken it
    // over goes on.
    StopSound(PlayingWarning());
    _soundSource = nullptr;
}

void LevelTimer::OnLevelEvent(const LevelEvent& event) {
    if (event.EventSubtype() == LevelEventType::LevelComplete) {
        // A tutorial that hides after the level is complete gives no more time back.
        StopListening(this, &LevelTimer::OnTutorialEvent);
        StopWarning();
    }
}

void LevelTimer::HandleDestroyed() {
    StopWarning();
    SceneSingleton::HandleDestroyed();
}

}  // namespace Quorvel
