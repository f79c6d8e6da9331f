#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// The wait window shown while a worker runs: an animation and a text, no title-bar buttons, and
// application-modal, so the user can neither close it nor reach another window meanwhile.
class InfoDlg : public QWidget {
    Q_OBJECT
public:
    explicit InfoDlg(const QString& text, QWidget* parent = nullptr);
    ~InfoDlg() override;

    QLabel* TextLabel = nullptr;
    QLabel* PictureLabel = nullptr;
    QMovie* Movie = nullptr;

protected:
    // The animation plays only while the window is shown: a hidden one would keep waking the
    // program up for nothing.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
