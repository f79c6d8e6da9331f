#pragma once

class QWidget;

// Moves the widget so that its centre lies on the centre of the primary screen.
void CenterOnScreen(QWidget* widget);
