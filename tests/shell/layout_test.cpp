// Placement through group boxes, captions of edit boxes, and where a centred picture goes:
// plain computations over the window definition.
#include "picture_box.h"
#include "placement.h"

#include "pages/form_definition.h"

#include <gtest/gtest.h>

namespace steel {
namespace {

TEST(Placement, AControlInAGroupBoxLandsBesideItOnTheSamePage) {
    const Placement title = placementOf(*findControl("标签44")); // 16, -7 in 分组框5 at 8, 49
    EXPECT_EQ(title.parent, "选择夹1");
    EXPECT_EQ(title.page, 5);
    EXPECT_EQ(title.rect.left, 24);
    EXPECT_EQ(title.rect.top, 42);
    const Placement field = placementOf(*findControl("编辑框1"));
    EXPECT_EQ(field.parent, "选择夹4");
    EXPECT_EQ(field.rect.left, 99);
}

TEST(Captions, AreTheLabelLeftOfTheBoxElseAbove) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"编辑框4", "标签2"},                            // several labels on the line: the nearest
        {"编辑框92", "标签119"},                         // labels above a row of boxes
        {"编辑框95", "标签116"}, {"编辑框45", "标签47"}, // inside a group box
        {"编辑框42", "标签29"}, // a label lower than the box's top but on its line
    };
    for (const auto& [box, label] : cases) {
        const ControlDef* caption = captionOf(*findControl(box));
        ASSERT_NE(caption, nullptr) << box;
        EXPECT_EQ(caption->name, label) << box;
    }
}

TEST(Captions, ReadAsNames) {
    EXPECT_EQ(captionName("厚度(mm):"), "厚度(mm)");
    EXPECT_EQ(captionName("大写金额:"), "大写金额");
    EXPECT_EQ(captionName("输入数值金额："), "输入数值金额");
    EXPECT_EQ(captionName("普通焊接钢管\r\n重量计算"), "普通焊接钢管");
    EXPECT_EQ(captionName(""), "");
}

TEST(Pictures, ACentredPictureIsShrunkToFitKeepingItsShape) {
    EXPECT_EQ(centredPlace({94, 67}, {0, 0, 102, 81}), QRect(4, 7, 94, 67));
    EXPECT_EQ(centredPlace({17, 17}, {0, 0, 24, 24}), QRect(3, 3, 17, 17));
    EXPECT_EQ(centredPlace({385, 280}, {0, 0, 186, 129}), QRect(4, 0, 177, 129));
}

} // namespace
} // namespace steel
