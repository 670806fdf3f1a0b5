/*
 * Checks the markup parser and the UTF-8 conversion. ParseMarkup gives a flat list of characters,
 * each with its style, sprite and link, and Show folds that list into a short string to compare.
 * Sprite and link are indices into the text's own name lists, negative where there is none.
 */
#include <gmock/gmock.h>

#include "platform/text/Markup.h"
#include "platform/text/Utf8.h"

namespace Platform {
namespace {

using testing::ElementsAre;

/// The visible text, with a character's look in braces wherever it changes.
std::string Show(const StyledText& text) {
    std::string shown;
    std::string lastLook;
    for (const auto& [code, style, sprite, link] : text.characters) {
        // Size 28 counts as the plain look and is left out. Of a colour just the red part is
        // shown, so 62370E reads #62 and a difference in green or blue would go unnoticed.
        const std::string look = (style.size != 28 ? fmt::format("{}", style.size) : "") + (style.bold ? "b" : "") +
                                 (style.color ? fmt::format("#{:02X}", RoundToInt(style.color->r * 255)) : "") +
                                 (link >= 0 ? "@" + text.links[link] : "");
        // The exchange stores the new look and returns the old one, so a return to the plain look
        // shows as {}.
        if (std::exchange(lastLook, look) != look) {
            shown += "{" + look + "}";
        }
        shown += sprite >= 0 ? "[" + text.sprites[sprite] + "]" : EncodeUtf8({&code, 1});
    }
    return shown;
}

TEST(Markup, TagsMayNestCrossAndStayOpen) {
    for (auto [markup, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Zeit <b>02:45</b>!", "Zeit {b}02:45{}!"},
             {"<size=32><color=#62370E>Cup</size></color>\n<color=#82593F>Win</color>", "{32#62}Cup{}\n{#82}Win"},
             {"<color=#CC392A>Нет\n<sprite=\"Wood\" index=0><color=#62370E>2</color>x", "{#CC}Нет\n[Wood]{#62}2{#CC}x"},
             {"see <link=\"url1\">the terms</link>.", "see {@url1}the terms{}."},
             {"<sprite=\"Magic Dust\" index=0><sprite=Gold>", "[Magic Dust][Gold]"},
             {"</b></color></size></link>a", "a"},
             {"1 <<b>2", "1 <{b}2"}}) {
        EXPECT_EQ(Show(ParseMarkup(markup, {})), shown);
    }
}

TEST(Markup, WhatIsNoTagShowsAsWritten) {
    // A refused tag stays visible in full. The nan matters because it compares false with both
    // bounds, so a check for being outside a range would let it through.
    for (const char* text : {"<", ">", "<>", "<=>", "a<b", "3 < 4 > 2", "<wave>", "<color=#12>", "<color>", "<size=-3>",
                             "<size=1e9>", "<size=nan>", "<size=>", "<sprite=\"Wood>", "<link=>"}) {
        EXPECT_EQ(Show(ParseMarkup(text, {})), text);
    }
}

TEST(Utf8, KeepsGoodTextAndReplacesDamagedBytes) {
    EXPECT_THAT(DecodeUtf8("ař€😀"), ElementsAre(U'a', U'ř', U'€', U'😀'));
    EXPECT_EQ(EncodeUtf8(U"ař€😀"), "ař€😀");
    // A damaged sequence becomes one mark however long it is, and the z after it survives. Among
    // them are an overlong form, a surrogate and a code beyond U+10FFFF.
    for (const char* damaged :
         {"\x80z", "\xC5z", "\xE2\x82z", "\xC0\xAFz", "\xED\xA0\x80z", "\xF7\xBF\xBF\xBFz", "\xFFz"}) {
        EXPECT_THAT(DecodeUtf8(damaged), ElementsAre(0xFFFD, U'z'));
    }
    EXPECT_THAT(DecodeUtf8("\xE2"), ElementsAre(0xFFFD));
}

}  // namespace
}  // namespace Platform
