/*
 * Finds out what text a widget paints, and where, without looking at pixels. DrawnTexts renders
 * the widget onto a RecordingDevice, whose engine notes each text item as a Run and ignores other
 * drawing; neighbouring runs are then joined into whole texts. ToolTipAt and ShowsNameFromItsStart
 * stand apart from this: one asks a widget for its tool tip, the other judges whether a drawn name
 * was shortened only at its end.
 */
#include "DrawnTexts.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <cmath>

namespace {

// Records every text item with the painter's transform and clip; draws nothing else.
class RecordingEngine : public QPaintEngine {
public:
    // Claims every feature so that QPainter hands the drawing over as it is instead of emulating
    // what an engine lacks.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    struct Run {
        QString text;
        QRectF box;
        QRectF clip;
        qreal baseline = 0;
    };
    QList<Run> runs;
    QRectF bounds;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawPath(const QPainterPath&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QTransform t = painter()->combinedTransform();
        Run run;
        run.text = item.text();
        // The point lies on the baseline, so the box starts one ascent above it: y 20 with ascent
        // 12 and descent 3 spans 8 to 23 before the transform.
        run.box = t.mapRect(
            QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        run.baseline = t.map(p).y();
        // The clip is in the painter's logical coordinates and needs the same transform as the
        // box. Without clipping, the widget's whole area stands in.
        run.clip = painter()->hasClipping() ? t.mapRect(painter()->clipBoundingRect()) : bounds;
        run.clip = run.clip.intersected(bounds);
        runs.append(run);
    }
};

// Reports the widget's own size and resolution, so that fonts and layout come out as they do for
// the widget. The widget must outlive the device.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QWidget* widget)
        : widget(widget)
    {
        engine.bounds = QRectF(widget->rect());
    }
    RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return widget->width();
        case PdmHeight:
            return widget->height();
        case PdmWidthMM:
            return widget->widthMM();
        case PdmHeightMM:
            return widget->heightMM();
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
            return widget->logicalDpiX();
        case PdmDpiY:
            return widget->logicalDpiY();
        case PdmPhysicalDpiX:
            return widget->physicalDpiX();
        case PdmPhysicalDpiY:
            return widget->physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QWidget* widget;
};

// Joins runs on one baseline, under the same clip, at most 2 pixels apart. After a box from 10 to
// 50, a run starting at 52 joins and one at 53 does not. The second bound does the same for runs
// that continue to the left.
bool continues(const RecordingEngine::Run& a, const RecordingEngine::Run& b)
{
    return std::abs(a.baseline - b.baseline) < 0.5 && a.clip == b.clip
        && b.box.left() <= a.box.right() + 2 && b.box.right() >= a.box.left() - 2;
}

} // namespace

QList<DrawnText> DrawnTexts(QWidget* widget)
{
    RecordingDevice device(widget);
    {
        // The widget's own painter takes over this one, and with it its text direction.
        QPainter painter(&device);
        painter.setLayoutDirection(widget->layoutDirection());
        // Empty flags leave out the child widgets and the window background, which render draws by
        // default.
        widget->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    QList<DrawnText> texts;
    // Points into the recorded runs, which no longer change once painting is over.
    const RecordingEngine::Run* last = nullptr;
    QRectF box;
    for (const RecordingEngine::Run& run : std::as_const(device.engine.runs)) {
        if (last && continues(*last, run)) {
            texts.last().text += run.text;
            box = box.united(run.box);
        } else {
            texts.append({ run.text, QRect(), run.clip.toAlignedRect() });
            box = run.box;
        }
        texts.last().box = box.toAlignedRect();
        last = &run;
    }
    return texts;
}

QString ToolTipAt(QWidget* widget, const QPoint& at)
{
    // A hidden tool tip goes only after a delay: one that still shows this after the event was
    // hidden (or never replaced) by it.
    const QString none = QStringLiteral("\x01");
    // Puts up a marker first: if the widget shows no tip of its own, the marker is what remains,
    // and it is turned into an empty result below.
    QToolTip::showText(widget->mapToGlobal(at), none, widget);
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip == none ? QString() : tip;
}

bool ShowsNameFromItsStart(const QString& drawn, const QString& name)
{
    if (drawn == name)
        return true;
    // "Repo…" passes for "Report", but a lone ellipsis or one in the middle does not.
    return drawn.endsWith(QChar(0x2026)) && drawn.size() > 1 && name.startsWith(drawn.chopped(1));
}
