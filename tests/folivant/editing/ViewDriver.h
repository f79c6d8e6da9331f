#pragma once

#include "AnnotationLayerWidget.h"
#include "CustomizeViewer.h"
#include "PixWidget.h"
#include "ProgramState.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QtTest>

// Draws on the central view the way a user does in tool mode: mouse events on the view's
// viewport, addressed by the editor pixel they should land on.
struct ViewDriver {
    CustomizeViewer* view;

    QPoint viewPoint(const QPoint& editorPixel) const
    {
        // The middle of the pixel, so truncation lands on it whatever the zoom.
        const QPointF scene = view->PictureItem()->mapToScene(QPointF(editorPixel) + QPointF(0.5, 0.5));
        return view->mapFromScene(scene);
    }
    void send(QEvent::Type type, const QPoint& editorPixel, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPoint at = viewPoint(editorPixel);
        QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), button, held,
            Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }
    void drag(int tool, const QPoint& from, const QPoint& to)
    {
        MoveModeOn = false;
        view->SetToolType(tool);
        // The layer takes the main window's pen colour and width when it paints.
        AnnotationLayerWidget* layer = view->Editor()->Layer();
        QImage scratch(layer->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        layer->render(&scratch);
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};
