#pragma once

#include <string>
#include <vector>

#include "game/meta/map/LevelCheck.h"

namespace Platform {
class ParticleSystem;
class Picture;
}  // namespace Platform

namespace Quorvel {

/// The map between levels: which level is selected, and which of its two parts shows.
///
/// The base map has the first forty levels and the bonus levels; the collector's map, which shows first once
/// "Level 40" is won, the levels after them.
class Map final : public Behaviour {
public:
    /// A part of the map: its landscape and the button that belongs to it, shown and hidden together.
    struct MapGroup {
        static void Describe(Schema<MapGroup>& schema);

        void SetActive(bool active) const;

        Ref<SceneObject> MapBtn;
        Ref<SceneObject> MapObj;
    };

    static void Describe(Schema<Map>& schema);

    void PlayLevel();
    void OpenBaseMap();
    void OpenCollectorsMap();
    void UnlockLevel(Ref<LevelButton> levelButton);

    /// The landscape that shows.
    Ref<SceneObject> GetMapObject() const;

    const MapGroup& BaseMap() const { return _baseMap; }
    const MapGroup& CollectorMap() const { return _collectorMap; }

    /// The button of the selected level.
    Ref<LevelButton> button;

    const std::string& SelectedLevel() const { return _selectedLevel; }

private:
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleDebugInterface() override;

    void SetLastLevel(bool isBaseMap);
    void OnLevelSelected(Ref<LevelButton> selected);
    Routine EnableInNextFrame();

    std::vector<Ref<LevelButton>> _levelButtons;  // of both parts, in the order of the route: unless given, all on them
    Ref<Platform::Picture> _selectedLevelImage;
    Ref<Platform::Picture> _selectorBase;
    Ref<Platform::Picture> _selectorCollector;
    Ref<Platform::ParticleSystem> _selectorTrailPS;
    MapGroup _baseMap;
    MapGroup _collectorMap;
    std::string _selectedLevel;
};

}  // namespace Quorvel
