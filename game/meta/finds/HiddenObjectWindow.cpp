/*
 * Listens for MetaObject's event, turns the set's name into a picture and a count, and slides the
 * panel in. The number found is read from the profile, which has the new piece in it by then,
 * while the total comes from the table of sets.
 */
#include <fmt/core.h>

#include "game/level/profile/ResourceMarket.h"
#include "game/meta/finds/HiddenObjectSets.h"
#include "game/meta/finds/MetaObject.h"
#include "game/meta/finds/SlidingPanel.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// Shows the piece just found, and how much of its artifact the player has.
class HiddenObjectWindow final : public SlidingPanel {
public:
    static void Describe(Schema<HiddenObjectWindow>& schema) {
        schema.Base<SlidingPanel>();
        schema.Field("sprites", &HiddenObjectWindow::sprites).Required();
        schema.Field("image", &HiddenObjectWindow::_image).Required();
        schema.Field("count", &HiddenObjectWindow::_count).Required();
    }

private:
    void HandleStarted() override { MetaObject::HiddenObjectFoundHandler.Add(this, &HiddenObjectWindow::OnFound); }

    void OnFound(const std::string& setName) {
        int size = 0;
        // HOBBook is at index 2 with size 7, so its third piece shows `sprites[2]` and "3/7". A
        // name outside the table leaves the old sprite and a size of 0, and a list with too few
        // sprites makes `at` throw.
        if (auto set = std::ranges::find(hiddenObjectSets, setName, &HiddenObjectSet::name);
            set != hiddenObjectSets.end()) {
            _image->SetSprite(sprites.at(set - hiddenObjectSets.begin()));
            size = set->size;
        }
        _image->SetNativeSize();
        _count->SetText(fmt::format("{0}/{1}", ResourceMarket::GetPersistentResource(setName), size));
        Slide();
    }

    std::vector<Ref<Sprite>> sprites;  // in the order of `hiddenObjectSets`
    Ref<Picture> _image;
    Ref<Text> _count;
};

REGISTER_CLASS(HiddenObjectWindow);

}  // namespace Quorvel
