#include "game/editions/EditionSwitches.h"

#include "platform/content/Schema.h"

// One set of scenes serves every edition. Each switch says at its object's creation whether the object belongs to this
// one: the free edition for phones, with advertising and analytics.

namespace Telvane::EditionsUpgrade {

/// Keeps one behaviour where only the phone stores' editions want it, and the object in any case.
class GoogleAndAppStoreComponent final : public GoogleAndAppStoreOnly {
public:
    static void Describe(Schema<GoogleAndAppStoreComponent>& schema) {
        schema.Base<GoogleAndAppStoreOnly>();
        schema.Field("component", &GoogleAndAppStoreComponent::_component).Required();
    }

    void DestroyRealisation() override {
        if (_component) {
            _component->Destroy();
        }
        Destroy();
    }

private:
    Ref<Behaviour> _component;
};

/// What only the editions with advertising show.
class AdOnly final : public Behaviour {};

/// What only the editions that report usage show.
class AnalyticsOnly final : public Behaviour {};

/// What the standard edition shows and the collector's edition does not.
class StandardEditorOnly final : public Behaviour {};

/// What only the phone editions show. This is one.
class MobileOnly : public Behaviour {
protected:
    void HandleCreated() override {}
};

/// Hidden where nothing can be shown until something turns it on.
class HiddenInThisEdition : public Behaviour {
protected:
    void HandleCreated() override { Owner().SetActive(false); }
};

/// What stands in for the analytics in the editions that have none.
class AnalyticsDisableOnly final : public HiddenInThisEdition {};

/// What only the editions for Apple's store show.
class AppleOnly final : public HiddenInThisEdition {};

/// What only the paid edition shows.
class PremiumOnly final : public HiddenInThisEdition {};

/// Gone for good from this edition, before anything can find it.
class RemovedInThisEdition : public Behaviour {
protected:
    void HandleCreated() override { Owner().DestroyNow(); }
};

/// What only the desktop editions show: never a control that a desktop player needs, since this build removes it.
class DesktopOnly final : public RemovedInThisEdition {};

/// What only the edition for Macs shows.
class MacOnly final : public RemovedInThisEdition {};

/// A mark for the collector's edition, which this edition drops while it keeps the object.
class CollectorsEditorOnly final : public Behaviour {
protected:
    void HandleCreated() override { Destroy(); }
};

REGISTER_CLASS(GoogleAndAppStoreOnly);
REGISTER_CLASS(GoogleAndAppStoreComponent);
REGISTER_CLASS(AdOnly);
REGISTER_CLASS(AnalyticsOnly);
REGISTER_CLASS(StandardEditorOnly);
REGISTER_CLASS(MobileOnly);
REGISTER_CLASS(AnalyticsDisableOnly);
REGISTER_CLASS(AppleOnly);
REGISTER_CLASS(PremiumOnly);
REGISTER_CLASS(DesktopOnly);
REGISTER_CLASS(MacOnly);
REGISTER_CLASS(CollectorsEditorOnly);

}  // namespace Telvane::EditionsUpgrade
