#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/ScrollView.h"

namespace Quorvel {

/// An arrow at the edge of the map that scrolls it while it is held down.
class MapScrollerButton final : public Behaviour {
public:
    static void Describe(Schema<MapScrollerButton>& schema) {
        schema.Field("mapScrollRect", &MapScrollerButton::_mapScrollRect).Required();
        schema.Field("scrollDirection", &MapScrollerButton::_scrollDirection);
    }

private:
    void HandlePointerDown(const PointerEvent&) override { _active = true; }
    void HandlePointerUp(const PointerEvent&) override { _active = false; }
    void HandleDisabled() override { _active = false; }

    void HandleFrame() override {
        const float sensitivity = _mapScrollRect->Sensitivity();
        if (!_active || sensitivity <= 0) {
            return;
        }
        _mapScrollRect->SetNormalizedPosition(_mapScrollRect->NormalizedPosition() +
                                              _scrollDirection / sensitivity / 10.0f);
    }

    Ref<ScrollView> _mapScrollRect;
    Vec2 _scrollDirection;  // shares of the whole map a frame, times ten times the wheel's units to a notch
    bool _active = false;
};

REGISTER_CLASS(MapScrollerButton);

}  // namespace Quorvel
