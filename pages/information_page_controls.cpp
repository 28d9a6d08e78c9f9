// The information pages under "关于" (选择夹6): slogans, sales tips, the maker's page and the
// help text. Static texts and pictures only: nothing here takes the focus or is ever rewritten;
// the window only recolours the three link labels of the maker's page.
//
// Every group box and label on these pages is white. A label with pixelSize 0 under
// Look::Custom is drawn in the system's default GUI font (it stores no font of its own).
// The maker's details and slogans are fictional: a demonstration company, not a real one.
#include "form_definition.h"

namespace steel {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBrown = 0xC06000;
constexpr std::uint32_t kPink = 0xFF80C0;
constexpr std::uint32_t kLinkGreen = 0x008000;
constexpr std::uint32_t kBlue = 0x0000FF;

// The help text: twelve lines, each opened by four blanks, joined by CR LF with no break after
// the last. Line 5 is four blanks only, line 6 ends with four blanks, and two lines are both
// numbered "3." as the handbook prints them.
constexpr std::string_view kHelpText =
    "    欢迎使用《Kestrun2019版》，本软件由Odrin进行开发设计。有以下特点：\r\n"
    "    1.软件集板材、工字钢、角钢、槽钢、H型钢、管材、棒材等钢材理论重量计算、3‰磅差计算、"
    "金额大写转换等功能。\r\n"
    "    2.软件体积小、不占内存、无需安装，下载即可使用，不产生任何垃圾文件。\r\n"
    "    3.软件完全免费、无任何广告。\r\n"
    "    \r\n"
    "    注意事项：    \r\n"
    "    1.软件初次使用时，会被360等杀毒软件误报病毒，添加信任即可正常使用。\r\n"
    "    2.适用运行平台:WinAll。\r\n"
    "    3.重量计算，仅适用于密度为7.85g/cm3的钢材。\r\n"
    "    3.型材长度项，可输入+、-、*、/、(加、减、乘、除)公式直接计算结果，如3*6=18。\r\n"
    "    4.镀锌型材重量=型材重量*1.045。\r\n"
    "    5.由于编写的时间比较仓促，所有资料均是本人一个一个录入，难免会出现错误。如果您发现了本"
    "程序的错误，请及时告知本人修改，对于由于本程序的错误给您造成的经济损失，本人仅表歉意。";

// clang-format off
constexpr ControlDef kInformationPageControls[] = {
    // "Brisel网": 选择夹6 page 0. The headings of 标签129 face the slogan lines of 标签130.
    {.name = control::about::followGroup, .kind = ControlKind::GroupBox, .parent = control::aboutTabs, .page = 0, .rect = {27, 8, 540, 328}, .text = "", .look = Look::None, .background = kWhite},
    {.name = "图片框13", .kind = ControlKind::Picture, .parent = control::about::followGroup, .page = -1, .rect = {215, 13, 110, 110}, .text = "", .look = Look::None, .pictureMode = PictureMode::Centred, .picture = "qr_follow", .pictureWidth = 344, .pictureHeight = 344},
    {.name = "标签131", .kind = ControlKind::Label, .parent = control::about::followGroup, .page = -1, .rect = {215, 125, 110, 39}, .text = "关注Brisel网公众号\r\n\r\n获取更多资讯", .look = Look::Custom, .align = Align::Centre, .wrap = true, .pixelSize = 12, .bold = true, .colour = kBlack, .background = kWhite},
    {.name = "标签129", .kind = ControlKind::Label, .parent = control::aboutTabs, .page = 0, .rect = {43, 184, 102, 144}, .text = "公司愿景：\r\n\r\nBrisel文化：\r\n\r\nBrisel宣言：\r\n\r\n员工誓言：", .look = Look::Custom, .wrap = true, .pixelSize = 19, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签130", .kind = ControlKind::Label, .parent = control::aboutTabs, .page = 0, .rect = {153, 184, 384, 141}, .text = "做值得信赖的钢材供应商；\r\n\r\n诚信、务实、专业、共赢；\r\n\r\n每一吨钢材都重量准确；\r\n\r\n用心服务每一位客户；", .look = Look::Custom, .wrap = true, .pixelSize = 19, .bold = true, .colour = kBlack, .background = kWhite},

    // "销售技巧": 选择夹6 page 1, two columns of short labels.
    {.name = control::about::tipsGroup, .kind = ControlKind::GroupBox, .parent = control::aboutTabs, .page = 1, .rect = {27, 8, 270, 328}, .text = "", .look = Look::None, .background = kWhite},
    {.name = "标签43", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {61, 25, 147, 15}, .text = "电话访约的最佳时间", .look = Look::Custom, .pixelSize = 14, .bold = true, .colour = kBlack, .background = kWhite},
    {.name = "标签54", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {9, 58, 110, 15}, .text = "早上8:30～9:30", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签78", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {9, 78, 246, 15}, .text = "整理一天的工作计划，做好一天的工作准备！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签132", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {9, 98, 110, 15}, .text = "上午9:30～11:30", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签133", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {9, 118, 246, 15}, .text = "客户工作休息期间，电话销售的黄金时间段！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签134", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {9, 145, 110, 15}, .text = "中午11:30～14:00", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kBrown, .background = kWhite},
    {.name = "标签135", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {9, 165, 215, 15}, .text = "午饭及休息时间，不要轻易打电话！", .look = Look::Custom, .colour = kBrown, .background = kWhite},
    {.name = "标签136", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {10, 194, 110, 15}, .text = "下午14:00～15:00", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签137", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {10, 214, 255, 15}, .text = "客户工作烦躁时间，可以聊与工作无关的事情！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签138", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {10, 234, 110, 15}, .text = "下午15:00～17:00", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签139", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {10, 254, 214, 15}, .text = "努力打电话，创造佳绩的最好时间！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签140", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {10, 274, 110, 15}, .text = "下午17:00～18:00", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签141", .kind = ControlKind::Label, .parent = control::about::tipsGroup, .page = -1, .rect = {10, 294, 246, 15}, .text = "整理一天打电话的成果，制定回访计划！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = control::about::reasonsGroup, .kind = ControlKind::GroupBox, .parent = control::aboutTabs, .page = 1, .rect = {296, 8, 270, 328}, .text = "", .look = Look::None, .background = kWhite},
    {.name = "标签154", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {85, 18, 100, 15}, .text = "销售不出业绩", .look = Look::Custom, .pixelSize = 14, .bold = true, .colour = kBlack, .background = kWhite},
    {.name = "标签155", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {70, 40, 129, 15}, .text = "最根本的4个原因", .look = Look::Custom, .pixelSize = 14, .bold = true, .colour = kBlack, .background = kWhite},
    {.name = "标签153", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {11, 64, 110, 15}, .text = "1.拖延症", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签152", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {11, 84, 217, 15}, .text = "一拖再拖，仅有的客户都被拖没了！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签151", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {11, 104, 110, 15}, .text = "2.无意的拜访", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签150", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {11, 124, 246, 15}, .text = "见客户前没有做任何准备，毫无职业化！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签149", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {11, 144, 110, 15}, .text = "3.一问三不知", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签148", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {11, 164, 215, 15}, .text = "不熟悉产品，不熟悉公司，不熟悉客户！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签147", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {12, 184, 110, 15}, .text = "4.心态差", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kRed, .background = kWhite},
    {.name = "标签146", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {12, 204, 251, 15}, .text = "跟客户在几个回合的切磋下就败下阵来，同时", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签145", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {12, 224, 192, 15}, .text = "也不愿意长期的去经营客户！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签142", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {75, 250, 120, 15}, .text = "成功的两大真理", .look = Look::Custom, .pixelSize = 14, .bold = true, .colour = kBlack, .background = kWhite},
    // Both truths are numbered "1.", as printed.
    {.name = "标签143", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {12, 274, 192, 15}, .text = "1.对的事情，坚持做就能成功！", .look = Look::Custom, .colour = kBlack, .background = kWhite},
    {.name = "标签144", .kind = ControlKind::Label, .parent = control::about::reasonsGroup, .page = -1, .rect = {12, 294, 248, 15}, .text = "1.维系老客户比开发新客户更容易、更轻松！", .look = Look::Custom, .colour = kBlack, .background = kWhite},

    // "开发者": 选择夹6 page 2, the maker's contact page. 标签36 and 标签42 are links and,
    // with 标签37, turn red under the pointer.
    {.name = control::about::makerGroup, .kind = ControlKind::GroupBox, .parent = control::aboutTabs, .page = 2, .rect = {27, 8, 540, 328}, .text = "", .look = Look::None, .background = kWhite},
    {.name = "标签30", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {30, 10, 128, 24}, .text = "作者：奥德林", .look = Look::Custom, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = "图片框2", .kind = ControlKind::Picture, .parent = control::about::makerGroup, .page = -1, .rect = {371, 16, 104, 104}, .text = "", .look = Look::None, .pictureMode = PictureMode::Tiled, .picture = "qr_contact", .pictureWidth = 520, .pictureHeight = 525},
    {.name = "标签31", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {30, 35, 240, 24}, .text = "电话：0000-12345678（同微信）", .look = Look::Custom, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = "标签32", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {30, 61, 40, 24}, .text = "Q  Q：", .look = Look::Custom, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = control::about::messengerLink, .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {78, 61, 102, 24}, .text = "10000001", .look = Look::Custom, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = "标签33", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {30, 88, 160, 24}, .text = "职业：钢材销售", .look = Look::Custom, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = "标签41", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {30, 120, 88, 24}, .text = "公司名称：", .look = Look::Custom, .wrap = true, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = control::about::companyLink, .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {112, 120, 246, 24}, .text = "Brisel钢材（示例）有限公司", .look = Look::Custom, .wrap = true, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = control::about::qrCaption, .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {367, 120, 131, 24}, .text = "扫一扫添加微信好友", .look = Look::Custom, .pixelSize = 12, .bold = true, .colour = kBlack, .background = kWhite},
    {.name = "标签34", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {30, 149, 496, 21}, .text = "公司主营：中厚板、花纹钢板、工字钢、槽钢、角钢、H型钢、", .look = Look::Custom, .wrap = true, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = "标签128", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {112, 176, 260, 19}, .text = "圆钢、扁钢、焊接钢管及矩形管等。", .look = Look::Custom, .wrap = true, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = "标签40", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {30, 204, 410, 24}, .text = "仓库地址：示例市示例区钢材物流园A区1号", .look = Look::Custom, .wrap = true, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = "标签76", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {111, 234, 304, 24}, .text = "示例市示例县工业路2号仓库", .look = Look::Custom, .wrap = true, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = "标签77", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {31, 264, 410, 24}, .text = "总部地址：示例市示例路1号示例大厦8楼", .look = Look::Custom, .wrap = true, .pixelSize = 16, .colour = kLinkGreen, .background = kWhite},
    {.name = "标签35", .kind = ControlKind::Label, .parent = control::about::makerGroup, .page = -1, .rect = {100, 285, 339, 33}, .text = "信誉至上！诚信为本！质量第一！", .look = Look::Custom, .pixelSize = 21, .colour = kPink, .background = kWhite},

    // "使用帮助": 选择夹6 page 3. The label wraps and has no scroll bar: what does not fit is
    // cut off at the bottom.
    {.name = control::about::helpGroup, .kind = ControlKind::GroupBox, .parent = control::aboutTabs, .page = 3, .rect = {27, 8, 540, 328}, .text = "", .look = Look::None, .background = kWhite},
    {.name = "标签39", .kind = ControlKind::Label, .parent = control::about::helpGroup, .page = -1, .rect = {20, 12, 498, 306}, .text = kHelpText, .look = Look::Custom, .wrap = true, .pixelSize = 16, .colour = kBlue, .background = kWhite},
};
// clang-format on

} // namespace

std::span<const ControlDef> informationPageControls() {
    return kInformationPageControls;
}

} // namespace steel
