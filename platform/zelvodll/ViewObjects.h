#pragma once

#include "HandleTable.h"
#include "LiveView.h"
#include "ThumbnailStrip.h"

#include <QPointer>

// The widget objects behind view and strip handles. The widget belongs to its host (Qt parenting);
// when the host goes first, the handle stays valid and its calls are refused.
class ViewObject : public DllObject {
public:
    explicit ViewObject(LiveView* view)
        : widget(view)
    {
    }
    ~ViewObject() override;
    QPointer<LiveView> widget;
};

class ThumbnailObject : public DllObject {
public:
    explicit ThumbnailObject(ThumbnailStrip* strip)
        : widget(strip)
    {
    }
    ~ThumbnailObject() override;
    QPointer<ThumbnailStrip> widget;
};
