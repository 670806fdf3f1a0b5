#pragma once

namespace Quorvel {

/// A member's name is the text key of an artifact's title.
enum class HobKeys {
    UI_artefact_druid_staff,
    UI_artefact_elven_blade,
    UI_artefact_knowledge_ball,
    UI_artefact_goblins_pounch_of_gold,
    UI_artefact_runic_talisman,
    UI_artefact_hermits_ring,
    UI_artefact_mysterious_book,
    UI_artefact_abyssal_necklace,
};

/// A member's name is the text key of an artifact's description.
enum class HobDescKeys {
    UI_artefact_druid_staff_desc,
    UI_artefact_elven_blade_desc,
    UI_artefact_knowledge_ball_desc,
    UI_artefact_goblins_pounch_of_gold_desc,
    UI_artefact_runic_talisman_desc,
    UI_artefact_hermits_ring_desc,
    UI_artefact_mysterious_book_desc,
    UI_artefact_abyssal_necklace_desc,
};

}  // namespace Quorvel
