/*
 * Fades a shader value on an object's sprites up when the pointer comes over it and down after it
 * leaves. Mouse events only set the direction in _destinationHighlight; HandleFrame then moves
 * _currentHighlight that way and writes it to the materials.
 */
#include "game/level/highlight/Highlight.h"

#include <algorithm>

#include "engine/game/level/Level.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace Quorvel {

namespace {

constexpr float HighlightSpeed = 1;  // a second
constexpr float FullHighlight = 0.2f;

}  // namespace

REGISTER_CLASS(Highlight);

void Highlight::Describe(Schema<Highlight>& schema) {
    schema.Field("highlightMaterial", &Highlight::_highlightMaterial).Required();
}

void Highlight::HandleCreated() {
    _renderers = GetRenderers();
    // Without sprites it doesn't listen, so the direction stays 0 and HandleFrame returns at once.
    if (!_renderers.empty()) {
        UseHighlightMaterial();
        Listen(this, &Highlight::OnLevelMouseEvent);
    }
}

std::vector<Ref<SpriteRenderer>> Highlight::GetRenderers() const {
    return Owner().GetAllInChildren<SpriteRenderer>(Include::Inactive);
}

void Highlight::UseHighlightMaterial() {
    for (const Ref<SpriteRenderer>& renderer : _renderers) {
        if (renderer) {
            renderer->SetMaterial(_highlightMaterial);
        }
    }
}

bool Highlight::NeedsHighlight(const LevelObject& targetLevelObject) const {
    const LevelObjectState* state = targetLevelObject.CurrentState();
    // The event may concern another object, hence the comparison of owners.
    return &targetLevelObject.Owner() == &Owner() && state && !state->Tasks().empty();
}

void Highlight::OnLevelMouseEvent(const LevelMouseEvent& event) {
    Ref<LevelObject> target = event.Target().As<LevelObject>();
    if (!target || !Level::Instance()->Started()) {
        return;
    }
    if (event.EventSubtype() == LevelMouseEventType::MouseOver && NeedsHighlight(*target)) {
        StartHighlight();
    } else if (event.EventSubtype() == LevelMouseEventType::MouseOut && _currentHighlight > 0) {
        StopHighlight();
    }
}

void Highlight::HandleFrame() {
    if (_destinationHighlight == 0) {
        return;
    }
    const float change = Time::Delta() * static_cast<float>(_destinationHighlight) * HighlightSpeed;
    // At a speed of 1 a second, the full 0.2 is reached in 0.2 seconds. The clamp makes the lower
    // end exactly 0, which the test below relies on.
    _currentHighlight = std::clamp(_currentHighlight + change, 0.0f, FullHighlight);
    for (const Ref<SpriteRenderer>& renderer : _renderers) {
        if (renderer) {
            renderer->OwnMaterial().SetFloat("_hl_value", _currentHighlight);
        }
    }
    // Comes after the loop, so the final 0 has reached the materials before the updates stop.
    if (_destinationHighlight < 0 && _currentHighlight == 0) {
        _destinationHighlight = 0;
    }
}

}  // namespace Quorvel
