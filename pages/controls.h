// The form names of the controls that page logic, the section tables and the window refer to,
// each spelled once. The window definition names these controls through the constants below;
// labels, pictures and group boxes that nothing else refers to keep their names in the
// definition tables alone. Header only and free of dependencies, so the section tables can
// name their list views too.
#pragma once

#include <array>
#include <string_view>

namespace steel::control {

using Name = std::string_view;

// The tab controls: the fourteen top-level pages and the pages nested in some of them.
inline constexpr Name mainTabs = "选择夹1";
inline constexpr Name angleTabs = "选择夹2"; // equal and unequal angles, on "角钢"
inline constexpr Name hBeamTabs = "选择夹3"; // look-up and calculation, on "H型钢"
inline constexpr Name plateTabs = "选择夹4"; // cut plate and chequer plate, on "板材"
inline constexpr Name toolTabs = "选择夹5";  // weighing difference and capitals, on "辅助功能"
inline constexpr Name aboutTabs = "选择夹6"; // the information pages, on "关于"

// On the window itself.
inline constexpr Name alwaysOnTop = "选择框1";
inline constexpr Name calculator = "计算器";
// Adds the piece shown on a calculating page to the quote list; its tip says what was added,
// or why nothing was.
inline constexpr Name addToQuote = "按钮1";
// Beside it, what the user's last action did or why it did nothing; hidden while empty.
inline constexpr Name statusNote = "标签163";
// At the strip's right end, under the note while it speaks: the material the dimension pages
// weigh.
inline constexpr Name material = "组合框1";

// "中厚板": thickness in mm, width and length in m, a count of pieces.
namespace plate {
inline constexpr Name thickness = "编辑框1";
inline constexpr Name width = "编辑框4";
inline constexpr Name length = "编辑框3";
inline constexpr Name count = "编辑框2";
inline constexpr Name weightPerSquareMetre = "编辑框5";
inline constexpr Name area = "编辑框6";
inline constexpr Name tonnes = "编辑框7";
// In focus order.
inline constexpr std::array inputs{thickness, width, length, count};
// The density the weight is computed with, "材料密度= 7.85 g/cm3".
inline constexpr Name density = "标签12";
} // namespace plate

// "花纹钢板": a row of the chequer table and an area.
namespace chequer {
inline constexpr Name table = "超级列表框9";
inline constexpr Name weight = "编辑框9"; // kg per m², copied from the table
inline constexpr Name total = "编辑框10";
inline constexpr Name model = "编辑框11"; // the thickness cell, copied as printed
inline constexpr Name area = "编辑框12";  // m², may hold an expression
} // namespace chequer

// The pages that quote a rolled section from a table: weight per metre and designation copied
// from the selected row, a length in m, the weight of the piece.
namespace iBeam {
inline constexpr Name table = "超级列表框1";
inline constexpr Name weight = "编辑框62";
inline constexpr Name total = "编辑框64";
inline constexpr Name model = "编辑框65";
inline constexpr Name length = "编辑框63";
} // namespace iBeam

namespace equalAngle {
inline constexpr Name table = "超级列表框2";
inline constexpr Name weight = "编辑框66";
inline constexpr Name total = "编辑框67";
inline constexpr Name model = "编辑框68";
inline constexpr Name length = "编辑框69";
} // namespace equalAngle

namespace unequalAngle {
inline constexpr Name table = "超级列表框3";
inline constexpr Name weight = "编辑框73";
inline constexpr Name total = "编辑框71";
inline constexpr Name model = "编辑框72";
inline constexpr Name length = "编辑框70";
} // namespace unequalAngle

namespace channel {
inline constexpr Name table = "超级列表框4";
inline constexpr Name weight = "编辑框74";
inline constexpr Name total = "编辑框75";
inline constexpr Name model = "编辑框76";
inline constexpr Name length = "编辑框77";
} // namespace channel

// "查表法": the H-beam look-up page.
namespace hBeamTable {
inline constexpr Name table = "超级列表框5";
inline constexpr Name weight = "编辑框86";
inline constexpr Name total = "编辑框87";
inline constexpr Name model = "编辑框88";
inline constexpr Name length = "编辑框89";
} // namespace hBeamTable

namespace rail {
inline constexpr Name table = "超级列表框6";
inline constexpr Name weight = "编辑框82";
inline constexpr Name total = "编辑框83";
inline constexpr Name model = "编辑框84";
inline constexpr Name length = "编辑框85";
} // namespace rail

namespace weldedPipe {
inline constexpr Name table = "超级列表框7";
inline constexpr Name weight = "编辑框78";
inline constexpr Name total = "编辑框79";
inline constexpr Name model = "编辑框80";
inline constexpr Name length = "编辑框81";
} // namespace weldedPipe

namespace cSection {
inline constexpr Name table = "超级列表框8";
inline constexpr Name weight = "编辑框97";
inline constexpr Name total = "编辑框98";
inline constexpr Name model = "编辑框99";
inline constexpr Name length = "编辑框100";
} // namespace cSection

// "计算法": H-beam by its dimensions in mm.
namespace hBeam {
inline constexpr Name height = "编辑框96";
inline constexpr Name width = "编辑框92";
inline constexpr Name web = "编辑框93";    // t1
inline constexpr Name flange = "编辑框94"; // t2
inline constexpr Name length = "编辑框95";
inline constexpr Name weightPerMetre = "编辑框90";
inline constexpr Name total = "编辑框91";
// In focus order; the page's tab focuses the height, the last of them.
inline constexpr std::array inputs{width, web, flange, length, height};
// The formula's line, ending in the constant it multiplies by, and the line that names the
// density of a material other than carbon steel (empty for steel).
inline constexpr Name formula = "标签117";
inline constexpr Name density = "标签171";
} // namespace hBeam

// The bar and tube pages: dimensions in mm, then the length in m, in focus order; the first
// input is the one the page's tab focuses. Their formula and density lines are those of
// "计算法".
namespace rectTube {
inline constexpr Name group = "分组框5";
inline constexpr Name sideA = "编辑框8";
inline constexpr Name sideB = "编辑框43";
inline constexpr Name wall = "编辑框44";
inline constexpr Name length = "编辑框45";
inline constexpr Name weightPerMetre = "编辑框46";
inline constexpr Name total = "编辑框47";
inline constexpr std::array inputs{sideA, sideB, wall, length};
inline constexpr Name formula = "标签49";
inline constexpr Name density = "标签172";
} // namespace rectTube

namespace roundPipe {
inline constexpr Name group = "分组框7";
inline constexpr Name outerDiameter = "编辑框55";
inline constexpr Name wall = "编辑框54";
inline constexpr Name length = "编辑框56";
inline constexpr Name weightPerMetre = "编辑框53";
inline constexpr Name total = "编辑框52";
inline constexpr std::array inputs{outerDiameter, wall, length};
inline constexpr Name formula = "标签68";
inline constexpr Name density = "标签173";
} // namespace roundPipe

namespace roundBar {
inline constexpr Name group = "分组框6";
inline constexpr Name diameter = "编辑框48";
inline constexpr Name length = "编辑框49";
inline constexpr Name weightPerMetre = "编辑框50";
inline constexpr Name total = "编辑框51";
inline constexpr std::array inputs{diameter, length};
inline constexpr Name formula = "标签66";
inline constexpr Name density = "标签174";
} // namespace roundBar

namespace flatBar {
inline constexpr Name group = "分组框8";
inline constexpr Name width = "编辑框61";
inline constexpr Name thickness = "编辑框60";
inline constexpr Name length = "编辑框57";
inline constexpr Name weightPerMetre = "编辑框59";
inline constexpr Name total = "编辑框58";
inline constexpr std::array inputs{width, thickness, length};
inline constexpr Name formula = "标签69";
inline constexpr Name density = "标签175";
} // namespace flatBar

// "±磅差计算": tonnes shipped and received, 3‰ tolerated.
namespace weighing {
inline constexpr Name group = "分组框3";
inline constexpr Name shipped = "编辑框40";
inline constexpr Name received = "编辑框39";
inline constexpr Name tolerance = "编辑框38";
inline constexpr Name toSettle = "编辑框37";
inline constexpr std::array inputs{shipped, received};
} // namespace weighing

// "金额大写转换": an amount in yuan and its capitals, which also take the focus.
namespace capitals {
inline constexpr Name group = "分组框11";
inline constexpr Name amount = "编辑框41";
inline constexpr Name inCapitals = "编辑框42";
inline constexpr Name copyButton = "按钮_复制";
} // namespace capitals

// "报价清单": the pieces added from the calculating pages, priced per tonne.
namespace quotePage {
inline constexpr Name list = "超级列表框10";
inline constexpr Name count = "编辑框101";       // the selected row's count
inline constexpr Name price = "编辑框102";       // the selected row's price, in its unit
inline constexpr Name priceLabel = "标签157";    // the price's caption names that unit
inline constexpr Name unit = "组合框2";          // the selected row's price unit
inline constexpr Name priceForAll = "编辑框103"; // applied to every row by its button
inline constexpr Name taxBasis = "组合框3";      // tax not used, in the prices, or added to them
inline constexpr Name taxRate = "编辑框120";     // the list's tax rate, in percent
inline constexpr Name totalKilograms = "编辑框104";
inline constexpr Name totalTonnes = "编辑框105";
inline constexpr Name totalYuan = "编辑框106";
inline constexpr Name totalWithoutTax = "编辑框121"; // empty while tax is not used
inline constexpr Name totalTax = "编辑框122";
inline constexpr Name totalWithTax = "编辑框123";
inline constexpr Name totalCapitals = "编辑框107";
inline constexpr Name note = "编辑框108";   // refusals, save problems, a damaged or shared file
inline constexpr Name unpriced = "标签164"; // how many rows have no price yet
inline constexpr Name deleteButton = "按钮2";
inline constexpr Name clearButton = "按钮3";
inline constexpr Name undoButton = "按钮4";
inline constexpr Name copyButton = "按钮5";
inline constexpr Name exportButton = "按钮6";
inline constexpr Name printButton = "按钮7";
inline constexpr Name applyToAllButton = "按钮8";
// In focus order.
inline constexpr std::array inputs{count, price, priceForAll, taxRate};
} // namespace quotePage

// "型钢查询": a section found by its name as the trade writes it, with every property, a drawing
// to scale and the weight of a piece.
namespace sectionSearch {
inline constexpr Name query = "编辑框109";
inline constexpr Name results = "超级列表框11"; // the rows the query finds
inline constexpr Name drawing = "画板1";        // the selected row's section to scale
inline constexpr Name model = "编辑框110";      // designation, size and standard of the row
inline constexpr Name properties = "超级列表框12";
inline constexpr Name length = "编辑框111"; // m, accepts an expression
inline constexpr Name weight = "编辑框112"; // kg/m as the table prints it
inline constexpr Name total = "编辑框113";  // kg, weight × length
inline constexpr Name copyButton = "按钮9"; // the properties as tab-separated text
} // namespace sectionSearch

// The information pages under "关于".
namespace about {
inline constexpr Name followGroup = "分组框2";
inline constexpr Name tipsGroup = "分组框13";
inline constexpr Name reasonsGroup = "分组框14";
inline constexpr Name makerGroup = "分组框4";
inline constexpr Name helpGroup = "分组框12";
// The maker's page: two links and the caption of the code, recoloured under the pointer.
inline constexpr Name messengerLink = "标签36";
inline constexpr Name qrCaption = "标签37";
inline constexpr Name companyLink = "标签42";
} // namespace about

} // namespace steel::control
