// Every control of the calculating pages, page by page in the order of its table: rectangles
// relative to the tab control including its header, or to the group box a control lies in.
// Named looks carry their own colours and fonts; align and wrap are always the control's own.
#include "form_definition.h"

#include <array>

namespace steel {
namespace {

// clang-format off
constexpr ControlDef kCalculatingPageControls[] = {
    // "中厚板": 选择夹4 page 0
    {.name = "标签5", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {41, 7, 232, 24}, .text = "开平板、中厚板重量计算", .look = Look::L3},
    {.name = "分组框1", .kind = ControlKind::GroupBox, .parent = "选择夹4", .page = 0, .rect = {27, 8, 540, 328}, .text = "", .look = Look::None},
    {.name = "标签1", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {36, 72, 61, 24}, .text = "厚度(mm):", .look = Look::L2},
    {.name = "编辑框1", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 0, .rect = {99, 72, 57, 24}, .text = "10", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签2", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {163, 72, 61, 24}, .text = "宽度(m):", .look = Look::L2},
    {.name = "编辑框4", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 0, .rect = {224, 72, 57, 24}, .text = "2.2", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签3", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {283, 72, 53, 24}, .text = "长度(m):", .look = Look::L2},
    {.name = "编辑框3", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 0, .rect = {345, 72, 57, 24}, .text = "12", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签4", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {411, 72, 61, 24}, .text = "数量(块):", .look = Look::L2},
    {.name = "编辑框2", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 0, .rect = {479, 72, 57, 24}, .text = "1", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签7", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {44, 129, 104, 24}, .text = "理论重量(Kg/m2):", .look = Look::L1},
    {.name = "编辑框5", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 0, .rect = {153, 129, 64, 24}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签8", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {245, 129, 57, 24}, .text = "面积(m2):", .look = Look::L1},
    {.name = "编辑框6", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 0, .rect = {309, 129, 77, 24}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签9", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {391, 129, 56, 24}, .text = "重量(吨):", .look = Look::L1},
    {.name = "编辑框7", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 0, .rect = {453, 129, 91, 24}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签10", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {40, 215, 121, 24}, .text = "理论重量计算公式=", .look = Look::L5},
    {.name = "标签11", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {162, 215, 80, 24}, .text = "厚度×密度", .look = Look::L6},
    {.name = "标签12", .kind = ControlKind::Label, .parent = "选择夹4", .page = 0, .rect = {252, 215, 149, 24}, .text = "材料密度= 7.85 g/cm3", .look = Look::Custom, .pixelSize = 12, .colour = 0x5830E0},
    // "花纹钢板": 选择夹4 page 1
    {.name = "超级列表框9", .kind = ControlKind::ListView, .parent = "选择夹4", .page = 1, .rect = {28, 9, 218, 255}, .text = "", .look = Look::Custom, .pixelSize = 19, .colour = 0x000000, .background = 0xFFFFFF},
    {.name = "标签21", .kind = ControlKind::Label, .parent = "选择夹4", .page = 1, .rect = {302, 16, 218, 24}, .text = "扁豆形花纹钢板重量计算", .look = Look::L3},
    {.name = "标签13", .kind = ControlKind::Label, .parent = "选择夹4", .page = 1, .rect = {298, 95, 118, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框9", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 1, .rect = {425, 95, 120, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签18", .kind = ControlKind::Label, .parent = "选择夹4", .page = 1, .rect = {298, 145, 123, 24}, .text = "理论重量×面积(Kg):", .look = Look::L1},
    {.name = "编辑框10", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 1, .rect = {425, 145, 120, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签19", .kind = ControlKind::Label, .parent = "选择夹4", .page = 1, .rect = {298, 194, 70, 24}, .text = "规格型号:", .look = Look::L1},
    {.name = "编辑框11", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 1, .rect = {425, 194, 120, 28}, .text = "", .look = Look::O3, .role = Role::Output},
    {.name = "标签20", .kind = ControlKind::Label, .parent = "选择夹4", .page = 1, .rect = {298, 245, 89, 24}, .text = "计算面积S(㎡):", .look = Look::L1},
    {.name = "编辑框12", .kind = ControlKind::EditBox, .parent = "选择夹4", .page = 1, .rect = {425, 245, 120, 28}, .text = "", .look = Look::E2, .role = Role::Length},
    // "工字钢": 选择夹1 page 1
    {.name = "超级列表框1", .kind = ControlKind::ListView, .parent = "选择夹1", .page = 1, .rect = {1, 49, 340, 328}, .text = "", .look = Look::Custom, .pixelSize = 19, .colour = 0x000000, .background = 0xFFFFFF},
    {.name = "标签87", .kind = ControlKind::Label, .parent = "选择夹1", .page = 1, .rect = {364, 65, 192, 24}, .text = "普通工字钢重量计算", .look = Look::L3},
    {.name = "图片框5", .kind = ControlKind::Picture, .parent = "选择夹1", .page = 1, .rect = {390, 92, 102, 81}, .text = "", .look = Look::None, .pictureMode = PictureMode::Centred, .picture = "i_beam", .pictureWidth = 94, .pictureHeight = 67},
    {.name = "标签79", .kind = ControlKind::Label, .parent = "选择夹1", .page = 1, .rect = {344, 181, 110, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框62", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 1, .rect = {471, 181, 80, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签80", .kind = ControlKind::Label, .parent = "选择夹1", .page = 1, .rect = {344, 231, 123, 24}, .text = "理论重量×长度(Kg):", .look = Look::L1},
    {.name = "编辑框64", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 1, .rect = {471, 231, 80, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签82", .kind = ControlKind::Label, .parent = "选择夹1", .page = 1, .rect = {344, 280, 70, 24}, .text = "工字钢型号:", .look = Look::L1},
    {.name = "编辑框65", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 1, .rect = {471, 280, 80, 28}, .text = "", .look = Look::O3, .role = Role::Output},
    {.name = "标签81", .kind = ControlKind::Label, .parent = "选择夹1", .page = 1, .rect = {344, 331, 102, 24}, .text = "工字钢长度l(m):", .look = Look::L1},
    {.name = "编辑框63", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 1, .rect = {471, 331, 80, 28}, .text = "", .look = Look::E2, .role = Role::Length},
    // "等边角钢": 选择夹2 page 0
    {.name = "超级列表框2", .kind = ControlKind::ListView, .parent = "选择夹2", .page = 0, .rect = {28, 9, 225, 310}, .text = "", .look = Look::Custom, .pixelSize = 19, .colour = 0x000000, .background = 0xFFFFFF},
    {.name = "标签88", .kind = ControlKind::Label, .parent = "选择夹2", .page = 0, .rect = {334, 16, 192, 24}, .text = "等边角钢重量计算", .look = Look::L3},
    {.name = "图片框6", .kind = ControlKind::Picture, .parent = "选择夹2", .page = 0, .rect = {366, 48, 102, 81}, .text = "", .look = Look::None, .pictureMode = PictureMode::Centred, .picture = "equal_angle", .pictureWidth = 81, .pictureHeight = 76},
    {.name = "标签83", .kind = ControlKind::Label, .parent = "选择夹2", .page = 0, .rect = {298, 143, 118, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框66", .kind = ControlKind::EditBox, .parent = "选择夹2", .page = 0, .rect = {425, 143, 120, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签84", .kind = ControlKind::Label, .parent = "选择夹2", .page = 0, .rect = {298, 193, 123, 24}, .text = "理论重量×长度(Kg):", .look = Look::L1},
    {.name = "编辑框67", .kind = ControlKind::EditBox, .parent = "选择夹2", .page = 0, .rect = {425, 193, 120, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签85", .kind = ControlKind::Label, .parent = "选择夹2", .page = 0, .rect = {298, 242, 70, 24}, .text = "角钢型号:", .look = Look::L1},
    {.name = "编辑框68", .kind = ControlKind::EditBox, .parent = "选择夹2", .page = 0, .rect = {425, 242, 120, 28}, .text = "", .look = Look::O3, .role = Role::Output},
    {.name = "标签86", .kind = ControlKind::Label, .parent = "选择夹2", .page = 0, .rect = {298, 293, 89, 24}, .text = "角钢长度l(m):", .look = Look::L1},
    {.name = "编辑框69", .kind = ControlKind::EditBox, .parent = "选择夹2", .page = 0, .rect = {425, 293, 120, 28}, .text = "", .look = Look::E2, .role = Role::Length},
    // "不等边角钢": 选择夹2 page 1
    {.name = "超级列表框3", .kind = ControlKind::ListView, .parent = "选择夹2", .page = 1, .rect = {29, 9, 247, 310}, .text = "", .look = Look::Custom, .pixelSize = 19, .colour = 0x000000, .background = 0xFFFFFF},
    {.name = "标签89", .kind = ControlKind::Label, .parent = "选择夹2", .page = 1, .rect = {328, 16, 192, 24}, .text = "不等边角钢重量计算", .look = Look::L3},
    {.name = "图片框7", .kind = ControlKind::Picture, .parent = "选择夹2", .page = 1, .rect = {366, 48, 102, 81}, .text = "", .look = Look::None, .pictureMode = PictureMode::Centred, .picture = "unequal_angle", .pictureWidth = 80, .pictureHeight = 66},
    {.name = "标签90", .kind = ControlKind::Label, .parent = "选择夹2", .page = 1, .rect = {298, 143, 110, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框73", .kind = ControlKind::EditBox, .parent = "选择夹2", .page = 1, .rect = {425, 143, 120, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签91", .kind = ControlKind::Label, .parent = "选择夹2", .page = 1, .rect = {298, 193, 123, 24}, .text = "理论重量×长度(Kg):", .look = Look::L1},
    {.name = "编辑框71", .kind = ControlKind::EditBox, .parent = "选择夹2", .page = 1, .rect = {425, 193, 120, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签92", .kind = ControlKind::Label, .parent = "选择夹2", .page = 1, .rect = {298, 242, 70, 24}, .text = "角钢型号:", .look = Look::L1},
    {.name = "编辑框72", .kind = ControlKind::EditBox, .parent = "选择夹2", .page = 1, .rect = {425, 242, 120, 28}, .text = "", .look = Look::O3, .role = Role::Output},
    {.name = "标签93", .kind = ControlKind::Label, .parent = "选择夹2", .page = 1, .rect = {298, 293, 89, 24}, .text = "角钢长度l(m):", .look = Look::L1},
    {.name = "编辑框70", .kind = ControlKind::EditBox, .parent = "选择夹2", .page = 1, .rect = {425, 293, 120, 28}, .text = "", .look = Look::E2, .role = Role::Length},
    // "槽钢": 选择夹1 page 3
    {.name = "超级列表框4", .kind = ControlKind::ListView, .parent = "选择夹1", .page = 3, .rect = {1, 49, 340, 328}, .text = "", .look = Look::Custom, .pixelSize = 19, .colour = 0x000000, .background = 0xFFFFFF},
    {.name = "标签94", .kind = ControlKind::Label, .parent = "选择夹1", .page = 3, .rect = {362, 65, 172, 24}, .text = "普通槽钢重量计算", .look = Look::L3},
    {.name = "图片框8", .kind = ControlKind::Picture, .parent = "选择夹1", .page = 3, .rect = {390, 92, 102, 81}, .text = "", .look = Look::None, .pictureMode = PictureMode::Centred, .picture = "channel", .pictureWidth = 92, .pictureHeight = 64},
    {.name = "标签95", .kind = ControlKind::Label, .parent = "选择夹1", .page = 3, .rect = {344, 181, 110, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框74", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 3, .rect = {471, 181, 90, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签96", .kind = ControlKind::Label, .parent = "选择夹1", .page = 3, .rect = {344, 231, 123, 24}, .text = "理论重量×长度(Kg):", .look = Look::L1},
    {.name = "编辑框75", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 3, .rect = {471, 231, 90, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签97", .kind = ControlKind::Label, .parent = "选择夹1", .page = 3, .rect = {344, 280, 70, 24}, .text = "槽钢型号:", .look = Look::L1},
    {.name = "编辑框76", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 3, .rect = {471, 280, 90, 28}, .text = "", .look = Look::O3, .role = Role::Output},
    {.name = "标签98", .kind = ControlKind::Label, .parent = "选择夹1", .page = 3, .rect = {344, 331, 102, 24}, .text = "槽钢长度l(m):", .look = Look::L1},
    {.name = "编辑框77", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 3, .rect = {471, 331, 90, 28}, .text = "", .look = Look::E2, .role = Role::Length},
    // "查表法": 选择夹3 page 0
    {.name = "超级列表框5", .kind = ControlKind::ListView, .parent = "选择夹3", .page = 0, .rect = {29, 8, 401, 208}, .text = "", .look = Look::Custom, .pixelSize = 19, .colour = 0x000000, .background = 0xFFFFFF},
    {.name = "图片框9", .kind = ControlKind::Picture, .parent = "选择夹3", .page = 0, .rect = {432, 48, 102, 81}, .text = "", .look = Look::None, .pictureMode = PictureMode::Centred, .picture = "h_beam", .pictureWidth = 80, .pictureHeight = 68},
    {.name = "标签109", .kind = ControlKind::Label, .parent = "选择夹3", .page = 0, .rect = {136, 218, 181, 29}, .text = "热轧H型钢重量计算", .look = Look::L3, .align = Align::Centre},
    {.name = "标签110", .kind = ControlKind::Label, .parent = "选择夹3", .page = 0, .rect = {32, 254, 112, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框86", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 0, .rect = {159, 254, 120, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签112", .kind = ControlKind::Label, .parent = "选择夹3", .page = 0, .rect = {294, 254, 70, 24}, .text = "H型钢型号:", .look = Look::L1},
    {.name = "编辑框88", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 0, .rect = {394, 254, 140, 28}, .text = "", .look = Look::O3, .role = Role::Output},
    {.name = "标签111", .kind = ControlKind::Label, .parent = "选择夹3", .page = 0, .rect = {32, 296, 126, 24}, .text = "理论重量×长度(Kg):", .look = Look::L1},
    {.name = "编辑框87", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 0, .rect = {159, 296, 120, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签113", .kind = ControlKind::Label, .parent = "选择夹3", .page = 0, .rect = {294, 296, 92, 24}, .text = "H型钢长度l(m):", .look = Look::L1},
    {.name = "编辑框89", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 0, .rect = {394, 296, 140, 28}, .text = "", .look = Look::E2, .role = Role::Length},
    // "计算法": 选择夹3 page 1
    {.name = "标签127", .kind = ControlKind::Label, .parent = "选择夹3", .page = 1, .rect = {180, 11, 165, 29}, .text = "H型钢重量计算", .look = Look::L3, .align = Align::Centre},
    {.name = "图片框10", .kind = ControlKind::Picture, .parent = "选择夹3", .page = 1, .rect = {80, 52, 102, 81}, .text = "", .look = Look::None, .pictureMode = PictureMode::TopLeft, .picture = "h_beam", .pictureWidth = 80, .pictureHeight = 68},
    {.name = "编辑框90", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 1, .rect = {335, 52, 100, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签114", .kind = ControlKind::Label, .parent = "选择夹3", .page = 1, .rect = {208, 54, 112, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框91", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 1, .rect = {335, 94, 100, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签115", .kind = ControlKind::Label, .parent = "选择夹3", .page = 1, .rect = {208, 96, 123, 24}, .text = "理论重量×长度(Kg):", .look = Look::L1},
    {.name = "分组框9", .kind = ControlKind::GroupBox, .parent = "选择夹3", .page = 1, .rect = {28, 146, 520, 94}, .text = "", .look = Look::None},
    {.name = "标签118", .kind = ControlKind::Label, .parent = "选择夹3", .page = 1, .rect = {35, 157, 81, 24}, .text = "H-高度(mm):", .look = Look::L1, .align = Align::Centre},
    {.name = "标签119", .kind = ControlKind::Label, .parent = "选择夹3", .page = 1, .rect = {124, 157, 75, 24}, .text = "B-宽度(mm):", .look = Look::L1, .align = Align::Centre},
    {.name = "标签120", .kind = ControlKind::Label, .parent = "选择夹3", .page = 1, .rect = {209, 157, 112, 24}, .text = "t1-腹板厚度(mm):", .look = Look::L1},
    {.name = "标签121", .kind = ControlKind::Label, .parent = "选择夹3", .page = 1, .rect = {325, 157, 112, 24}, .text = "t2-翼板厚度(mm):", .look = Look::L1},
    {.name = "标签116", .kind = ControlKind::Label, .parent = "选择夹3", .page = 1, .rect = {444, 157, 94, 24}, .text = "H型钢长度l(m):", .look = Look::L1},
    {.name = "编辑框96", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 1, .rect = {34, 189, 80, 28}, .text = "", .look = Look::E3, .role = Role::Input, .align = Align::Centre},
    {.name = "编辑框92", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 1, .rect = {123, 189, 80, 28}, .text = "", .look = Look::E3, .role = Role::Input, .align = Align::Centre},
    {.name = "编辑框93", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 1, .rect = {220, 189, 80, 28}, .text = "", .look = Look::E3, .role = Role::Input, .align = Align::Centre},
    {.name = "编辑框94", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 1, .rect = {329, 189, 80, 28}, .text = "", .look = Look::E3, .role = Role::Input, .align = Align::Centre},
    {.name = "编辑框95", .kind = ControlKind::EditBox, .parent = "选择夹3", .page = 1, .rect = {442, 189, 80, 28}, .text = "", .look = Look::E3, .role = Role::Length, .align = Align::Centre},
    {.name = "标签117", .kind = ControlKind::Label, .parent = "选择夹3", .page = 1, .rect = {31, 254, 315, 24}, .text = "理论重量=[(H-t2-t2）×t1 + 2B×t2]×0.00785", .look = Look::L5},
    // "矩形管": 选择夹1 page 5
    {.name = "分组框5", .kind = ControlKind::GroupBox, .parent = "选择夹1", .page = 5, .rect = {8, 49, 566, 328}, .text = "", .look = Look::None},
    {.name = "标签44", .kind = ControlKind::Label, .parent = "分组框5", .page = -1, .rect = {16, -7, 70, 32}, .text = "矩形管", .look = Look::L3},
    {.name = "标签38", .kind = ControlKind::Label, .parent = "分组框5", .page = -1, .rect = {29, 42, 56, 24}, .text = "边a(mm):", .look = Look::L2},
    {.name = "编辑框8", .kind = ControlKind::EditBox, .parent = "分组框5", .page = -1, .rect = {89, 42, 50, 24}, .text = "", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签45", .kind = ControlKind::Label, .parent = "分组框5", .page = -1, .rect = {147, 42, 56, 24}, .text = "边b(mm):", .look = Look::L2},
    {.name = "编辑框43", .kind = ControlKind::EditBox, .parent = "分组框5", .page = -1, .rect = {204, 42, 50, 24}, .text = "", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签46", .kind = ControlKind::Label, .parent = "分组框5", .page = -1, .rect = {265, 42, 67, 24}, .text = "壁厚d(mm):", .look = Look::L2},
    {.name = "编辑框44", .kind = ControlKind::EditBox, .parent = "分组框5", .page = -1, .rect = {340, 42, 50, 24}, .text = "", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签47", .kind = ControlKind::Label, .parent = "分组框5", .page = -1, .rect = {399, 42, 63, 24}, .text = "长度l(m):", .look = Look::L2},
    {.name = "编辑框45", .kind = ControlKind::EditBox, .parent = "分组框5", .page = -1, .rect = {468, 42, 55, 24}, .text = "", .look = Look::E1, .role = Role::Length, .align = Align::Centre},
    {.name = "图片框3", .kind = ControlKind::Picture, .parent = "分组框5", .page = -1, .rect = {55, 101, 88, 72}, .text = "", .look = Look::None, .pictureMode = PictureMode::TopLeft, .picture = "rect_tube", .pictureWidth = 89, .pictureHeight = 68},
    {.name = "标签50", .kind = ControlKind::Label, .parent = "分组框5", .page = -1, .rect = {213, 103, 123, 24}, .text = "理论重量(Kg/m):", .look = Look::L4},
    {.name = "编辑框46", .kind = ControlKind::EditBox, .parent = "分组框5", .page = -1, .rect = {345, 103, 101, 32}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签51", .kind = ControlKind::Label, .parent = "分组框5", .page = -1, .rect = {213, 144, 110, 24}, .text = "管道重量(Kg):", .look = Look::L4},
    {.name = "编辑框47", .kind = ControlKind::EditBox, .parent = "分组框5", .page = -1, .rect = {340, 144, 106, 32}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签48", .kind = ControlKind::Label, .parent = "分组框5", .page = -1, .rect = {20, 215, 112, 16}, .text = "理论重量计算公式=", .look = Look::L5},
    {.name = "标签49", .kind = ControlKind::Label, .parent = "分组框5", .page = -1, .rect = {140, 215, 321, 16}, .text = "2×壁厚d×（边a + 边b — 2×壁厚d）×0.00785", .look = Look::L6},
    // "圆管": 选择夹1 page 6
    {.name = "分组框7", .kind = ControlKind::GroupBox, .parent = "选择夹1", .page = 6, .rect = {8, 49, 566, 328}, .text = "", .look = Look::None},
    {.name = "标签63", .kind = ControlKind::Label, .parent = "分组框7", .page = -1, .rect = {16, -7, 126, 32}, .text = "焊管、无缝管", .look = Look::L3},
    {.name = "标签62", .kind = ControlKind::Label, .parent = "分组框7", .page = -1, .rect = {29, 42, 102, 24}, .text = "管道外径φ(mm):", .look = Look::L2},
    {.name = "编辑框55", .kind = ControlKind::EditBox, .parent = "分组框7", .page = -1, .rect = {136, 42, 56, 24}, .text = "", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签61", .kind = ControlKind::Label, .parent = "分组框7", .page = -1, .rect = {200, 42, 94, 24}, .text = "管道厚度d(mm):", .look = Look::L2},
    {.name = "编辑框54", .kind = ControlKind::EditBox, .parent = "分组框7", .page = -1, .rect = {302, 42, 56, 24}, .text = "", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签64", .kind = ControlKind::Label, .parent = "分组框7", .page = -1, .rect = {371, 42, 91, 24}, .text = "管道长度l(m):", .look = Look::L2},
    {.name = "编辑框56", .kind = ControlKind::EditBox, .parent = "分组框7", .page = -1, .rect = {468, 42, 56, 24}, .text = "", .look = Look::E1, .role = Role::Length, .align = Align::Centre},
    {.name = "标签57", .kind = ControlKind::Label, .parent = "分组框7", .page = -1, .rect = {49, 111, 124, 24}, .text = "理论重量G(Kg/m):", .look = Look::L4},
    {.name = "编辑框53", .kind = ControlKind::EditBox, .parent = "分组框7", .page = -1, .rect = {179, 111, 80, 24}, .text = "", .look = Look::O5, .role = Role::Output},
    {.name = "标签55", .kind = ControlKind::Label, .parent = "分组框7", .page = -1, .rect = {281, 112, 101, 24}, .text = "管道重量(Kg):", .look = Look::L4},
    {.name = "编辑框52", .kind = ControlKind::EditBox, .parent = "分组框7", .page = -1, .rect = {389, 112, 80, 24}, .text = "", .look = Look::O4, .role = Role::Output},
    {.name = "标签67", .kind = ControlKind::Label, .parent = "分组框7", .page = -1, .rect = {20, 211, 116, 24}, .text = "理论重量计算公式=", .look = Look::L5},
    {.name = "标签68", .kind = ControlKind::Label, .parent = "分组框7", .page = -1, .rect = {133, 211, 243, 24}, .text = "(外径-壁厚)×壁厚×0.02466", .look = Look::L6},
    // "焊接钢管": 选择夹1 page 7
    {.name = "超级列表框7", .kind = ControlKind::ListView, .parent = "选择夹1", .page = 7, .rect = {1, 49, 357, 330}, .text = "", .look = Look::Custom, .pixelSize = 19, .colour = 0x000000, .background = 0xFFFFFF},
    {.name = "标签99", .kind = ControlKind::Label, .parent = "选择夹1", .page = 7, .rect = {384, 84, 156, 49}, .text = "普通焊接钢管\r\n重量计算", .look = Look::L3, .align = Align::Centre, .wrap = true},
    {.name = "标签100", .kind = ControlKind::Label, .parent = "选择夹1", .page = 7, .rect = {364, 141, 106, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框78", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 7, .rect = {491, 141, 70, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签101", .kind = ControlKind::Label, .parent = "选择夹1", .page = 7, .rect = {364, 191, 122, 24}, .text = "理论重量×长度(Kg):", .look = Look::L1},
    {.name = "编辑框79", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 7, .rect = {491, 191, 70, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签102", .kind = ControlKind::Label, .parent = "选择夹1", .page = 7, .rect = {364, 240, 73, 24}, .text = "焊管型号:", .look = Look::L1},
    {.name = "编辑框80", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 7, .rect = {491, 240, 70, 28}, .text = "", .look = Look::O3, .role = Role::Output},
    {.name = "标签103", .kind = ControlKind::Label, .parent = "选择夹1", .page = 7, .rect = {364, 291, 89, 24}, .text = "焊管长度l(m):", .look = Look::L1},
    {.name = "编辑框81", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 7, .rect = {491, 291, 70, 28}, .text = "", .look = Look::E2, .role = Role::Length},
    // "圆钢": 选择夹1 page 8
    {.name = "分组框6", .kind = ControlKind::GroupBox, .parent = "选择夹1", .page = 8, .rect = {8, 49, 566, 328}, .text = "", .look = Look::None},
    {.name = "标签60", .kind = ControlKind::Label, .parent = "分组框6", .page = -1, .rect = {16, -7, 110, 32}, .text = "圆钢、钢筋", .look = Look::L3},
    {.name = "标签59", .kind = ControlKind::Label, .parent = "分组框6", .page = -1, .rect = {71, 42, 100, 24}, .text = "圆钢直径d(mm):", .look = Look::L2},
    {.name = "编辑框48", .kind = ControlKind::EditBox, .parent = "分组框6", .page = -1, .rect = {178, 42, 62, 24}, .text = "", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签56", .kind = ControlKind::Label, .parent = "分组框6", .page = -1, .rect = {319, 42, 89, 24}, .text = "圆钢长度l(m):", .look = Look::L2},
    {.name = "编辑框49", .kind = ControlKind::EditBox, .parent = "分组框6", .page = -1, .rect = {421, 42, 61, 24}, .text = "", .look = Look::E1, .role = Role::Length, .align = Align::Centre},
    {.name = "图片框4", .kind = ControlKind::Picture, .parent = "分组框6", .page = -1, .rect = {77, 101, 72, 72}, .text = "", .look = Look::None, .pictureMode = PictureMode::TopLeft, .picture = "round_bar", .pictureWidth = 73, .pictureHeight = 65},
    {.name = "标签53", .kind = ControlKind::Label, .parent = "分组框6", .page = -1, .rect = {213, 103, 129, 24}, .text = "理论重量G(Kg/m):", .look = Look::L4},
    {.name = "编辑框50", .kind = ControlKind::EditBox, .parent = "分组框6", .page = -1, .rect = {362, 103, 80, 24}, .text = "", .look = Look::O5, .role = Role::Output},
    {.name = "标签52", .kind = ControlKind::Label, .parent = "分组框6", .page = -1, .rect = {213, 144, 143, 24}, .text = "理论重量×长度(Kg):", .look = Look::L4},
    {.name = "编辑框51", .kind = ControlKind::EditBox, .parent = "分组框6", .page = -1, .rect = {362, 144, 80, 24}, .text = "", .look = Look::O4, .role = Role::Output},
    {.name = "标签65", .kind = ControlKind::Label, .parent = "分组框6", .page = -1, .rect = {20, 211, 116, 24}, .text = "理论重量计算公式=", .look = Look::L5},
    {.name = "标签66", .kind = ControlKind::Label, .parent = "分组框6", .page = -1, .rect = {139, 211, 216, 24}, .text = "直径×直径×0.00617", .look = Look::L6},
    // "扁钢": 选择夹1 page 9
    {.name = "分组框8", .kind = ControlKind::GroupBox, .parent = "选择夹1", .page = 9, .rect = {8, 49, 566, 328}, .text = "", .look = Look::None},
    {.name = "标签75", .kind = ControlKind::Label, .parent = "分组框8", .page = -1, .rect = {16, -7, 176, 32}, .text = "方钢、扁钢、带钢", .look = Look::L3},
    {.name = "标签74", .kind = ControlKind::Label, .parent = "分组框8", .page = -1, .rect = {25, 42, 73, 24}, .text = "宽度W(mm):", .look = Look::L2},
    {.name = "编辑框61", .kind = ControlKind::EditBox, .parent = "分组框8", .page = -1, .rect = {102, 42, 56, 24}, .text = "", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签73", .kind = ControlKind::Label, .parent = "分组框8", .page = -1, .rect = {197, 42, 67, 24}, .text = "厚度d(mm):", .look = Look::L2},
    {.name = "编辑框60", .kind = ControlKind::EditBox, .parent = "分组框8", .page = -1, .rect = {272, 42, 56, 24}, .text = "", .look = Look::E1, .role = Role::Input, .align = Align::Centre},
    {.name = "标签70", .kind = ControlKind::Label, .parent = "分组框8", .page = -1, .rect = {368, 42, 64, 24}, .text = "长度l(m):", .look = Look::L2},
    {.name = "编辑框57", .kind = ControlKind::EditBox, .parent = "分组框8", .page = -1, .rect = {438, 42, 56, 24}, .text = "", .look = Look::E1, .role = Role::Length, .align = Align::Centre},
    {.name = "标签72", .kind = ControlKind::Label, .parent = "分组框8", .page = -1, .rect = {63, 111, 124, 24}, .text = "理论重量G(Kg/m):", .look = Look::L4},
    {.name = "编辑框59", .kind = ControlKind::EditBox, .parent = "分组框8", .page = -1, .rect = {192, 111, 80, 24}, .text = "", .look = Look::O5, .role = Role::Output},
    {.name = "标签71", .kind = ControlKind::Label, .parent = "分组框8", .page = -1, .rect = {293, 112, 98, 24}, .text = "扁钢重量(Kg):", .look = Look::L4},
    {.name = "编辑框58", .kind = ControlKind::EditBox, .parent = "分组框8", .page = -1, .rect = {404, 112, 80, 24}, .text = "", .look = Look::O4, .role = Role::Output},
    {.name = "标签58", .kind = ControlKind::Label, .parent = "分组框8", .page = -1, .rect = {20, 211, 104, 24}, .text = "理论重量计算公式=", .look = Look::L5},
    {.name = "标签69", .kind = ControlKind::Label, .parent = "分组框8", .page = -1, .rect = {134, 211, 154, 24}, .text = "宽度×厚度×0.00785", .look = Look::L6},
    // "钢轨": 选择夹1 page 10
    {.name = "超级列表框6", .kind = ControlKind::ListView, .parent = "选择夹1", .page = 10, .rect = {1, 49, 245, 310}, .text = "", .look = Look::Custom, .pixelSize = 19, .colour = 0x000000, .background = 0xFFFFFF},
    {.name = "标签104", .kind = ControlKind::Label, .parent = "选择夹1", .page = 10, .rect = {306, 72, 182, 49}, .text = "普通钢轨重量计算", .look = Look::L3, .align = Align::Centre},
    {.name = "标签105", .kind = ControlKind::Label, .parent = "选择夹1", .page = 10, .rect = {285, 145, 105, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框82", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 10, .rect = {412, 145, 120, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签106", .kind = ControlKind::Label, .parent = "选择夹1", .page = 10, .rect = {285, 195, 122, 24}, .text = "理论重量×长度(Kg):", .look = Look::L1},
    {.name = "编辑框83", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 10, .rect = {412, 195, 120, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签107", .kind = ControlKind::Label, .parent = "选择夹1", .page = 10, .rect = {285, 244, 70, 24}, .text = "钢轨型号:", .look = Look::L1},
    {.name = "编辑框84", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 10, .rect = {412, 244, 120, 28}, .text = "", .look = Look::O3, .role = Role::Output},
    {.name = "标签108", .kind = ControlKind::Label, .parent = "选择夹1", .page = 10, .rect = {285, 295, 89, 24}, .text = "钢轨长度l(m):", .look = Look::L1},
    {.name = "编辑框85", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 10, .rect = {412, 295, 120, 28}, .text = "", .look = Look::E2, .role = Role::Length},
    // "C型钢": 选择夹1 page 11
    {.name = "标签122", .kind = ControlKind::Label, .parent = "选择夹1", .page = 11, .rect = {333, 48, 192, 24}, .text = "常见C型钢重量计算", .look = Look::L3},
    {.name = "超级列表框8", .kind = ControlKind::ListView, .parent = "选择夹1", .page = 11, .rect = {1, 49, 265, 328}, .text = "", .look = Look::Custom, .pixelSize = 19, .colour = 0x000000, .background = 0xFFFFFF},
    {.name = "图片框11", .kind = ControlKind::Picture, .parent = "选择夹1", .page = 11, .rect = {326, 72, 186, 129}, .text = "", .look = Look::None, .pictureMode = PictureMode::Centred, .picture = "c_section", .pictureWidth = 385, .pictureHeight = 280},
    {.name = "标签123", .kind = ControlKind::Label, .parent = "选择夹1", .page = 11, .rect = {291, 206, 118, 24}, .text = "理论重量G(Kg/m):", .look = Look::L1},
    {.name = "编辑框97", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 11, .rect = {418, 206, 124, 28}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签124", .kind = ControlKind::Label, .parent = "选择夹1", .page = 11, .rect = {291, 255, 122, 24}, .text = "理论重量×长度(Kg):", .look = Look::L1},
    {.name = "编辑框98", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 11, .rect = {418, 255, 124, 28}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签125", .kind = ControlKind::Label, .parent = "选择夹1", .page = 11, .rect = {291, 299, 70, 24}, .text = "C型钢型号:", .look = Look::L1},
    {.name = "编辑框99", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 11, .rect = {418, 299, 124, 28}, .text = "", .look = Look::O3, .role = Role::Output},
    {.name = "标签126", .kind = ControlKind::Label, .parent = "选择夹1", .page = 11, .rect = {291, 350, 89, 24}, .text = "C型钢长度l(m):", .look = Look::L1},
    {.name = "编辑框100", .kind = ControlKind::EditBox, .parent = "选择夹1", .page = 11, .rect = {418, 350, 124, 28}, .text = "", .look = Look::E2, .role = Role::Length},
    // "±磅差计算": 选择夹5 page 0
    {.name = "分组框3", .kind = ControlKind::GroupBox, .parent = "选择夹5", .page = 0, .rect = {27, 8, 540, 328}, .text = "", .look = Look::None},
    {.name = "标签27", .kind = ControlKind::Label, .parent = "分组框3", .page = -1, .rect = {12, -6, 98, 31}, .text = "磅差计算", .look = Look::L3},
    {.name = "标签26", .kind = ControlKind::Label, .parent = "分组框3", .page = -1, .rect = {59, 72, 91, 24}, .text = "出库重量(吨):", .look = Look::L2},
    {.name = "编辑框40", .kind = ControlKind::EditBox, .parent = "分组框3", .page = -1, .rect = {155, 72, 80, 24}, .text = "", .look = Look::E4, .role = Role::Input, .align = Align::Centre},
    {.name = "标签25", .kind = ControlKind::Label, .parent = "分组框3", .page = -1, .rect = {274, 72, 89, 24}, .text = "收货重量(吨):", .look = Look::L2},
    {.name = "编辑框39", .kind = ControlKind::EditBox, .parent = "分组框3", .page = -1, .rect = {372, 72, 80, 24}, .text = "", .look = Look::E4, .role = Role::Input, .align = Align::Centre},
    {.name = "标签23", .kind = ControlKind::Label, .parent = "分组框3", .page = -1, .rect = {59, 136, 57, 24}, .text = "磅差3‰:", .look = Look::Custom, .pixelSize = 14, .bold = true, .colour = 0x008000},
    {.name = "编辑框38", .kind = ControlKind::EditBox, .parent = "分组框3", .page = -1, .rect = {155, 136, 80, 24}, .text = "", .look = Look::O1, .role = Role::Output},
    {.name = "标签6", .kind = ControlKind::Label, .parent = "分组框3", .page = -1, .rect = {274, 138, 69, 24}, .text = "处理(吨):", .look = Look::Custom, .pixelSize = 14, .bold = true, .colour = 0x800080},
    {.name = "编辑框37", .kind = ControlKind::EditBox, .parent = "分组框3", .page = -1, .rect = {372, 138, 80, 24}, .text = "", .look = Look::O2, .role = Role::Output},
    {.name = "标签24", .kind = ControlKind::Label, .parent = "分组框3", .page = -1, .rect = {20, 211, 290, 24}, .text = "处理磅差 = 出库重量 * 0.997 - 收货重量", .look = Look::L5},
    {.name = "标签17", .kind = ControlKind::Label, .parent = "分组框3", .page = -1, .rect = {20, 232, 370, 24}, .text = "注：负值表示不用处理磅差，正值表示需处理磅差的重量。", .look = Look::L6},
    // "金额大写转换": 选择夹5 page 1
    {.name = "分组框11", .kind = ControlKind::GroupBox, .parent = "选择夹5", .page = 1, .rect = {27, 8, 540, 328}, .text = "", .look = Look::None},
    {.name = "标签22", .kind = ControlKind::Label, .parent = "分组框11", .page = -1, .rect = {12, -6, 131, 31}, .text = "金额大写转换", .look = Look::L3},
    {.name = "按钮_复制", .kind = ControlKind::Button, .parent = "选择夹5", .page = 1, .rect = {481, 70, 71, 98}, .text = "复制", .look = Look::Custom, .pixelSize = 16, .bold = true},
    {.name = "标签28", .kind = ControlKind::Label, .parent = "选择夹5", .page = 1, .rect = {72, 72, 105, 24}, .text = "输入数值金额:", .look = Look::Custom, .pixelSize = 16, .colour = 0x008000},
    {.name = "编辑框41", .kind = ControlKind::EditBox, .parent = "选择夹5", .page = 1, .rect = {180, 72, 280, 32}, .text = "", .look = Look::E4, .role = Role::Input, .align = Align::Centre},
    {.name = "编辑框42", .kind = ControlKind::EditBox, .parent = "选择夹5", .page = 1, .rect = {152, 141, 313, 32}, .text = "", .look = Look::O6, .role = Role::Output, .align = Align::Centre},
    {.name = "标签29", .kind = ControlKind::Label, .parent = "选择夹5", .page = 1, .rect = {72, 146, 70, 24}, .text = "大写金额:", .look = Look::Custom, .pixelSize = 16, .colour = 0xC06000},
};

constexpr std::array<std::string_view, 4> kCycle0{"编辑框1", "编辑框4", "编辑框3", "编辑框2"}; // 中厚板
constexpr std::array<std::string_view, 2> kCycle1{"超级列表框9", "编辑框12"}; // 花纹钢板
constexpr std::array<std::string_view, 2> kCycle2{"超级列表框1", "编辑框63"}; // 工字钢
constexpr std::array<std::string_view, 2> kCycle3{"超级列表框2", "编辑框69"}; // 等边角钢
constexpr std::array<std::string_view, 2> kCycle4{"超级列表框3", "编辑框70"}; // 不等边角钢
constexpr std::array<std::string_view, 2> kCycle5{"超级列表框4", "编辑框77"}; // 槽钢
constexpr std::array<std::string_view, 2> kCycle6{"超级列表框5", "编辑框89"}; // 查表法
constexpr std::array<std::string_view, 5> kCycle7{"编辑框92", "编辑框93", "编辑框94", "编辑框95", "编辑框96"}; // 计算法
constexpr std::array<std::string_view, 4> kCycle8{"编辑框8", "编辑框43", "编辑框44", "编辑框45"}; // 矩形管
constexpr std::array<std::string_view, 3> kCycle9{"编辑框55", "编辑框54", "编辑框56"}; // 圆管
constexpr std::array<std::string_view, 2> kCycle10{"超级列表框7", "编辑框81"}; // 焊接钢管
constexpr std::array<std::string_view, 2> kCycle11{"编辑框48", "编辑框49"}; // 圆钢
constexpr std::array<std::string_view, 3> kCycle12{"编辑框61", "编辑框60", "编辑框57"}; // 扁钢
constexpr std::array<std::string_view, 2> kCycle13{"超级列表框6", "编辑框85"}; // 钢轨
constexpr std::array<std::string_view, 2> kCycle14{"超级列表框8", "编辑框100"}; // C型钢
constexpr std::array<std::string_view, 2> kCycle15{"编辑框40", "编辑框39"}; // ±磅差计算
constexpr std::array<std::string_view, 2> kCycle16{"编辑框41", "编辑框42"}; // 金额大写转换

constexpr FocusCycle kFocusCycles[] = {
    {kCycle0, "选择夹4", 0},
    {kCycle1, "选择夹4", 1},
    {kCycle2, "选择夹1", 1},
    {kCycle3, "选择夹2", 0},
    {kCycle4, "选择夹2", 1},
    {kCycle5, "选择夹1", 3},
    {kCycle6, "选择夹3", 0},
    {kCycle7, "选择夹3", 1},
    {kCycle8, "选择夹1", 5},
    {kCycle9, "选择夹1", 6},
    {kCycle10, "选择夹1", 7},
    {kCycle11, "选择夹1", 8},
    {kCycle12, "选择夹1", 9},
    {kCycle13, "选择夹1", 10},
    {kCycle14, "选择夹1", 11},
    {kCycle15, "选择夹5", 0},
    {kCycle16, "选择夹5", 1},
};
// clang-format on

} // namespace

std::span<const ControlDef> calculatingPageControls() {
    return kCalculatingPageControls;
}

std::span<const FocusCycle> focusCycles() {
    return kFocusCycles;
}

} // namespace steel
