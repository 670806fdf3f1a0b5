/*
 * Keeps a label in step with the level's store of one resource and animates it on shortage events.
 * A resource event only prompts a fresh reading of the level, so the label doesn't depend on what
 * the event carries. The blink and the figures are independent: one changes colour and scale, the
 * other the text.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/common/localization/LocalizationManager.h"
#include "engine/game/level/Level.h"
#include "game/level/orders/OrderEvents.h"
#include "game/level/tooltip/Tooltip.h"
#include "platform/animation/Tween.h"
#include "platform/content/Schema.h"
#include "platform/core/Strings.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// The level's amount of one resource, in the label beside it, followed by its ceiling in smaller figures while the
/// level has one, so that a full store reads as full. It blinks when an order lacks that resource.
class ResourceIndicator final : public Behaviour {
public:
    static void Describe(Schema<ResourceIndicator>& schema) {
        schema.Field("resource", &ResourceIndicator::_resource).Required();
    }

private:
    static constexpr float BLINK_DELAY = 0.2f;  // seconds to red, and as many back
    static constexpr int blinkCount = 4;
    static constexpr float limitScale = 0.6f;  // of the label's size, for the ceiling

    void HandleCreated() override {
        _text = Owner().Get<Text>();
        // Taken before the first blink can tint the label, because Rest() and the second half of a
        // blink return to this colour.
        _initialColor = _text->GetColor();
        UpdateResources();
        Listen(this, &ResourceIndicator::OnResources);
        Listen(this, &ResourceIndicator::OnNoResourceEvent);
    }

    void HandlePointerEnter(const PointerEvent&) override {
        // The resource's name in lower case serves as the key of its translation. The tooltip has
        // no time limit, so HandlePointerExit has to hide it.
        Tooltip::Instance()->Show(nullptr, LocalizationManager::GetString(LowerCase(_resource->Name())), &Owner(),
                                  Tooltip::untilHidden, false);
    }

    void HandlePointerExit(const PointerEvent&) override { Tooltip::Instance()->Hide(); }

    void OnResources(const ResourceValueEvent&) { UpdateResources(); }

    void UpdateResources() {
        if (Ref<Level> level = Level::Instance()) {
            const float count = level->GetResourceCount(_resource);
            // A persistent resource counts as unlimited without asking the level, and its label
            // shows the amount alone.
            const int limit =
                _resource->Persistent() ? LimitedResourceValue::unlimited : level->GetResourceLimit(_resource);
            // The ceiling's size follows the label's own: at size 40 it is round(40 * 0.6) = 24.
            _text->SetText(
                limit == LimitedResourceValue::unlimited
                    ? fmt::format("{}", count)
                    : fmt::format("{}<size={}>/{}</size>", count, std::round(_text->FontSize() * limitScale), limit));
        }
    }

    void OnNoResourceEvent(const NoResourceEvent& event) {
        // A stop isn't matched against the resource, so it reaches each indicator that listens.
        // Rest() follows Complete() so that the label ends in its plain colour and scale.
        if (event.EventSubtype() == NoResourceEventType::STOP_BLINK) {
            _blink.Complete();
            Rest();
        } else if (event.Target() == _resource) {
            Rest();
            Blink();
        }
    }

    void Rest() {
        _text->SetColor(_initialColor);
        Owner().SetLocalScale(Vec3(1));
    }

    // Each pass appends two halves of 0.2 seconds, so four passes last 1.6 seconds and end at the
    // initial colour and scale 1.
    void Blink() {
        _blink = Tweens::Sequence(*this);
        for (int i = 0; i < blinkCount; ++i) {
            AppendHalfBlink({215 / 255.0f, 0, 0, 1}, 1.5f);
            AppendHalfBlink(_initialColor, 1);
        }
    }

    void AppendHalfBlink(Color color, float scale) {
        _blink.Append(Tweens::To(_text, &Text::GetColor, &Text::SetColor, color, BLINK_DELAY))
            .Join(Tweens::Scale(Owner(), Vec3(scale), BLINK_DELAY));
    }

    Ref<Resource> _resource;

    Color _initialColor;
    Ref<Text> _text;
    Tween _blink;
};

REGISTER_CLASS(ResourceIndicator);

}  // namespace Quorvel
