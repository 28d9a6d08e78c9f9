// kestrun-sections as a function of its arguments: a table of command lines with their exit
// status, output and error output; the JSON lines read back and compared, value by value, with
// the rows of the tables; the text tables exactly.
#include "cli/report_output.h"
#include "cli/sections_command.h"
#include "json_reader.h"
#include "pages/program_version.h"
#include "sections/printed_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace steel::cli {
namespace {

using test::JsonValue;
using test::parseJson;
using lookup::standardReport;
using lookup::ValueColumn;

const SectionCatalogue& catalogue() {
    static const SectionCatalogue built(shapes::standardTables(), sectionTables());
    return built;
}

CommandOutput run(std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> list(arguments);
    return runSectionsCommand(list, catalogue());
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::vector<JsonValue> jsonLines(const CommandOutput& output) {
    std::vector<JsonValue> values;
    for (const std::string& line : linesOf(output.out)) {
        std::optional<JsonValue> value = parseJson(line);
        EXPECT_TRUE(value.has_value()) << line;
        if (value) {
            values.push_back(std::move(*value));
        }
    }
    return values;
}

// "GB/T 706-2016 I20a", "handbook I20a": what a JSON line is, in a word.
std::string describe(const JsonValue& line) {
    return line.find("standard")->text + " " + line.find("designation")->text;
}

struct CommandCase {
    std::vector<std::string_view> arguments;
    int status;
    std::string outStart; // the output begins so ("" for none at all)
    std::string err;      // the error output's first line ("" for none)
};

const std::string kVersion = "kestrun-sections " + std::string(kProgramVersion) + "\n";

const CommandCase commandCases[] = {
    {{"--version"}, 0, kVersion, ""},
    {{"I20a", "--version", "--help"}, 0, kVersion, ""},
    {{"--help"}, 0, "Usage: kestrun-sections [--json] QUERY...\n", ""},
    {{"-h", "I20a"}, 0, "Usage: kestrun-sections", ""},
    {{}, 2, "", "kestrun-sections: no query given"},
    {{"--json"}, 2, "", "kestrun-sections: no query given"},
    {{"--jsn", "I20a"}, 2, "", "kestrun-sections: unknown option --jsn"},
    {{"I20a", "-x"}, 2, "", "kestrun-sections: unknown option -x"},
    {{"I20a"}, 0, "I20a: 2 rows\n", ""},
    {{"I20a", "--json"}, 0, "{\"query\":\"I20a\",\"standard\":\"GB/T 706-2016\"", ""},
    {{"I99"}, 1, "", "kestrun-sections: no section is named \"I99\""},
    {{"I20a", "I99", "[20a"}, 1, "I20a: 2 rows\n", "kestrun-sections: no section is named \"I99\""},
    {{"--", "--json"}, 1, "", "kestrun-sections: no section is named \"--json\""},
    {{"--", "--version"}, 1, "", "kestrun-sections: no section is named \"--version\""},
    {{"-"}, 1, "", "kestrun-sections: no section is named \"-\""},
    {{""}, 1, "", "kestrun-sections: no section is named \"\""},
};

TEST(SectionsCommand, StatusOutputAndErrorsOfEachCommandLine) {
    for (const CommandCase& c : commandCases) {
        std::string line = "kestrun-sections";
        for (const std::string_view argument : c.arguments) {
            line.append(" ").append(argument);
        }
        SCOPED_TRACE(line);
        const CommandOutput output = runSectionsCommand(c.arguments, catalogue());
        EXPECT_EQ(output.status, c.status);
        EXPECT_TRUE(output.out.starts_with(c.outStart)) << output.out;
        EXPECT_EQ(output.out.empty(), c.outStart.empty()) << output.out;
        EXPECT_EQ(linesOf(output.err).empty() ? "" : linesOf(output.err)[0], c.err);
        if (c.status == kUsageError) {
            EXPECT_NE(output.err.find("\nUsage: kestrun-sections"), std::string::npos);
        }
    }
}

TEST(SectionsCommand, EveryQueryIsAnsweredInTurnAndEachFailureNamed) {
    const CommandOutput output = run({"--json", "nothing", "[20a", "I99", "I20a"});
    EXPECT_EQ(output.status, kAQueryMatchedNothing);
    EXPECT_EQ(output.err, "kestrun-sections: no section is named \"nothing\"\n"
                          "kestrun-sections: no section is named \"I99\"\n");
    std::vector<std::string> found;
    for (const JsonValue& line : jsonLines(output)) {
        found.push_back(line.find("query")->text + ": " + describe(line));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"[20a: GB/T 706-2016 [20a", "[20a: handbook [20a",
                                               "I20a: GB/T 706-2016 I20a", "I20a: handbook I20a"}));
}

// The standards' rows first, then the handbook's, each ranked as the lookup ranks them.
TEST(SectionsCommand, StandardsRowsComeBeforeTheHandbooks) {
    const struct {
        std::string_view query;
        std::vector<std::string> rows;
    } cases[] = {
        {"20a", {"GB/T 706-2016 I20a", "GB/T 706-2016 [20a", "handbook I20a", "handbook [20a"}},
        {"HN400×200",
         {"GB/T 11263-2017 HN400×200", "GB/T 11263-2017 HN400×200", "handbook HN400×200",
          "handbook HN400×200"}},
        {"L50*5", {"GB/T 706-2016 ∠50×5", "handbook ∠50*5"}},
        {"工20a", {"GB/T 706-2016 I20a", "handbook I20a"}},
        {"轻轨12", {"handbook 轻轨12kg/m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.query));
        const CommandOutput output = run({"--json", c.query});
        EXPECT_EQ(output.status, 0);
        std::vector<std::string> rows;
        for (const JsonValue& line : jsonLines(output)) {
            EXPECT_EQ(line.find("query")->text, c.query);
            rows.push_back(describe(line));
        }
        EXPECT_EQ(rows, c.rows);
    }
}

double numberAt(const JsonValue& line, std::string_view key) {
    const JsonValue* value = line.find(key);
    return value != nullptr && value->kind == JsonValue::Kind::Number ? value->number : NAN;
}

TEST(SectionsCommand, AStandardsRowInJsonHasItsDimensionsAndPrintedValues) {
    const std::vector<JsonValue> lines = jsonLines(run({"--json", "I20a"}));
    ASSERT_EQ(lines.size(), 2u);
    const JsonValue& row = lines[0];
    EXPECT_EQ(row.keys(),
              (std::vector<std::string>{"query", "standard", "family", "designation", "dimensions",
                                        "size", "area_cm2", "weight_kg_m", "surface_m2_m", "Ix_cm4",
                                        "Iy_cm4", "ix_cm", "iy_cm", "Wx_cm3", "Wy_cm3"}));
    EXPECT_EQ(row.find("family")->text, "i_beam");
    EXPECT_EQ(row.find("size")->text, "200×100×7×11.4");
    const JsonValue& d = *row.find("dimensions");
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"h", "b", "d", "t", "r", "r1"}));
    EXPECT_EQ(numberAt(d, "t"), 11.4);
    EXPECT_EQ(numberAt(d, "r1"), 4.5);
    EXPECT_EQ(numberAt(row, "area_cm2"), 35.578);
    EXPECT_EQ(numberAt(row, "weight_kg_m"), 27.9); // the standard's figure, not 27.928
    EXPECT_EQ(numberAt(row, "Ix_cm4"), 2370);
    EXPECT_EQ(numberAt(row, "Wy_cm3"), 31.5);
}

TEST(SectionsCommand, AHandbookRowInJsonHasOnlyWhatTheHandbookPrints) {
    const struct {
        std::string_view query;
        std::vector<std::string> keys;
        std::string_view family, size, weightKey;
        double weight;
    } cases[] = {
        {"I20a",
         {"query", "standard", "family", "designation", "size", "weight_kg_m"},
         "i_beam",
         "200*100*7.0",
         "weight_kg_m",
         27.929},
        {"DN15",
         {"query", "standard", "family", "designation", "size", "weight_kg_m"},
         "round_pipe",
         "φ21.25*2.75",
         "weight_kg_m",
         1.26},
        {"轻轨12",
         {"query", "standard", "family", "designation", "weight_kg_m"},
         "light_rail",
         "",
         "weight_kg_m",
         12.2},
        {"花纹板3",
         {"query", "standard", "family", "designation", "weight_kg_m2"},
         "chequer_plate",
         "",
         "weight_kg_m2",
         26.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.query));
        const std::vector<JsonValue> lines = jsonLines(run({"--json", c.query}));
        ASSERT_FALSE(lines.empty());
        const JsonValue& row = lines.back();
        EXPECT_EQ(row.find("standard")->text, "handbook");
        EXPECT_EQ(row.keys(), c.keys);
        EXPECT_EQ(row.find("family")->text, c.family);
        EXPECT_EQ(row.find("size") == nullptr ? "" : row.find("size")->text, c.size);
        EXPECT_EQ(numberAt(row, c.weightKey), c.weight);
    }
}

// Every row of every current table written as JSON and read back: each printed value exactly
// as printed, every other value the engine's, and "derived" naming exactly those.
TEST(SectionsCommand, EveryStandardRowReadsBackWithItsPrintedValues) {
    const shapes::PrintedQuantity* weight = &shapes::printedQuantities()[1];
    ASSERT_EQ(weight->name, "weight");
    for (const shapes::StandardTable& table : shapes::standardTables()) {
        for (const shapes::StandardRow& row : table.rows) {
            SCOPED_TRACE(std::string(row.designation) + " " + std::to_string(row.dimensions.h));
            const std::optional<JsonValue> line =
                parseJson(reportJsonLine(row.designation, standardReport(table, row)));
            ASSERT_TRUE(line.has_value());
            EXPECT_EQ(line->find("standard")->text, table.standard);
            EXPECT_EQ(line->find("designation")->text, row.designation);
            const shapes::SectionProperties engine =
                shapes::sectionProperties(row.family, row.dimensions);
            std::vector<std::string> expectedDerived;
            for (const ValueColumn& column : valueColumns()) {
                const shapes::PrintedQuantity* q = nullptr;
                for (const shapes::PrintedQuantity& candidate : shapes::printedQuantities()) {
                    q = candidate.name == column.quantity ? &candidate : q;
                }
                const double value = numberAt(*line, column.key);
                if (q == nullptr) {
                    EXPECT_TRUE(std::isnan(value)) << column.key;
                    continue;
                }
                const double printed = row.printed.*q->printed;
                const double derived = engine.*q->derived;
                if (!std::isnan(printed)) {
                    EXPECT_EQ(value, printed) << column.key;
                } else if (!std::isnan(derived)) {
                    EXPECT_EQ(value, derived) << column.key;
                    expectedDerived.emplace_back(column.key);
                } else {
                    EXPECT_TRUE(std::isnan(value)) << column.key;
                }
            }
            std::vector<std::string> derived;
            if (const JsonValue* list = line->find("derived")) {
                for (const JsonValue& item : list->items) {
                    derived.push_back(item.text);
                }
            }
            EXPECT_EQ(derived, expectedDerived);
        }
    }
}

// The values of each family's keys, the angles' among them, and which are derived.
TEST(SectionsCommand, EachFamilyHasItsOwnKeys) {
    const struct {
        std::string_view query;
        std::vector<std::string> dimensions;
        std::vector<std::string_view> present;
        std::vector<std::string> derived;
    } cases[] = {
        {"[20a", {"h", "b", "d", "t", "r", "r1"}, {"Iy1_cm4", "z0_cm"}, {}},
        {"∠50×5",
         {"b", "d", "r"},
         {"Ix0_cm4", "Iy0_cm4", "Ix1_cm4", "ix0_cm", "iy0_cm", "Wx0_cm3", "Wy0_cm3", "z0_cm"},
         {"Iy_cm4", "iy_cm", "Wy_cm3"}}, // an equal angle's y axis is its x axis
        {"∠100×63×8",
         {"B", "b", "d", "r"},
         {"Ix1_cm4", "Iy1_cm4", "Iu_cm4", "iu_cm", "Wu_cm3", "tan_alpha", "x0_cm", "y0_cm"},
         {"area_cm2"}}, // no public transcription prints it
        {"HW100×100", {"H", "B", "t1", "t2", "r"}, {}, {}},
        {"TN200×200", {"h", "B", "t1", "t2", "r"}, {"cx_cm"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.query));
        const std::vector<JsonValue> lines = jsonLines(run({"--json", c.query}));
        ASSERT_FALSE(lines.empty());
        const JsonValue& row = lines.front();
        EXPECT_EQ(row.find("dimensions")->keys(), c.dimensions);
        for (const std::string_view key : {"area_cm2", "weight_kg_m", "surface_m2_m", "Ix_cm4",
                                           "Iy_cm4", "Wx_cm3", "Wy_cm3", "ix_cm", "iy_cm"}) {
            EXPECT_FALSE(std::isnan(numberAt(row, key))) << key;
        }
        for (const std::string_view key : c.present) {
            EXPECT_FALSE(std::isnan(numberAt(row, key))) << key;
        }
        std::vector<std::string> derived;
        if (const JsonValue* list = row.find("derived")) {
            for (const JsonValue& item : list->items) {
                derived.push_back(item.text);
            }
        }
        EXPECT_EQ(derived, c.derived);
    }
    const JsonValue angle = jsonLines(run({"--json", "∠50×5"})).front();
    EXPECT_NEAR(numberAt(angle, "Iy_cm4"), numberAt(angle, "Ix_cm4"), 0.01);
}

TEST(SectionsCommand, TheTableIsAlignedWithItsDerivedValuesMarked) {
    EXPECT_EQ(run({"I20a"}).out,
              "I20a: 2 rows\n"
              "standard       designation  size mm         r mm  r1 mm  area cm²   weight kg/m  "
              " surface m²/m   Ix cm⁴   Iy cm⁴   ix cm   iy cm   Wx cm³   Wy cm³\n"
              "GB/T 706-2016  I20a         200×100×7×11.4     9    4.5    35.578          27.9  "
              "        0.742     2370      158    8.15    2.12      237     31.5\n"
              "handbook       I20a         200*100*7.0                                  27.929\n");
    const std::string angle = run({"∠25×16×3"}).out;
    EXPECT_EQ(linesOf(angle).at(0), "∠25×16×3: 2 rows");
    EXPECT_TRUE(linesOf(angle).at(2).starts_with("GB/T 706-2016  ∠25×16×3     25×16×3   3.5     "
                                                 "1.162*        0.912  "))
        << angle;
    EXPECT_EQ(linesOf(angle).back(),
              "* derived from the section's geometry: its table prints no such value");
    // Two queries, a blank line between their tables; CJK characters take two columns.
    EXPECT_EQ(run({"轻轨12", "花纹板3"}).out, "轻轨12: 1 row\n"
                                              "standard  designation  weight kg/m\n"
                                              "handbook  轻轨12kg/m         12.20\n"
                                              "\n"
                                              "花纹板3: 1 row\n"
                                              "standard  designation  weight kg/m²\n"
                                              "handbook  3.0                  26.6\n");
}

TEST(SectionsCommand, DisplayWidthCountsWideCharactersTwice) {
    const struct {
        std::string_view text;
        std::size_t width;
    } cases[] = {
        {"", 0},     {"I20a", 4}, {"∠50×5", 5}, {"cm⁴", 3},    {"轻轨12kg/m", 10},
        {"ＩＩ", 4}, {"\xff", 1}, {"tan α", 5}, {"φ21.25", 6}, {"한", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayWidth(c.text), c.width) << c.text;
    }
}

} // namespace
} // namespace steel::cli
