#pragma once

#include <QListWidget>

// The thumbnail strip: a list filling its host, one entry a picture file with its thumbnail, its
// file name under it and (when asked for) a check box, and a context menu whose commands the
// caller picks. Entries take the strip's width: a narrow strip shows smaller thumbnails, never
// half an entry.
// An entry is there at once; its thumbnail is read from the file on a worker and shown when ready.
class ThumbnailStrip : public QListWidget {
    Q_OBJECT
public:
    ThumbnailStrip(QWidget* host, bool checkBoxes);

    void addPicture(const QString& path);
    QString path(int index) const;
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);

    void setMenuEnabled(bool on) { menuEnabled = on; }
    void setMenuCommands(int bits) { menuCommands = bits; }
    int commands() const { return menuCommands; }
    // 1 Simplified Chinese, 2 Traditional Chinese, 3 English; others are refused.
    bool setLanguage(int language);
    // The menu as it would pop up now (for tests); the caller owns it.
    QMenu* buildMenu(int index);

    // The size thumbnails are drawn at: 150 x 110, or smaller to fit the strip's width.
    QSize thumbnailSize() const { return iconSize(); }
    // The thumbnail of a picture file as the strip reads it, at most 150 x 110; null when the
    // file gives none. Safe on any thread.
    static QImage ReadThumbnail(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showMenu(const QPoint& position);
    QString menuText(int command) const;
    // Gives the entry that was given the ticket its thumbnail, when it is still there.
    void setThumbnail(quint64 ticket, const QImage& thumb);
    void fitThumbnailsToWidth();

    bool checkBoxes;
    bool menuEnabled = true;
    int menuCommands;
    int language = 3;
    quint64 lastTicket = 0; // thumbnails are read on a worker; each entry waits for its ticket
};
