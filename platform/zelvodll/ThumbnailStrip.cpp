/*
 * Keeps a list of picture files with thumbnails and check marks inside a host widget, and offers a
 * context menu on them. Adding a picture creates its entry at once and starts a read on the global
 * thread pool; the result is queued back to the application's thread and matched to its entry by a
 * ticket number. Check marks live in the item's check state or in a private role, depending on
 * whether boxes are shown, and isChecked and setChecked hide the difference. Host resizes reach
 * the strip through an event filter and lead to a new thumbnail size.
 */
#include "ThumbnailStrip.h"

#include "DllObjects.h"
#include "ImageFiles.h"
#include "PictureReader.h"
#include "ThumbnailEntryDelegate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>
#include <QThreadPool>
#include <QUrl>

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int CheckRole = Qt::UserRole + 1; // the mark kept when no check boxes are shown
// Ties a pending thumbnail to its entry. An index would shift when entries are removed, and a path
// can occur twice.
constexpr int TicketRole = Qt::UserRole + 2;
const QSize IconBox(150, 110);

} // namespace

// The default menu leaves out ZelvoMenuRemoveAll and ZelvoMenuOpenFolder until setMenuCommands
// adds them. With a host, the strip covers it and watches its resizes; without one it is shown as
// a window of its own.
ThumbnailStrip::ThumbnailStrip(QWidget* host, bool withCheckBoxes)
    : QListWidget(host)
    , checkBoxes(withCheckBoxes)
    , menuCommands(ZelvoMenuOpen | ZelvoMenuCheckAll | ZelvoMenuUncheckAll | ZelvoMenuRemove)
{
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setItemDelegate(new ThumbnailEntryDelegate(this));
    // Valid because the delegate's size hint is the same for every entry; the view can then
    // measure one instead of all.
    setUniformItemSizes(true);
    setSpacing(2);
    setIconSize(IconBox);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTextElideMode(Qt::ElideMiddle);
    // Makes a context menu request emit the signal connected below, which leads to showMenu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ThumbnailStrip::showMenu);
    if (host) {
        host->installEventFilter(this);
        setGeometry(host->rect());
    }
    show();
}

void ThumbnailStrip::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    fitThumbnailsToWidth();
}

// The thumbnail size follows the strip's width as if the vertical scroll bar were shown, so its
// coming and going does not change the entries' height.
void ThumbnailStrip::fitThumbnailsToWidth()
{
    // With a width of 190, spacing 2 and a scroll bar of 16, the entry width is 170. A check box
    // of 16 then leaves 142 pixels, so thumbnails become 142 x 104.
    int entryWidth = contentsRect().width() - 2 * spacing();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        entryWidth -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int indicator
        = checkBoxes ? style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) : 0;
    const QSize fitted = FitThumbnail(IconBox, entryWidth, indicator);
    // setIconSize lays the items out again by itself. When the size stays the same, the layout
    // must be asked for, or entries would keep their old width.
    if (fitted != iconSize())
        setIconSize(fitted);
    else
        scheduleDelayedItemsLayout(); // entries take the new width
}

bool ThumbnailStrip::eventFilter(QObject* watched, QEvent* event)
{
    // The event is watched but not consumed, so the host still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QListWidget::eventFilter(watched, event);
}

void ThumbnailStrip::addPicture(const QString& picturePath)
{
    auto* entry = new QListWidgetItem(QFileInfo(picturePath).fileName());
    entry->setData(PathRole, picturePath);
    entry->setToolTip(picturePath);
    // Counting starts at 1, so a ticket never equals the 0 that an entry without the role would
    // give.
    const quint64 ticket = ++lastTicket;
    entry->setData(TicketRole, ticket);
    if (checkBoxes) {
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    } else {
        // List items are user-checkable by default, so the flag has to be cleared; the mark is
        // then kept in CheckRole.
        entry->setFlags(entry->flags() & ~Qt::ItemIsUserCheckable);
        entry->setData(CheckRole, false);
    }
    addItem(entry);
    scrollToItem(entry);

    // Reading the picture back (a full page) would hold up the caller, who has just saved it.
    QThreadPool::globalInstance()->start(
        [self = QPointer<ThumbnailStrip>(this), ticket, picturePath] {
            const QImage thumb = ReadThumbnail(picturePath);
            if (QCoreApplication* app = QCoreApplication::instance()) {
                // The result is posted to the application object because the strip may be
                // destroyed during the read. The guarded pointer is tested in the queued call, on
                // the application's thread, where the widget lives. If the application object is
                // already gone, the thumbnail is dropped.
                QMetaObject::invokeMethod(
                    app,
                    [self, ticket, thumb] {
                        if (self)
                            self->setThumbnail(ticket, thumb);
                    },
                    Qt::QueuedConnection);
            }
        });
}

// Read at its size in the strip where a reader of the programs takes the file; the formats only
// the library reads (PCX, Sun raster, TGA, its own PDF pages) are read whole and scaled.
QImage ThumbnailStrip::ReadThumbnail(const QString& path)
{
    const Imaging::PictureInfo info = Imaging::InspectPicture(path);
    if (info.ok() && info.size.isValid() && !info.size.isEmpty()) {
        Imaging::ReadOptions options;
        // A page of 2480 x 3508 is asked for at 77 x 110. The size is scaled to the box in both
        // directions, so a small picture is enlarged: 75 x 55 becomes 150 x 110.
        options.scaledTo = info.size.scaled(IconBox, Qt::KeepAspectRatio);
        const QImage thumb = Imaging::ReadPicture(path, options).image;
        if (!thumb.isNull())
            return thumb;
    }
    // Reached when the inspection fails, when it gives no usable size, or when the scaled read
    // returns nothing.
    const QImage full = ImageFiles::Load(path);
    return full.isNull() ? QImage()
                         : full.scaled(IconBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A null image leaves the entry without an icon. If the entry was removed meanwhile, no ticket
// matches and the thumbnail is discarded.
void ThumbnailStrip::setThumbnail(quint64 ticket, const QImage& thumb)
{
    if (thumb.isNull())
        return;
    // New entries are appended, so those still waiting tend to be near the end.
    for (int i = count() - 1; i >= 0; --i) {
        QListWidgetItem* entry = item(i);
        if (entry->data(TicketRole).toULongLong() == ticket) {
            entry->setIcon(QIcon(QPixmap::fromImage(thumb)));
            return;
        }
    }
}

QString ThumbnailStrip::path(int index) const
{
    // item() returns null for an index out of range, which gives an empty path here, false in
    // isChecked and no effect in setChecked.
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(PathRole).toString() : QString();
}

bool ThumbnailStrip::isChecked(int index) const
{
    const QListWidgetItem* entry = item(index);
    if (!entry)
        return false;
    return checkBoxes ? entry->checkState() == Qt::Checked : entry->data(CheckRole).toBool();
}

void ThumbnailStrip::setChecked(int index, bool checked)
{
    QListWidgetItem* entry = item(index);
    if (!entry)
        return;
    if (checkBoxes)
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    else
        entry->setData(CheckRole, checked);
}

// The range test relies on the language codes being consecutive from Chinese to English. A refused
// value keeps the old language, and a new one shows in the next menu built, as texts are fetched
// then.
bool ThumbnailStrip::setLanguage(int value)
{
    if (value < ZelvoLanguageChinese || value > ZelvoLanguageEnglish)
        return false;
    language = value;
    return true;
}

// An unknown command gives an empty string. The context name "ThumbnailStrip" must be the same in
// the table and in translate(), otherwise the host's translation is not found.
QString ThumbnailStrip::menuText(int command) const
{
    struct Texts {
        int command;
        const char* chinese;
        const char* traditional;
        const char* english;
    };
    static const Texts texts[] = {
        { ZelvoMenuOpen, "打开图片", "打開圖片",
            QT_TRANSLATE_NOOP("ThumbnailStrip", "Open picture") },
        { ZelvoMenuCheckAll, "全部选中", "全部選中",
            QT_TRANSLATE_NOOP("ThumbnailStrip", "Check all") },
        { ZelvoMenuUncheckAll, "全部取消选中", "全部取消選中",
            QT_TRANSLATE_NOOP("ThumbnailStrip", "Uncheck all") },
        { ZelvoMenuRemove, "从列表中移除", "從列表中移除",
            QT_TRANSLATE_NOOP("ThumbnailStrip", "Remove from list") },
        { ZelvoMenuRemoveAll, "清空列表", "清空列表",
            QT_TRANSLATE_NOOP("ThumbnailStrip", "Clear list") },
        { ZelvoMenuOpenFolder, "打开所在文件夹", "打開所在資料夾",
            QT_TRANSLATE_NOOP("ThumbnailStrip", "Open containing folder") },
    };
    for (const Texts& t : texts) {
        if (t.command == command) {
            if (language == ZelvoLanguageChinese)
                return QString::fromUtf8(t.chinese);
            if (language == ZelvoLanguageTraditionalChinese)
                return QString::fromUtf8(t.traditional);
            // The host's own translation, where it has one, gives the English in its language.
            return QCoreApplication::translate("ThumbnailStrip", t.english);
        }
    }
    return QString();
}

// An index of -1 means no entry was hit: open, open folder and remove are then left out, while
// commands for the whole list stay. Commands whose bit is not set are skipped, so the menu can
// come back empty.
QMenu* ThumbnailStrip::buildMenu(int index)
{
    auto* menu = new QMenu(this);
    // Copied now, because the list can change while the menu is open.
    const QString picture = path(index);
    auto add = [&](int command, auto action) {
        if (!(menuCommands & command))
            return;
        QAction* entry = menu->addAction(menuText(command));
        // Stores the command code on the action, so it can be identified without comparing
        // translated texts.
        entry->setData(command);
        connect(entry, &QAction::triggered, this, action);
    };
    if (index >= 0) {
        add(ZelvoMenuOpen, [picture] { QDesktopServices::openUrl(QUrl::fromLocalFile(picture)); });
        add(ZelvoMenuOpenFolder, [picture] {
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(picture).absolutePath()));
        });
    }
    add(ZelvoMenuCheckAll, [this] {
        for (int i = 0; i < count(); ++i)
            setChecked(i, true);
    });
    add(ZelvoMenuUncheckAll, [this] {
        for (int i = 0; i < count(); ++i)
            setChecked(i, false);
    });
    if (index >= 0) {
        add(ZelvoMenuRemove, [this, picture, index] {
            // The entry may have moved meanwhile; remove it only when it is still the same.
            if (path(index) == picture)
                delete takeItem(index);
        });
    }
    add(ZelvoMenuRemoveAll, [this] { clear(); });
    return menu;
}

void ThumbnailStrip::showMenu(const QPoint& position)
{
    if (!menuEnabled)
        return;
    const QListWidgetItem* under = itemAt(position);
    QMenu* menu = buildMenu(under ? row(under) : -1);
    // An empty menu is deleted by hand, because one that is never shown never closes and so would
    // not delete itself.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    // Not exec(): the menu must not run a loop of its own inside the caller's program.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The position is in viewport coordinates, the same that itemAt expects, so it is mapped from
    // the viewport and not from the strip.
    menu->popup(viewport()->mapToGlobal(position));
}
