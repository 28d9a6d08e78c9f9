// What each family of the current standards is called: its key in the section command's
// reports ("i_beam") and the product the trade sells it as, which names it in the quote list
// ("工字钢").
#pragma once

#include "sections/section_shapes.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace steel::shapes {

struct FamilyNames {
    Family family;
    std::string_view key;
    std::string_view product;
};

// In the order of Family, one entry each.
inline constexpr std::array<FamilyNames, 11> kFamilyNames{{
    {Family::IBeam, "i_beam", "工字钢"},
    {Family::Channel, "channel", "槽钢"},
    {Family::EqualAngle, "equal_angle", "等边角钢"},
    {Family::UnequalAngle, "unequal_angle", "不等边角钢"},
    {Family::HBeam, "h_section", "H型钢"},
    {Family::CutT, "cut_t", "剖分T型钢"},
    {Family::RoundPipe, "round_pipe", "圆管"},
    {Family::RectangularTube, "rectangular_tube", "矩形管"},
    {Family::RoundBar, "round_bar", "圆钢"},
    {Family::SquareBar, "square_bar", "方钢"},
    {Family::FlatBar, "flat_bar", "扁钢"},
}};

constexpr bool everyFamilyNamed() {
    for (std::size_t i = 0; i < kFamilyNames.size(); ++i) {
        const FamilyNames& names = kFamilyNames[i];
        if (names.family != Family(i) || names.key.empty() || names.product.empty()) {
            return false;
        }
    }
    return kFamilyNames.back().family == Family::FlatBar;
}
static_assert(everyFamilyNamed(), "each family, in the order of Family, with both its names");

// The family's names; empty ones for a value outside Family.
constexpr FamilyNames familyNames(Family family) {
    const auto index = std::size_t(family);
    return index < kFamilyNames.size() ? kFamilyNames[index] : FamilyNames{family, {}, {}};
}

} // namespace steel::shapes
