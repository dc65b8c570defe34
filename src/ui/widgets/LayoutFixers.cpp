/*
 * Both components read their template values and the parent's width inside a zero-delay callback,
 * not in Start itself.
 */
#include "ui/widgets/LayoutFixers.h"

REGISTER_COMPONENT(WidthPercent);
REGISTER_COMPONENT(MaxWidthLayout);

void WidthPercent::Start()
{
    callAfter(0, [rt = node()] {
        const QVariant percent = rt.get("percent");
        rt.setWidth(rt.parent().width() * (percent.isValid() ? percent.toDouble() : 50) / 100);
    });
}

void MaxWidthLayout::Start()
{
    callAfter(0, [rt = node()] {
        const double available = rt.parent().width();
        const double maxWidth = rt.get("maxWidth").toDouble();
        // With 1000 available, a borderShift of 50 and a maxWidth of 600, 900 exceeds 600, so x
        // becomes 200.
        if (available - 2 * rt.get("borderShift").toDouble() > maxWidth) {
            rt.set("x", (available - maxWidth) / 2);
            rt.set("width", maxWidth);
        }
    });
}
