/*
 * Turns a text into a number, takes three colour channels from the sines of the numbers after it,
 * and remembers the result for the next call with the same text.
 */
#include "engine/utils/debug/ColorHash.h"

#include <charconv>
#include <map>

#include <fmt/core.h>

#include "platform/core/ClassWide.h"

namespace Vorlune::Utils::ColorHash {
namespace {

ClassWide<std::map<std::string, Color, std::less<>>> ColorsHashDictionary;

int SumOfCharacters(std::string_view text) {
    int sum = 0;
    for (char byte : text) {
        // Follow-up bytes of a UTF-8 character are skipped, so a letter of several bytes counts
        // once. The text "ab12" gives -1 - 1 + 1 + 2 = 1.
        bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            sum += byte >= '0' && byte <= '9' ? byte - '0' : -1;
        }
    }
    return sum;
}

/// The later decimals of a sine, as a fraction.
float Channel(int seed) {
    // Seed 1 gives 0.841470984807897, and from the seventh character on 0.70984807897. The padding
    // keeps short results such as "0" long enough for substr.
    std::string sine = fmt::format("{:0>7}", fmt::format("{:.15g}", std::sin(seed)));
    std::string fraction = "0." + sine.substr(6);
    float channel = 0;
    std::from_chars(fraction.data(), fraction.data() + fraction.size(), channel);
    return channel;
}

}  // namespace

Color GetHashColor(std::string_view inputString) {
    if (auto known = ColorsHashDictionary->find(inputString); known != ColorsHashDictionary->end()) {
        return known->second;
    }
    int sum = SumOfCharacters(inputString);
    return (*ColorsHashDictionary)[std::string(inputString)] = {Channel(sum + 1), Channel(sum + 2), Channel(sum + 3)};
}

}  // namespace Vorlune::Utils::ColorHash
