#pragma once

#include <optional>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

/// Smoke, sparks and fireworks: sends out short-lived copies of a sprite, with trails if wanted.
///
/// Lengths are in the object's own units. A pair is a range that each particle draws its value from, and a list "over
/// life" is spread evenly from a particle's birth to its death.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts emitting afresh. These three also reach the systems below this one's object.
    void Play();

    /// Ends the emitting; the particles live out their lives.
    void Stop();
    void Clear();

    bool IsEmitting() const { return _emitting; }
    size_t ParticleCount() const { return _particles.size(); }

    /// Switching them off also forgets the way travelled, so that the object can jump without leaving a streak.
    bool Trails() const { return _trails; }
    void SetTrails(bool on);

    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        Color color;
        std::vector<Vec2> trail;  // oldest first
    };

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleLateFrame() override;

    void Restart();
    void Advance(float seconds);
    void Move(Particle& particle, float seconds, bool marksTrail) const;
    void Emit(float seconds);
    void Spawn(Vec2 offset);
    float Pick(Vec2 range) { return _random->Range(range.x, range.y); }

    /// The size of the object's unit in the space that the particles live in.
    float Unit() const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    Ref<Sprite> _sprite;
    bool _playOnEnable = true;
    bool _loop = true;
    bool _prewarm = false;          // starts as if it had been running for a while
    bool _destroyWhenDone = false;  // its whole object
    bool _worldSpace = false;       // particles stay behind when the object moves
    Clock _clock = Clock::Game;
    float _duration = 1;
    int _burst = 0;              // at the start of each duration
    float _rate = 0;             // a second
    float _ratePerDistance = 0;  // a world unit that the object moves
    int _maxParticles = 200;

    Vec2 _area;  // of the rectangle in which particles are born
    float _direction = 90;
    float _spread = 360;  // degrees of the fan around the direction
    Vec2 _lifetime{1};
    Vec2 _speed{1};
    Vec2 _size{0.2f};  // the sprite's width
    Vec2 _angle;
    Vec2 _spin;  // degrees a second
    Vec2 _gravity;
    float _drag = 0;             // a second
    std::vector<Color> _colors;  // each particle takes one
    std::vector<Color> _colorOverLife;
    std::vector<float> _sizeOverLife;

    bool _trails = false;
    Ref<Sprite> _trailSprite;
    float _trailTime = 0.3f;
    float _trailWidth = 0.5f;  // as a share of the particle's size

    std::optional<RandomSequence> _random;
    std::vector<Particle> _particles;
    std::optional<Vec2> _lastPosition;
    bool _emitting = false;
    bool _played = false;
    bool _burstIsDue = false;
    float _time = 0;  // within the duration
    float _owed = 0;  // the part of a particle that was not emitted yet
    float _sinceTrailMark = 0;
};

}  // namespace Platform
