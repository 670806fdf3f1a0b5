#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Saves the player's progress from a button or a call list.
class ProfileSaver final : public Behaviour {
public:
    static void Describe(Schema<ProfileSaver>& schema) { schema.Operation("SaveProfile", &ProfileSaver::SaveProfile); }

private:
    void SaveProfile() { QuorvelPlayerProfile::Save(); }
};

REGISTER_CLASS(ProfileSaver);

}  // namespace
}  // namespace Quorvel
