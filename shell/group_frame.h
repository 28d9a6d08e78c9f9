// A group box without a caption: an etched frame whose top line runs half a caption's height
// below the box's top, where a page title label placed over it hides the line behind its text.
// A group box with a background colour of its own (the information pages' white) is filled
// with it.
#pragma once

#include <QWidget>

#include <cstdint>

namespace steel {

class GroupFrame final : public QWidget {
  public:
    GroupFrame(std::uint32_t background, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int kCaptionHalf = 6;
    std::uint32_t background_;
};

} // namespace steel
