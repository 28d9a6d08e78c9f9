/*
 * Builds the one table of tab pages that pageTable hands out. Each PageEntry pairs a tab position
 * with its title, the fields Tab steps through, the index of the field a click focuses, its place
 * among the pages a click tests, a step run after entry, and the PieceSource 加入清单 reads. The field
 * arrays and PieceSource constants are constexpr data the entries point into, so those spans and
 * pointers stay valid for the whole run. Pieces with weighsMaterial set are the pages weighed with
 * the chosen material; for any other shown piece, noteTablesKeepSteel puts its note on the strip
 * when the material is not carbon steel.
 */
#include "page_table.h"

#include "bar_tube_pages.h"
#include "controls.h"
#include "hbeam_calc_page.h"
#include "plate_pages.h"
#include "quote_page.h"
#include "quote_pieces.h"
#include "section_search_page.h"

#include <array>

namespace steel {
namespace {

using namespace control;

// The focus cycles' fields. Pages with a section table enter at the length; "计算法" at the
// height, its last field.
constexpr std::array kChequerPlateFields{chequer::table, chequer::area};
// The table pages' cycles hold the table and then the length; their entries give entry 1, so a
// click lands on the length.
constexpr std::array kIBeamFields{iBeam::table, iBeam::length};
constexpr std::array kEqualAngleFields{equalAngle::table, equalAngle::length};
constexpr std::array kUnequalAngleFields{unequalAngle::table, unequalAngle::length};
constexpr std::array kChannelFields{channel::table, channel::length};
constexpr std::array kHBeamTableFields{hBeamTable::table, hBeamTable::length};
constexpr std::array kWeldedPipeFields{weldedPipe::table, weldedPipe::length};
constexpr std::array kRailFields{rail::table, rail::length};
constexpr std::array kCSectionFields{cSection::table, cSection::length};
// The capitals page's entry is 0, so a click on 金额大写转换 focuses the amount.
constexpr std::array kCapitalsFields{capitals::amount, capitals::inCapitals};
// The tax rate's box last, so the boxes before it keep their places in the cycle.
constexpr std::array kQuoteFields{quotePage::list, quotePage::count, quotePage::price,
                                  quotePage::priceForAll, quotePage::taxRate};
// 型钢查询's cycle runs from the query through the results and properties to the length; its entry 0
// focuses the query, and showSectionSearch runs once it holds the focus.
constexpr std::array kSectionSearchFields{sectionSearch::query, sectionSearch::results,
                                          sectionSearch::properties, sectionSearch::length};

// The H型钢 tab's place on mainTabs. 查表法 and 计算法 both name it as productPage, so their pieces take
// that page as product page instead of their own sub-tab.
constexpr PageRef kHBeamPage{mainTabs, 4};

// Opening the quote list shows its rows, totals and tax as they are now.
void showWholeQuoteList(FormInterface& form) {
    // Runs as afterEntry both for 辅助功能 on the main tabs and for 报价清单 among the tools.
    showQuotePage(form);
}

// clang-format off
constexpr PieceSource kPlatePiece{.size = {{{plate::thickness}, {plate::width, true}, {plate::length, true}}}, .length = plate::length, .count = plate::count, .weight = plate::tonnes, .kilogramsFrom = {plate::weightPerSquareMetre, plate::area}, .weighsMaterial = true};
// 花纹钢板's piece has no length; its pending control is the area, the same field its cycle enters at,
// and it recomputes through recomputeChequerPlate.
constexpr PieceSource kChequerPiece{.size = {{{chequer::model}}}, .weight = chequer::total, .pending = chequer::area, .recompute = &recomputeChequerPlate};
// Table pieces name a single model control as their size and their length as both length and
// pending; none sets recompute or weighsMaterial, so they keep the tables' weights.
constexpr PieceSource kIBeamPiece{.size = {{{iBeam::model}}}, .length = iBeam::length, .weight = iBeam::total, .pending = iBeam::length};
constexpr PieceSource kEqualAnglePiece{.size = {{{equalAngle::model}}}, .length = equalAngle::length, .weight = equalAngle::total, .pending = equalAngle::length};
constexpr PieceSource kUnequalAnglePiece{.size = {{{unequalAngle::model}}}, .length = unequalAngle::length, .weight = unequalAngle::total, .pending = unequalAngle::length};
constexpr PieceSource kChannelPiece{.size = {{{channel::model}}}, .length = channel::length, .weight = channel::total, .pending = channel::length};
constexpr PieceSource kHBeamTablePiece{.productPage = kHBeamPage, .size = {{{hBeamTable::model}}}, .length = hBeamTable::length, .weight = hBeamTable::total, .pending = hBeamTable::length};
// The computed H-beam's size joins four controls: height, width, web and flange. With
// weighsMaterial set, a non-carbon-steel choice puts no table note on the strip while it is shown.
constexpr PieceSource kHBeamPiece{.productPage = kHBeamPage, .size = {{{hBeam::height}, {hBeam::width}, {hBeam::web}, {hBeam::flange}}}, .length = hBeam::length, .weight = hBeam::total, .pending = hBeam::length, .recompute = &recomputeHBeam, .weighsMaterial = true};
constexpr PieceSource kRectTubePiece{.size = {{{rectTube::sideA}, {rectTube::sideB}, {rectTube::wall}}}, .length = rectTube::length, .weight = rectTube::total, .pending = rectTube::length, .recompute = &recomputeRectTube, .weighsMaterial = true};
constexpr PieceSource kRoundPipePiece{.size = {{{roundPipe::outerDiameter}, {roundPipe::wall}}}, .length = roundPipe::length, .weight = roundPipe::total, .pending = roundPipe::length, .recompute = &recomputeRoundPipe, .weighsMaterial = true};
constexpr PieceSource kWeldedPipePiece{.size = {{{weldedPipe::model}}}, .length = weldedPipe::length, .weight = weldedPipe::total, .pending = weldedPipe::length};
// Only the round bar's piece sets a sizePrefix, "Φ", ahead of its diameter.
constexpr PieceSource kRoundBarPiece{.sizePrefix = "Φ", .size = {{{roundBar::diameter}}}, .length = roundBar::length, .weight = roundBar::total, .pending = roundBar::length, .recompute = &recomputeRoundBar, .weighsMaterial = true};
constexpr PieceSource kFlatBarPiece{.size = {{{flatBar::width}, {flatBar::thickness}}}, .length = flatBar::length, .weight = flatBar::total, .pending = flatBar::length, .recompute = &recomputeFlatBar, .weighsMaterial = true};
constexpr PieceSource kRailPiece{.size = {{{rail::model}}}, .length = rail::length, .weight = rail::total, .pending = rail::length};
constexpr PieceSource kCSectionPiece{.size = {{{cSection::model}}}, .length = cSection::length, .weight = cSection::total, .pending = cSection::length};
// The search piece alone names a product function, shownSectionProduct, and recomputes through
// recomputeSectionSearch.
constexpr PieceSource kSectionSearchPiece{.product = &shownSectionProduct, .size = {{{sectionSearch::model}}}, .length = sectionSearch::length, .weight = sectionSearch::total, .pending = sectionSearch::length, .recompute = &recomputeSectionSearch};

// "板材" is tested by no click: its tests would all fail and leave the focus on the thickness,
// its entry field, anyway. "H型钢" tests "计算法" before "查表法".
const PageEntry kPages[] = {
    {{mainTabs, 0}, "板材"},
    {{mainTabs, 1}, "工字钢", kIBeamFields, 1, 0, nullptr, &kIBeamPiece},
    {{mainTabs, 2}, "角钢", {}, 0, 1},
    {{mainTabs, 3}, "槽钢", kChannelFields, 1, 2, nullptr, &kChannelPiece},
    {{mainTabs, 4}, "H型钢", {}, 0, 3},
    {{mainTabs, 5}, "矩形管", rectTube::inputs, 0, 4, nullptr, &kRectTubePiece},
    {{mainTabs, 6}, "圆管", roundPipe::inputs, 0, 5, nullptr, &kRoundPipePiece},
    {{mainTabs, 7}, "焊接钢管", kWeldedPipeFields, 1, 6, nullptr, &kWeldedPipePiece},
    {{mainTabs, 8}, "圆钢", roundBar::inputs, 0, 7, nullptr, &kRoundBarPiece},
    {{mainTabs, 9}, "扁钢", flatBar::inputs, 0, 8, nullptr, &kFlatBarPiece},
    {{mainTabs, 10}, "钢轨", kRailFields, 1, 9, nullptr, &kRailPiece},
    {{mainTabs, 11}, "C型钢", kCSectionFields, 1, 10, nullptr, &kCSectionPiece},
    {{mainTabs, 12}, "辅助功能", {}, 0, 11, &showWholeQuoteList},
    {{mainTabs, 13}, "关于"},
    {{angleTabs, 0}, "等边角钢", kEqualAngleFields, 1, 0, nullptr, &kEqualAnglePiece},
    {{angleTabs, 1}, "不等边角钢", kUnequalAngleFields, 1, 1, nullptr, &kUnequalAnglePiece},
    {{hBeamTabs, 0}, "查表法", kHBeamTableFields, 1, 1, nullptr, &kHBeamTablePiece},
    {{hBeamTabs, 1}, "计算法", hBeam::inputs, hBeam::inputs.size() - 1, 0, nullptr, &kHBeamPiece},
    {{plateTabs, 0}, "中厚板", plate::inputs, 0, 0, &recomputePlate, &kPlatePiece},
    {{plateTabs, 1}, "花纹钢板", kChequerPlateFields, 1, 1, nullptr, &kChequerPiece},
    {{toolTabs, 0}, "±磅差计算", weighing::inputs, 0, 0},
    {{toolTabs, 1}, "金额大写转换", kCapitalsFields, 0, 1},
    {{toolTabs, 2}, "报价清单", kQuoteFields, 1, 2, &showWholeQuoteList},
    {{toolTabs, 3}, "型钢查询", kSectionSearchFields, 0, 3, &showSectionSearch, &kSectionSearchPiece},
    {{aboutTabs, 0}, "Brisel网"},
    {{aboutTabs, 1}, "销售技巧"},
    {{aboutTabs, 2}, "开发者"},
    {{aboutTabs, 3}, "使用帮助"},
};
// clang-format on

} // namespace

// Within one tab control, clickOrder counts from 0 in the order a click tests pages. On mainTabs
// 板材 and 关于 carry -1, 工字钢 is 0 and 辅助功能 is 11. On hBeamTabs 计算法 is 0 and 查表法 is 1. 计算法's entry,
// hBeam::inputs.size() - 1, is its last field.
std::span<const PageEntry> pageTable() {
    return kPages;
}

} // namespace steel
