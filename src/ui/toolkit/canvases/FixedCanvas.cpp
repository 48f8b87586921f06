#include "ui/toolkit/canvases/FixedCanvas.h"

#include <utility>

namespace movarn::ui {

namespace {

// Marks a delivery by hand for its duration, also when a handler throws;
// a nested delivery puts back what it found.
class DeliveryByHand final {
public:
    explicit DeliveryByHand(bool& flag)
        : m_flag(flag)
        , m_previous(std::exchange(flag, true))
    {
    }
    ~DeliveryByHand() { m_flag = m_previous; }
    DeliveryByHand(const DeliveryByHand&) = delete;
    DeliveryByHand& operator=(const DeliveryByHand&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

}

bool FixedCanvas::callMouseDown(int x, int y)
{
    const DeliveryByHand by_hand(m_delivering_by_hand);
    return Event_MouseDown(x, y);
}

void FixedCanvas::callMouseDrag(int x, int y)
{
    Event_MouseDrag(x, y);
}

void FixedCanvas::callMouseUp(int x, int y)
{
    Event_MouseUp(x, y);
}

bool FixedCanvas::Event_MouseDown(int x, int y)
{
    note_contextual_click();
    return Canvas::Event_MouseDown(x, y);
}

bool FixedCanvas::note_contextual_click()
{
    if (!m_delivering_by_hand)
        isContextualClick = fw::IsContextualClick();
    return isContextualClick;
}

}
