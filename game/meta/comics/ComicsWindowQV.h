#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/level/windows/Window.h"

namespace Platform {
class Animator;
class Button;
class Text;
}  // namespace Platform

namespace Quorvel {

class Map;

/// The picture comics of the collector's map: each a picture with captions that the player pages through. The first
/// one earned and not seen opens by itself.
class ComicsWindowQV final : public Window {
public:
    static constexpr int comicCount = 8;

    static void Describe(Schema<ComicsWindowQV>& schema);

    void ShowComic(int number);
    void Back();
    void Next();
    void Hide();

private:
    void HandleEnabled() override;
    void HandleStarted() override;

    const std::vector<std::string>& Captions() const { return _textKeys[_comicNumber]; }
    void ShowCaption();
    void ShowCounter();

    Ref<Map> _mapLogic;
    Ref<SceneObject> mapCanvas;
    Ref<SceneObject> comicSlot;
    Ref<Platform::Text> textField;
    Ref<Platform::Text> counter;
    Ref<Platform::Button> backButton;
    Ref<Platform::Button> nextButton;
    Ref<Platform::Button> closeButton;
    std::vector<int> levelNList;  // the level that opens each comic; 0 for none
    std::vector<Ref<SceneObject>> comics;
    std::vector<std::string> textKeys0;
    std::vector<std::string> textKeys1;
    std::vector<std::string> textKeys2;
    std::vector<std::string> textKeys3;
    std::vector<std::string> textKeys4;
    std::vector<std::string> textKeys5;
    std::vector<std::string> textKeys6;
    std::vector<std::string> textKeys7;
    std::array<std::vector<std::string>, comicCount> _textKeys;
    Ref<SceneObject> map;
    Ref<SceneObject> _comic;
    int _textNumber = 0;
    int _comicNumber = 0;
    Ref<Platform::Animator> _animator;
};

}  // namespace Quorvel
