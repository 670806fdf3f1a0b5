/*
 * Lets pits take over the sprites of units so that the pit's own animation carries them. Taking a
 * sprite means switching off its unit's sorter, hanging the sprite's object under the pit's and
 * giving it a fixed layer and order. Hole does this to all units and remembers nothing, whereas a
 * Captor keeps a list of what it took. That list is what Release later hands back and Drop
 * destroys, so both depend on an earlier Fall.
 */
#include "engine/game/sorting/SimpleYSorter.h"
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

/// A unit whose sprites a pit can take away, to move them with its own animation.
class HolableUnit final : public Behaviour {
public:
    static void Describe(Schema<HolableUnit>& schema) {
        schema.Field("ID", &HolableUnit::ID);
        schema.Field("BodySprite", &HolableUnit::BodySprite).Required();
        schema.Field("ShadowSprite", &HolableUnit::ShadowSprite).Required();
    }

    // A unit without a sorter is passed over, so callers need not ask whether it has one.
    void SetSorted(bool sorted) {
        if (Ref<SimpleYSorter> sorter = Owner().Get<SimpleYSorter>()) {
            sorter->SetEnabled(sorted);
        }
    }

    int ID = 0;
    Ref<SpriteRenderer> BodySprite;
    Ref<SpriteRenderer> ShadowSprite;
};

// Moves the scene object that carries the renderer, so the sprite follows the new parent while the
// unit itself stays where it was in the hierarchy, unless the renderer sits on the unit's own
// object.
void MoveUnder(SceneObject& parent, SpriteRenderer& sprite, SortingLayer layer, int order) {
    sprite.Owner().SetParent(&parent);
    sprite.SetSortingLayer(layer);
    sprite.SetSortingOrder(order);
}

/// Swallows every unit that can fall: they vanish behind its sprite mask.
class Hole final : public Behaviour {
public:
    static void Describe(Schema<Hole>& schema) {
        schema.Field("myTransform", &Hole::myTransform).Required();
        schema.Operation("Fall", &Hole::Fall);
    }

private:
    void Fall() {
        // The sprites join the layer of the pit's own sprite, so the object in myTransform must
        // carry a SpriteRenderer.
        SortingLayer layer = myTransform->Get<SpriteRenderer>()->GetSortingLayer();
        for (const Ref<HolableUnit>& unit : World::FindAll<HolableUnit>()) {
            unit->SetSorted(false);
            for (const Ref<SpriteRenderer>& sprite : {unit->BodySprite, unit->ShadowSprite}) {
                if (sprite) {
                    MoveUnder(*myTransform, *sprite, layer, 10);
                    // Hides the part of the sprite that a mask covers, which makes the unit vanish
                    // as it sinks behind it.
                    sprite->SetMaskInteraction(Masking::VisibleOutsideMask);
                }
            }
        }
    }

    Ref<SceneObject> myTransform;
};

/// Takes the sprites of all units that can fall, or of those with one number, and remembers them.
class Captor : public Behaviour {
public:
    static void Describe(Schema<Captor>& schema) {
        schema.Field("myTransform", &Captor::myTransform).Required();
        schema.Field("useOnlyTargerID", &Captor::useOnlyTargerID);
        schema.Field("targetID", &Captor::targetID);
        schema.Field("childrensLayerName", &Captor::childrensLayerName);
    }

protected:
    std::vector<Ref<HolableUnit>> Units() const {
        std::vector<Ref<HolableUnit>> units = World::FindAll<HolableUnit>();
        // With useOnlyTargerID off, nothing is removed. With it on and targetID 3, units numbered
        // 1, 3 and 3 leave the last two.
        std::erase_if(units, [this](const Ref<HolableUnit>& unit) { return useOnlyTargerID && unit->ID != targetID; });
        return units;
    }

    /// The orders are the first unit's; each further one is a step in front.
    void Capture(int bodyOrder, int shadowOrder) {
        // A new capture forgets the former one, so Release and Drop deal with the latest alone.
        childrenTransforms.clear();
        for (const Ref<HolableUnit>& unit : Units()) {
            unit->SetSorted(false);
            // Capture(11, 10) gives the first unit body 11 and shadow 10, the second 12 and 11.
            // The numbers advance even when a sprite is missing, so a gap does not shift the units
            // after it.
            Take(unit->BodySprite, bodyOrder++);
            Take(unit->ShadowSprite, shadowOrder++);
        }
    }

    // Holds body before shadow, unit after unit. An entry may have been destroyed since, so it is
    // tested before use.
    std::vector<Ref<SpriteRenderer>> childrenTransforms;

private:
    void Take(Ref<SpriteRenderer> sprite, int order) {
        if (sprite) {
            childrenTransforms.push_back(sprite);
            MoveUnder(*myTransform, *sprite, childrensLayerName, order);
        }
    }

    Ref<SceneObject> myTransform;
    bool useOnlyTargerID = false;
    int targetID = 0;
    SortingLayer childrensLayerName = SortingLayer::Default;
};

/// A pit that gives back what it took, all of it to the first of its units.
class Epic50 final : public Captor {
public:
    static void Describe(Schema<Epic50>& schema) {
        // Brings in the fields of Captor, among them the required myTransform, which Capture
        // dereferences.
        schema.Base<Captor>();
        schema.Operation("Fall", &Epic50::Fall);
        schema.Operation("Release", &Epic50::Release);
    }

private:
    void Fall() { Capture(8, 9); }

    void Release() {
        // The units are searched for again, so one that has gone since the fall cannot be chosen
        // to receive the sprites.
        std::vector<Ref<HolableUnit>> units = Units();
        if (units.empty()) {
            return;
        }
        for (const Ref<SpriteRenderer>& sprite : childrenTransforms) {
            if (sprite) {
                // The layer goes back to LevelObjects, but the order given at the capture is kept.
                MoveUnder(units.front()->Owner(), *sprite, SortingLayer::LevelObjects, sprite->SortingOrder());
            }
        }
        // The sorter is switched on again after the sprites are in place, and for this unit alone,
        // since it now holds them all.
        units.front()->SetSorted(true);
    }
};

/// Carries units off for good.
class Bubble final : public Captor {
public:
    static void Describe(Schema<Bubble>& schema) {
        schema.Base<Captor>();
        schema.Operation("Fall", &Bubble::Fall);
        schema.Operation("Drop", &Bubble::Drop);
    }

private:
    void Fall() { Capture(11, 10); }

    void Drop() {
        // Goes from the last sprite taken to the first, and destroys the objects that carry the
        // sprites. The list is not emptied, so a second Drop relies on the test for entries
        // already gone.
        for (auto sprite = childrenTransforms.rbegin(); sprite != childrenTransforms.rend(); ++sprite) {
            if (*sprite) {
                (*sprite)->Owner().Destroy();
            }
        }
    }
};

REGISTER_CLASS(HolableUnit);
REGISTER_CLASS(Hole);
REGISTER_CLASS(Epic50);
REGISTER_CLASS(Bubble);

}  // namespace
}  // namespace Quorvel
