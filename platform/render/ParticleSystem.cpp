/*
 * Simulates and draws short-lived sprites with optional trails. `Restart` begins a cycle, and
 * `HandleLateFrame` then advances it by the chosen clock: living particles move, expired ones go,
 * and new ones are emitted. `Draw` only reads the particles and builds all quads anew. With
 * `_worldSpace` on, particles are placed in the world at birth and stay behind when the owner
 * moves; otherwise they remain in its space and the transform carries them.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/content/Schema.h"
#include "platform/render/Ramp.h"
#include "platform/render/Ribbon.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

constexpr float trailStep = 1.0f / 30;  // seconds between the marks of a trail
constexpr int prewarmSteps = 30;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

REGISTER_CLASS(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Base<Renderer>();
    schema.Field("sprite", &ParticleSystem::_sprite);
    schema.Field("playOnEnable", &ParticleSystem::_playOnEnable);
    schema.Field("loop", &ParticleSystem::_loop);
    schema.Field("prewarm", &ParticleSystem::_prewarm);
    schema.Field("destroyWhenDone", &ParticleSystem::_destroyWhenDone);
    schema.Field("worldSpace", &ParticleSystem::_worldSpace);
    schema.Field("clock", &ParticleSystem::_clock);
    schema.Field("duration", &ParticleSystem::_duration);
    schema.Field("burst", &ParticleSystem::_burst);
    schema.Field("rate", &ParticleSystem::_rate);
    schema.Field("ratePerDistance", &ParticleSystem::_ratePerDistance);
    schema.Field("maxParticles", &ParticleSystem::_maxParticles);
    schema.Field("area", &ParticleSystem::_area);
    schema.Field("direction", &ParticleSystem::_direction);
    schema.Field("spread", &ParticleSystem::_spread);
    schema.Field("lifetime", &ParticleSystem::_lifetime);
    schema.Field("speed", &ParticleSystem::_speed);
    schema.Field("size", &ParticleSystem::_size);
    schema.Field("angle", &ParticleSystem::_angle);
    schema.Field("spin", &ParticleSystem::_spin);
    schema.Field("gravity", &ParticleSystem::_gravity);
    schema.Field("drag", &ParticleSystem::_drag);
    schema.Field("colors", &ParticleSystem::_colors);
    schema.Field("colorOverLife", &ParticleSystem::_colorOverLife);
    schema.Field("sizeOverLife", &ParticleSystem::_sizeOverLife);
    schema.Field("trails", &ParticleSystem::_trails);
    schema.Field("trailSprite", &ParticleSystem::_trailSprite);
    schema.Field("trailTime", &ParticleSystem::_trailTime);
    schema.Field("trailWidth", &ParticleSystem::_trailWidth);
    schema.Operation("Play", &ParticleSystem::Play);
    schema.Operation("Stop", &ParticleSystem::Stop);
    schema.Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) {
        system->Restart();
    }
}

// Only emission ends; living particles carry on until their lifetime is over.
void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) {
        system->_emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

void ParticleSystem::SetTrails(bool on) {
    _trails = on;
    // Forgetting the position makes the next `Emit` count no distance travelled.
    _lastPosition.reset();
    for (Particle& particle : _particles) {
        particle.trail.clear();
    }
}

void ParticleSystem::HandleEnabled() {
    Renderer::HandleEnabled();
    if (_playOnEnable) {
        Restart();
    }
}

void ParticleSystem::HandleDisabled() {
    Renderer::HandleDisabled();
    _particles.clear();
    // With `_played` cleared, a system that is enabled again without playing is not taken for one
    // that is done.
    _emitting = _played = false;
}

void ParticleSystem::HandleLateFrame() {
    Advance(Time::Delta(_clock));
    // `_played` spares a system that has not started yet, which is also silent and empty.
    if (_destroyWhenDone && _played && !_emitting && _particles.empty()) {
        Owner().Destroy();
    }
}

void ParticleSystem::Restart() {
    // Forked at the first start and kept, so later restarts continue the same sequence.
    if (!_random) {
        _random = Random::Fork();
    }
    _emitting = _played = _burstIsDue = true;
    _time = _owed = 0;
    _lastPosition.reset();
    // Runs through the longest lifetime at once, so that the first picture shows a system in full
    // flow: with lifetimes up to 3 seconds, 30 steps of 0.1. The burst and the cycle's time are
    // part of this.
    for (int step = 0; _prewarm && step < prewarmSteps; ++step) {
        Advance(_lifetime.y / prewarmSteps);
    }
}

void ParticleSystem::Advance(float seconds) {
    _sinceTrailMark += seconds;
    const bool marksTrail = _trails && _sinceTrailMark >= trailStep;
    // The remainder counts towards the next mark. A step of 0.05 seconds leaves one mark and
    // carries about 0.017 over; even a longer step leaves just one.
    _sinceTrailMark = std::fmod(_sinceTrailMark, trailStep);
    for (Particle& particle : _particles) {
        Move(particle, seconds, marksTrail);
    }
    // Expired particles go before new ones are emitted, which makes room under `_maxParticles`.
    // New ones are neither moved nor aged until the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) {
        Emit(seconds);
    }
}

void ParticleSystem::Move(Particle& particle, float seconds, bool marksTrail) const {
    if (marksTrail) {
        particle.trail.push_back(particle.position);
        // Drops the oldest mark once the marks span more than `_trailTime`. At 0.09 seconds a
        // fourth mark spans 0.1, so three remain.
        if (static_cast<float>(particle.trail.size() - 1) * trailStep > _trailTime) {
            particle.trail.erase(particle.trail.begin());
        }
    }
    particle.age += seconds;
    // Dividing, rather than subtracting a share, means that drag can slow a particle but not
    // reverse it, however long the step: a drag of 2 over half a second halves the velocity. The
    // position below already uses the new velocity.
    particle.velocity = (particle.velocity + _gravity * Unit() * seconds) / (1 + _drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
}

void ParticleSystem::Emit(float seconds) {
    const Vec2 position = Owner().Position();
    // In the first step after a restart there is no earlier position, and the distance is 0.
    const Vec2 travelled = position - _lastPosition.value_or(position);
    _lastPosition = position;

    // The exchange clears the flag, so a burst comes once in each cycle.
    for (int i = std::exchange(_burstIsDue, false) ? _burst : 0; i > 0; --i) {
        Spawn({});
    }
    // Fractions are carried from step to step: a rate of 10 at 60 steps a second yields one
    // particle in about six steps. The limit keeps a long step or a jump of the owner from piling
    // up a debt.
    _owed = std::min(_owed + _rate * seconds + _ratePerDistance * glm::length(travelled),
                     static_cast<float>(_maxParticles));
    for (const float all = _owed; _owed >= 1; --_owed) {
        // Spreads the new particles back along the way just travelled, or a fast owner would leave
        // clumps. With 2.5 owed, two appear at 0.6 and 0.2 of the way back, and 0.5 stays owed. In
        // local space there is no such way to fill.
        Spawn(_worldSpace ? -travelled * (_owed - 1) / all : Vec2());
    }

    _time += seconds;
    if (_time >= _duration) {
        // Subtracting instead of setting to 0 keeps the time by which the cycle overran. Without
        // `_loop` emission ends here.
        _time -= _duration;
        _emitting = _burstIsDue = _loop;
    }
}

void ParticleSystem::Spawn(Vec2 offset) {
    if (std::ssize(_particles) >= _maxParticles) {
        return;
    }
    constexpr Vec2 eitherSide(-0.5f, 0.5f);
    Particle& particle = _particles.emplace_back();
    // Picks on either side of 0 centre the area on the owner and the spread on `_direction`: 90
    // degrees with a spread of 60 reaches from 60 to 120.
    particle.position = _area * Vec2{Pick(eitherSide), Pick(eitherSide)};
    particle.velocity = Heading(_direction + _spread * Pick(eitherSide));
    particle.velocity *= Pick(_speed);
    particle.lifetime = Pick(_lifetime);
    particle.size = Pick(_size) * Unit();
    particle.angle = Pick(_angle);
    particle.spin = Pick(_spin);
    if (!_colors.empty()) {
        particle.color = _colors[_random->Range(0, static_cast<int>(_colors.size()))];
    }
    if (_worldSpace) {
        particle.position = Vec2(Owner().TransformPoint({particle.position, 0})) + offset;
        // The 0 in the last place leaves the owner's position out, so the velocity is turned and
        // scaled but not shifted.
        particle.velocity = Owner().LocalToWorld() * Vec4(particle.velocity, 0, 0);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    std::vector<Vertex> trails;
    std::vector<Vertex> quads;
    std::vector<RibbonPoint> ribbon;
    const float tallness = _sprite ? _sprite->Size().y / _sprite->Size().x : 1;
    for (const Particle& particle : _particles) {
        const Color color = ColorOf(particle);
        const float size = SizeOf(particle);

        ribbon.clear();
        for (Vec2 mark : particle.trail) {
            // The trail fades and narrows towards its oldest mark: four marks get 0, 0.25, 0.5 and
            // 0.75, and the particle itself closes the ribbon at full strength.
            const float strength = static_cast<float>(ribbon.size()) / static_cast<float>(particle.trail.size());
            ribbon.push_back({mark, size * _trailWidth * strength, color.WithAlpha(color.a * strength)});
        }
        ribbon.push_back({particle.position, size * _trailWidth, color});
        AppendRibbon(trails, ribbon);

        const Vec2 right = Heading(particle.angle) * size;
        // A quarter turn from `right`, lengthened by the sprite's height over its width so that
        // the picture keeps its shape.
        const Vec2 up = Vec2(-right.y, right.x) * tallness;
        for (const Vertex& corner : Quad({Vec2(-0.5f), Vec2(0.5f)})) {
            quads.push_back({particle.position + right * corner.position.x + up * corner.position.y, corner.uv,
                             Pixel::From(color)});
        }
    }

    Paint paint = MakePaint(_trailSprite.Get());
    if (_worldSpace) {
        // These positions are in the world already. The same paint serves the trails and then,
        // with its sprite exchanged, the particles.
        paint.transform = Mat4(1);
    }
    list.AddQuads(paint, trails);
    paint.sprite = _sprite.Get();
    list.AddQuads(paint, quads);
}

float ParticleSystem::Unit() const {
    // The owner's scale along its x axis. World particles are drawn without its transform, so
    // their size and gravity need it here: a size of 0.5 under a scale of 2 becomes 1. Local ones
    // are scaled by the transform.
    return _worldSpace ? glm::length(Owner().LocalToWorld()[0]) : 1;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    // The share of its life that the particle has behind it, from 0 at birth; `Advance` erases it
    // on reaching 1.
    return particle.color * RampAt(_colorOverLife, particle.age / particle.lifetime, {});
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * RampAt(_sizeOverLife, particle.age / particle.lifetime, 1.0f);
}

}  // namespace Platform
