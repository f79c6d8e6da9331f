#pragma once

#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;

// The wait window shown while a worker runs: an animation and a text, no title-bar buttons, and
// application-modal, so the user can neither close it nor reach another window meanwhile.
// A long job may also show how far it is (a count such as "3 / 20") and a Cancel button; both are
// off until the owner asks for them.
class InfoDlg : public QWidget {
    Q_OBJECT
public:
    explicit InfoDlg(const QString& text, QWidget* parent = nullptr);
    ~InfoDlg() override;

    // Shows the count bar with done of total steps; a total below 1 hides it again.
    void SetCount(int done, int total);
    // Shows or hides the Cancel button. Showing it clears an earlier cancel.
    void SetCancelButton(bool on);
    // True once the user pressed Cancel (until the button is shown again).
    bool IsCancelled() const { return cancelled; }

    QLabel* TextLabel = nullptr;
    QLabel* PictureLabel = nullptr;
    QMovie* Movie = nullptr;
    QProgressBar* CountBar = nullptr;
    QPushButton* CancelButton = nullptr;

signals:
    // The user pressed Cancel; the owner stops its job at the next step.
    void cancelRequested();

private:
    void placeExtras();
    bool cancelled = false;

protected:
    // The animation plays only while the window is shown: a hidden one would keep waking the
    // program up for nothing.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
