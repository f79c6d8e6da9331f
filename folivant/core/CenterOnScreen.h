#pragma once

class QWidget;

// Moves the widget so that its centre lies on the centre of the primary screen.
void CenterOnScreen(QWidget* widget);

// Shows the widget maximised. It first takes the screen's free area, so that it also fills the
// screen where no window manager carries out the maximise.
void ShowMaximizedOnScreen(QWidget* widget);
