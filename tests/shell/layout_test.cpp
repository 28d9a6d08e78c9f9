// Placement through group boxes, captions of edit boxes, and where a centred picture goes:
// plain computations over the window definition.
#include "picture_box.h"
#include "pages/placement.h"

#include "pages/form_definition.h"

#include <gtest/gtest.h>

namespace steel {
namespace {

TEST(Placement, AControlInAGroupBoxLandsBesideItOnTheSamePage) {
    // The offset 16, -7 is added to the group box's position 8, 49, giving 24, 42. The parent and
    // page are those of the group box.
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
    // Each pair is a box and the label expected as its caption.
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
    // A trailing ASCII or full-width colon is dropped, only the first line is kept, and an empty
    // text stays empty.
    EXPECT_EQ(captionName("厚度(mm):"), "厚度(mm)");
    EXPECT_EQ(captionName("大写金额:"), "大写金额");
    EXPECT_EQ(captionName("输入数值金额："), "输入数值金额");
    EXPECT_EQ(captionName("普通焊接钢管\r\n重量计算"), "普通焊接钢管");
    EXPECT_EQ(captionName(""), "");
}

TEST(Placement, TheWindowKeepsItsPlaceWhereItFitsElseMovesTheLeastOntoTheScreen) {
    struct Case {
        const char* screen;
        Rect available;
        int left;
        int top;
    };
    // The cases trace as follows. 900 + 584 = 1484, so a 1484-wide screen keeps left 900, while
    // 1366 gives 1366 - 584 = 782. On 1280 x 560 from 40 the bottom is 600, so 600 - 431 = 169. On
    // a screen starting at 1920 the window goes to 1920, and on one at -1366 it goes to -1366 +
    // 1366 - 584 = -584. When the screen is smaller than the window, the window goes to the
    // screen's corner.
    const Rect wanted = kWindowFrame; // 900, 250, 584 x 431
    const Case cases[] = {
        {"full HD", {0, 0, 1920, 1080}, 900, 250},
        {"full HD with a panel at the bottom", {0, 0, 1920, 1040}, 900, 250},
        {"exactly wide enough", {0, 0, 1484, 681}, 900, 250},
        {"1366 x 768", {0, 0, 1366, 768}, 782, 250},
        {"1366 x 768, panel at the bottom", {0, 0, 1366, 728}, 782, 250},
        {"full HD at a scale of 1.5", {0, 0, 1280, 720}, 696, 250},
        {"1280 x 600 with a panel on top", {0, 40, 1280, 560}, 696, 169},
        {"a second screen to the right", {1920, 0, 1366, 768}, 1920, 250},
        {"a screen left of the primary", {-1366, 0, 1366, 768}, -584, 250},
        {"too small for the window", {0, 30, 500, 400}, 0, 30},
    };
    for (const Case& screen : cases) {
        const Rect place = placeOnScreen(wanted, screen.available);
        EXPECT_EQ(place.left, screen.left) << screen.screen;
        EXPECT_EQ(place.top, screen.top) << screen.screen;
        EXPECT_EQ(place.width, wanted.width) << screen.screen;
        EXPECT_EQ(place.height, wanted.height) << screen.screen;
    }
}

TEST(Placement, TheClientAreaIsWhatTheFrameLeavesButNoMoreThanTheControlsCover) {
    const Rect extent = windowControlsExtent();
    // The extent covers the window's own controls; the client area is capped by it below.
    EXPECT_EQ(extent.width, 582);  // 选择夹1 at 0, -1, 582 x 409
    EXPECT_EQ(extent.height, 408); // over the window's own controls' lower edges
    struct Case {
        const char* frame;
        int frameWidth;
        int frameHeight;
        int width;
        int height;
    };
    // With no frame, the whole outer size comes back. Otherwise the frame is subtracted and the
    // result is capped at the extent: 584 - 2 and 431 - 22 give 582 and 409, capped to 408. 583
    // and 416 are capped to 582 and 408, and 576 and 400 are already within the extent.
    const Case cases[] = {
        {"none: the whole outer size", 0, 0, 584, 431},
        {"openbox at a scale of 1", 2, 22, 582, 408},
        {"openbox at a scale of 1.5", 1, 15, 582, 408},
        {"a thick frame", 8, 31, 576, 400},
    };
    for (const Case& frame : cases) {
        const Rect client = clientArea(kWindowFrame, frame.frameWidth, frame.frameHeight, extent);
        EXPECT_EQ(client.width, frame.width) << frame.frame;
        EXPECT_EQ(client.height, frame.height) << frame.frame;
    }
}

TEST(Pictures, ACentredPictureIsShrunkToFitKeepingItsShape) {
    // A picture that fits keeps its size and is centred: (102 - 94) / 2 = 4, (81 - 67) / 2 = 7. A
    // 385 x 280 picture in 186 x 129 is scaled by 129 / 280, giving 177 x 129, and placed at (186
    // - 177) / 2, which is 4.
    EXPECT_EQ(centredPlace({94, 67}, {0, 0, 102, 81}), QRect(4, 7, 94, 67));
    EXPECT_EQ(centredPlace({17, 17}, {0, 0, 24, 24}), QRect(3, 3, 17, 17));
    EXPECT_EQ(centredPlace({385, 280}, {0, 0, 186, 129}), QRect(4, 0, 177, 129));
}

} // namespace
} // namespace steel
