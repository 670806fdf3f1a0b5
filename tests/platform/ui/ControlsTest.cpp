/*
 * Plays the gallery's controls as a user would. TestPlayer feeds pointer and key input into the
 * app, and the tests read the outcome from components looked up by name or path. As the window has
 * half the design size, one pixel of pointer travel is two units of layout.
 */
#include <gmock/gmock.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "tests/support/TestPlayer.h"

namespace Platform {
namespace {

/// The kit's own templates, on a screen at half the design size.
class ControlsTest : public testing::Test {
protected:
    ControlsTest() {
        app.screen.windowSize = {960, 540};
        app.Frames(2);
    }

    // Must stay above player, which is built from it.
    TestApp app{"objects: [{use: InterfaceGallery}]"};
    TestPlayer player{app};
};

TEST_F(ControlsTest, AButtonShowsItsStateAndClicksOnlyWhenUsable) {
    const Ref<Button> button = app.Get<Button>("Continue");
    const Ref<Picture> picture = app.Get<Picture>("Continue");
    int clicks = 0;
    button->onClick.Add(button.Get(), [&clicks] { ++clicks; });

    player.MoveTo(player.PointOf("Continue"));
    EXPECT_EQ(picture->ShownSprite(), button->GetSpriteState().hover);
    player.Press();
    EXPECT_EQ(picture->ShownSprite(), button->GetSpriteState().pressed);
    player.Release();
    EXPECT_EQ(clicks, 1);

    // Options is switched off, not the button, so the disabled state and the ignored click come
    // from the group.
    app.Find("Options")->Add<CanvasGroup>()->SetInteractable(false);
    player.Click("Continue");
    EXPECT_EQ(picture->ShownSprite(), button->GetSpriteState().disabled);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleFlipsButAChoiceStaysChosen) {
    for (bool on : {true, false}) {
        player.Click("Hints");
        EXPECT_EQ(app.Get<Toggle>("Hints")->IsOn(), on);
        EXPECT_EQ(app.Get<Picture>("Hints/Mark")->Enabled(), on);
    }
    const Ref<ToggleGroup> group = app.Get<ToggleGroup>("Players");
    // A second click on the chosen row must leave it on, where a toggle outside a group, like
    // Hints, would go off.
    for (int click = 0; click < 2; ++click) {
        player.Click("Content/ListRow");
        EXPECT_EQ(group->ActiveToggle(), group->Toggles()[0]);
        EXPECT_FALSE(group->Toggles()[1]->IsOn());
    }
}

TEST_F(ControlsTest, ASliderFollowsThePointerToItsEnds) {
    player.ClickAt(player.PointOf("Music/Travel", {0.25f, 0.5f}));
    EXPECT_NEAR(app.Get<Slider>("Music")->Value(), 0.25f, 0.001f);
    // The drag ends beyond the end of the travel and far off its line, so the value must stop at 1
    // and the knob at the travel's right end.
    player.Drag(player.PointOf("Knob"), {959, 0});
    EXPECT_EQ(app.Get<Slider>("Music")->Value(), 1);
    EXPECT_NEAR(player.PointOf("Knob").x, player.PointOf("Music/Travel", {1, 0}).x, 0.01f);
}

TEST_F(ControlsTest, AListScrollsByWheelDragBarAndArrow) {
    const Ref<ScrollView> view = app.Get<ScrollView>("Players");
    // The normalized position is 1 at the top and 0 at the bottom, so this gives the distance from
    // the top in layout units.
    const auto scrolled = [&view] { return RoundToInt((1 - view->NormalizedPosition().y) * view->Range().y); };
    const Vec2 middle = player.PointOf("Viewport");
    player.MoveTo(middle);
    player.TurnWheel(-1);
    EXPECT_EQ(scrolled(), 60);
    player.Drag(middle, middle + Vec2(0, 20));
    // The wheel gave 60, and 20 pixels of drag add 40 units at half size.
    EXPECT_EQ(scrolled(), 100);
    EXPECT_EQ(app.Get<ToggleGroup>("Players")->ActiveToggle(), app.Get<ToggleGroup>("Players")->Toggles()[1]);
    player.Click("Up");
    // The arrow goes back by 60, as much as one wheel notch.
    EXPECT_EQ(scrolled(), 40);
    player.Drag(player.PointOf("Thumb"), {900, 0});
    EXPECT_EQ(view->NormalizedPosition().y, 0);
}

TEST_F(ControlsTest, AFieldEditsByCharactersAndKeepsItsCaretInView) {
    const Ref<InputField> field = app.Get<InputField>("Name");
    // The field has no focus yet, so these letters must not turn up in it.
    player.Type("unheard");
    player.Click("Name");
    EXPECT_TRUE(app.screen.textInput);
    player.Type("Ёжик<b>");
    // The caret goes to the start and past Ё, which Backspace removes; then ж is selected and cut,
    // leaving ик<b>. The Cyrillic letters take two bytes each, so steps by bytes would split them,
    // and <b> stays plain text.
    player.PressKey(Key::Home);
    player.PressKey(Key::Right);
    player.PressKey(Key::Backspace);
    player.PressKey(Key::Right, Key::LeftShift);
    player.PressKey(Key::X, Key::LeftControl);
    EXPECT_EQ(field->GetText(), "ик<b>");
    EXPECT_EQ(app.screen.clipboard, "ж");

    // Pasting drops the line break but keeps the blank after it, and replaces the selected text.
    app.screen.clipboard = "a very\n long name, longer than the field";
    player.PressKey(Key::A, Key::LeftControl);
    player.PressKey(Key::V, Key::LeftControl);
    EXPECT_EQ(field->GetText(), "a very long name, longer than the field");
    // The text has moved left so that the caret at its end stays in view.
    EXPECT_LT(app.Get<Box>("Name/Window/Text")->AnchoredPosition().x, -100);

    player.Click("Hints");
    EXPECT_FALSE(field->HasFocus());
    EXPECT_FALSE(app.screen.textInput);
}

}  // namespace
}  // namespace Platform
