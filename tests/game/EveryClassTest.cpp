#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/app/Scenes.h"
#include "platform/content/ClassInfo.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Documents.h"
#include "tests/support/TestApp.h"

namespace Quorvel {
namespace {

using namespace Platform;

constexpr int framesEach = 180;

/// The names of the classes of the behaviours that have run `HandleCreated` while it lives.
class Follower final : Object {
public:
    Follower() {
        Behaviour::Created.Add(this, [this](const Behaviour& behaviour) {
            if (const RegisteredClass* registered = RegisteredClass::Of(typeid(behaviour))) {
                created.insert(registered->Name());
            }
        });
    }

    std::set<std::string_view> created;
};

/// Every behaviour class that content can name, but those of the tests' own, is put on an object of some scene, the
/// game's or the fixtures', and runs there without fault: each scene runs for a few seconds from its start. The level
/// "Every class" of the fixtures holds those that no other scene puts to work, each with what it needs.
TEST(EveryClass, RunsOnAnObjectOfSomeSceneWithoutFault) {
    TestApp app;
    const Follower follower;
    for (Documents::File* file : ContentLibrary::Get().GetDocuments().All()) {
        if (file->kind == DocumentKind::Scene) {
            Scenes::Load(file->name);
            app.Frames(framesEach);
            EXPECT_THAT(app.TakeFaults(), testing::IsEmpty()) << "in " << file->name;
        }
    }
    std::string never;
    for (const RegisteredClass* registered : RegisteredClass::All()) {
        if (registered->GetKind() == RegisteredClass::Kind::Behaviour &&
            !registered->SourceFile().starts_with("tests/") && !follower.created.contains(registered->Name())) {
            never += fmt::format(" {}", registered->Name());
        }
    }
    EXPECT_EQ(never, "") << "no scene puts these to work";
}

}  // namespace
}  // namespace Quorvel
