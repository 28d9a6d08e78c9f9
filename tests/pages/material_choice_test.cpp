// The material the dimension pages weigh: the list the window opens with, what a choice changes
// at once on each dimension page (its weights, its formula's constant and its density line),
// what stays carbon steel's (every text while steel is chosen, the section tables' pages), and
// the product 加入清单 then names.
#include "pages/bar_tube_pages.h"
#include "pages/controls.h"
#include "pages/hbeam_calc_page.h"
#include "pages/material_choice.h"
#include "pages/plate_pages.h"
#include "quote/quote_list.h"
#include "tests/support/headless_form.h"

#include "number/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steel {
namespace {

using namespace control;

constexpr ControlName kList = control::material;

constexpr int kSteel = int(MaterialId::CarbonSteel);
constexpr int k304 = int(MaterialId::Stainless304);
constexpr int k1060 = int(MaterialId::Aluminium1060);

class MaterialChoice : public ::testing::Test {
  protected:
    void SetUp() override { form.show(); }

    // A page of 选择夹1 by its tab; the focus lands in its first field.
    void typeInto(int tab, const std::vector<std::pair<ControlName, std::string_view>>& fields) {
        form.clickTab(mainTabs, tab);
        for (const auto& [field, text] : fields) {
            form.clickField(field);
            form.setSelection(field, 0, 99);
            form.typeText(text);
        }
    }

    std::string lastProduct() {
        const auto& rows = form.quoteBook()->list().rows();
        return rows.empty() ? std::string() : rows.back().product;
    }

    HeadlessForm form;
};

TEST_F(MaterialChoice, TheWindowOpensOnCarbonSteelWithEveryMaterialListed) {
    const std::vector<std::string> items = form.choicesOf(kList);
    ASSERT_EQ(items.size(), materials().size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i], materials()[i].item);
    }
    EXPECT_EQ(form.chosenItem(kList), kSteel);
    EXPECT_EQ(form.readText(plate::weightPerSquareMetre), "78.500");
}

// The start page's 10 mm plate, 2.2 m × 12 m, recomputed as soon as the choice changes, and
// its density line naming the density in use.
TEST_F(MaterialChoice, ChoosingRecomputesThePlateShownAtOnce) {
    const struct {
        int item;
        std::string_view perSquareMetre, tonnes, density;
    } cases[] = {
        {k304, "79.300", "2.094", "材料密度= 7.93 g/cm3"},
        {k1060, "27.100", "0.715", "材料密度= 2.71 g/cm3"},
        {kSteel, "78.500", "2.072", "材料密度= 7.85 g/cm3"},
    };
    for (const auto& c : cases) {
        form.chooseItem(kList, c.item);
        EXPECT_EQ(form.readText(plate::weightPerSquareMetre), c.perSquareMetre) << c.item;
        EXPECT_EQ(form.readText(plate::area), "26.400") << c.item;
        EXPECT_EQ(form.readText(plate::tonnes), c.tonnes) << c.item;
        EXPECT_EQ(form.labelText(plate::density), c.density) << c.item;
    }
}

// Each dimension page, filled in with steel, weighs 304 with 304's constants at once, and
// steel's figures come back bit for bit when steel is chosen again.
TEST_F(MaterialChoice, EachDimensionPageWeighsTheMaterialChosen) {
    const DensityConstants k = densityConstants(steel::material(MaterialId::Stainless304).density);
    const struct {
        int tab;
        std::vector<std::pair<ControlName, std::string_view>> fields;
        ControlName perMetre;
        double expected;
    } pages[] = {
        {8,
         {{roundBar::diameter, "20"}, {roundBar::length, "6"}},
         roundBar::weightPerMetre,
         roundBarWeightPerMetre(20, k)},
        {9,
         {{flatBar::width, "60"}, {flatBar::thickness, "6"}, {flatBar::length, "6"}},
         flatBar::weightPerMetre,
         flatBarWeightPerMetre(60, 6, k)},
        {6,
         {{roundPipe::outerDiameter, "89"}, {roundPipe::wall, "4"}, {roundPipe::length, "6"}},
         roundPipe::weightPerMetre,
         roundPipeWeightPerMetre(89, 4, k)},
        {5,
         {{rectTube::sideA, "100"},
          {rectTube::sideB, "50"},
          {rectTube::wall, "4"},
          {rectTube::length, "6"}},
         rectTube::weightPerMetre,
         rectTubeWeightPerMetre(100, 50, 4, k)},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.perMetre);
        typeInto(page.tab, page.fields);
        const std::string steel = form.readText(page.perMetre);
        form.chooseItem(kList, k304);
        EXPECT_EQ(form.readText(page.perMetre), formatNumber(page.expected, 3));
        EXPECT_NE(form.readText(page.perMetre), steel);
        form.chooseItem(kList, kSteel);
        EXPECT_EQ(form.readText(page.perMetre), steel);
    }
    // H型钢 › 计算法: HN400×200×8×13, its area 8 × 374 + 2 × 200 × 13 = 8192 mm².
    form.clickTab(mainTabs, 4);
    form.clickTab(hBeamTabs, 1);
    for (const auto& [field, text] : {std::pair{hBeam::width, "200"},
                                      {hBeam::web, "8"},
                                      {hBeam::flange, "13"},
                                      {hBeam::length, "12"},
                                      {hBeam::height, "400"}}) {
        form.clickField(field);
        form.setSelection(field, 0, 99);
        form.typeText(text);
    }
    EXPECT_EQ(form.readText(hBeam::weightPerMetre), "64.307");
    form.chooseItem(kList, k304);
    EXPECT_EQ(form.readText(hBeam::weightPerMetre), formatNumber(hBeamWeightPerMetre(8192, k), 3));
    EXPECT_EQ(form.readText(hBeam::weightPerMetre), "64.963");
}

// The formula's constant and the density line follow the material; carbon steel shows the
// handbook's texts, the density line empty.
TEST_F(MaterialChoice, FormulaLinesShowTheConstantAndTheDensityInUse) {
    const struct {
        ControlName formula, density;
        std::string_view steel, stainless, aluminium;
    } lines[] = {
        {roundBar::formula, roundBar::density, "直径×直径×0.00617", "直径×直径×0.00623",
         "直径×直径×0.00213"},
        {flatBar::formula, flatBar::density, "宽度×厚度×0.00785", "宽度×厚度×0.00793",
         "宽度×厚度×0.00271"},
        {roundPipe::formula, roundPipe::density, "(外径-壁厚)×壁厚×0.02466",
         "(外径-壁厚)×壁厚×0.02491", "(外径-壁厚)×壁厚×0.008514"},
        {rectTube::formula, rectTube::density, "2×壁厚d×（边a + 边b — 2×壁厚d）×0.00785",
         "2×壁厚d×（边a + 边b — 2×壁厚d）×0.00793", "2×壁厚d×（边a + 边b — 2×壁厚d）×0.00271"},
        {hBeam::formula, hBeam::density, "理论重量=[(H-t2-t2）×t1 + 2B×t2]×0.00785",
         "理论重量=[(H-t2-t2）×t1 + 2B×t2]×0.00793", "理论重量=[(H-t2-t2）×t1 + 2B×t2]×0.00271"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.formula);
        EXPECT_EQ(findControl(line.formula)->text, line.steel) << "the handbook's text";
        EXPECT_EQ(form.labelText(line.formula), line.steel);
        EXPECT_EQ(form.labelText(line.density), "");
        form.chooseItem(kList, k304);
        EXPECT_EQ(form.labelText(line.formula), line.stainless);
        EXPECT_EQ(form.labelText(line.density), "材料密度= 7.93 g/cm3");
        form.chooseItem(kList, k1060);
        EXPECT_EQ(form.labelText(line.formula), line.aluminium);
        EXPECT_EQ(form.labelText(line.density), "材料密度= 2.71 g/cm3");
        form.chooseItem(kList, kSteel);
        EXPECT_EQ(form.labelText(line.formula), line.steel);
        EXPECT_EQ(form.labelText(line.density), "");
    }
}

// 加入清单 names the material after a dimension page's product; carbon steel, and every page of
// a section table, add as they always did.
TEST_F(MaterialChoice, TheProductNamesTheMaterialOfADimensionPage) {
    form.clickControl(addToQuote);
    EXPECT_EQ(lastProduct(), "中厚板");
    form.chooseItem(kList, k304);
    form.clickControl(addToQuote);
    EXPECT_EQ(lastProduct(), "中厚板 (不锈钢 304/304L)");
    form.chooseItem(kList, int(MaterialId::TitaniumTA2));
    typeInto(8, {{roundBar::diameter, "20"}, {roundBar::length, "6"}});
    form.clickControl(addToQuote);
    EXPECT_EQ(lastProduct(), "圆钢 (钛 TA2)");
    form.clickTab(mainTabs, 1);
    form.clickRow(iBeam::table, 6);
    form.clickField(iBeam::length);
    form.typeText("6");
    form.clickControl(addToQuote);
    EXPECT_EQ(lastProduct(), "工字钢");
    EXPECT_EQ(form.quoteBook()->list().rows().back().weight, 16757) << "0.01 kg";
}

// A section table's page keeps the table's weights whatever is chosen, and says so on the
// strip when it is shown with another material chosen, or another is chosen while it shows.
TEST_F(MaterialChoice, ASectionTablesPageSaysItKeepsCarbonSteel) {
    form.clickTab(mainTabs, 1);
    EXPECT_EQ(form.labelText(statusNote), "") << "carbon steel: nothing to say";
    form.clickRow(iBeam::table, 6);
    form.chooseItem(kList, k304);
    EXPECT_EQ(form.labelText(statusNote), kTablesKeepSteel);
    EXPECT_EQ(form.readText(iBeam::weight), "27.929");
    form.clickRow(iBeam::table, 6);
    EXPECT_EQ(form.labelText(statusNote), "");
    form.clickTab(mainTabs, 3);
    EXPECT_EQ(form.labelText(statusNote), kTablesKeepSteel);
    form.clickTab(mainTabs, 8);
    EXPECT_EQ(form.labelText(statusNote), "") << "a dimension page weighs 304";
    form.clickTab(mainTabs, 13);
    EXPECT_EQ(form.labelText(statusNote), "") << "a page without a piece";
}

} // namespace
} // namespace steel
