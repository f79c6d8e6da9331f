#include "ClassifyWidget.h"

#include "FolderNameDelegate.h"
#include "FolderNameDlg.h"
#include "FolivantStyle.h"
#include "Language.h"
#include "PictureListing.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "TextFit.h"
#include "UnshownNames.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

// The name of the first folder below the work root found by the latest rebuild that found one.
static QString FirstTopFolderName;

ClassifyWidget::ClassifyWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    // The style first: the sheet then polishes the tree once, on top of it.
    TreeStyle = new FolivantStyle();
    TreeStyle->setParent(this);
    setStyle(TreeStyle);
    setStyleSheet(QStringLiteral(
        "QTreeView::item:hover{background-color:rgba(0,255,0,50)}"
        "QTreeView::item:selected{background-color:rgba(255,0,0,100)}"
        "QTreeView::branch:has-siblings:!adjoins-item {border-image: url(:/Folivant/picture/vline.png) 0;}"
        "QTreeView::branch:has-siblings:adjoins-item {border-image: url(:/Folivant/picture/more.png) 0;}"
        "QTreeView::branch:!has-children:!has-siblings:adjoins-item {border-image: url(:/Folivant/picture/end.png) 0;}"
        "QTreeView::branch:has-children:!has-siblings:closed,QTreeView::branch:closed:has-children:has-siblings {border-image: none;image: url(:/Folivant/picture/closed.png);}"
        "QTreeView::branch:open:has-children:!has-siblings,QTreeView::branch:open:has-children:has-siblings  {border-image: none;image: url(:/Folivant/picture/open.png);}"));
    // On the selected row's light red, white names hardly read: they keep the text colour.
    QPalette names = palette();
    names.setColor(QPalette::HighlightedText, names.color(QPalette::Text));
    setPalette(names);
    setAutoScroll(true);
    setIconSize(QSize(20, 20));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);
    setHeaderHidden(true);
    setColumnCount(1);
    setDragEnabled(false);
    setExpandsOnDoubleClick(true);
    setItemsExpandable(true);
    setItemDelegate(new FolderNameDelegate(this));

    createCommands();

    RootItem = makeItem(LanguageText(QStringLiteral("STRING_GOGNZUO_MULU")), QString());
    // The work root's name is a text of the interface: it shows whole at the panel's width.
    KeepTopLevelTextsWhole(this);
}

ClassifyWidget::~ClassifyWidget()
{
    // The root item lives outside the tree between rebuilds; it is deleted here with its children.
    if (RootItem && !RootItem->treeWidget())
        delete RootItem;
}

FolderNameDlg* ClassifyWidget::FileNameDialog()
{
    if (!fileNameDialog) {
        fileNameDialog = new FolderNameDlg(tr("File name"), this);
        fileNameDialog->hide();
    }
    return fileNameDialog;
}

QTreeWidgetItem* ClassifyWidget::makeItem(const QString& name, const QString& rel) const
{
    auto* item = new QTreeWidgetItem(0);
    item->setText(0, name);
    item->setIcon(0, FolderIcon);
    item->setWhatsThis(0, rel);
    return item;
}

QString ClassifyWidget::RelativePath(const QTreeWidgetItem* item)
{
    return item ? item->whatsThis(0) : QString();
}

QTreeWidgetItem* ClassifyWidget::FindItem(const QString& relativePath) const
{
    QTreeWidgetItemIterator it(const_cast<ClassifyWidget*>(this));
    for (; *it; ++it)
        if (RelativePath(*it) == relativePath)
            return *it;
    return nullptr;
}

void ClassifyWidget::SetWorkPath(const QString& path) { GetBasicFolderSlot(path); }

void ClassifyWidget::refreshWorkPathSlot() { GetBasicFolderSlot(BasicFolder); }

void ClassifyWidget::OpenCurWorkPathSlot() { ShellOpen::Open(BasicFolder); }

QString ClassifyWidget::FolderPath(const QTreeWidgetItem* item) const
{
    return BasicFolder + QLatin1Char('/') + RelativePath(item);
}

void ClassifyWidget::ClearTree()
{
    ++treeGeneration;
    const bool rootWasCurrent = CurItem == RootItem;
    while (topLevelItemCount() > 0) {
        QTreeWidgetItem* item = takeTopLevelItem(0);
        if (item != RootItem)
            delete item;
    }
    qDeleteAll(RootItem->takeChildren());
    if (!rootWasCurrent)
        CurItem = nullptr;
}

void ClassifyWidget::GetBasicFolderSlot(const QString& basicfolder)
{
    BasicFolder = basicfolder;
    ClearTree();
    addTopLevelItem(RootItem);
    // Walked clean; the work root keeps its spelling in the paths the tree announces.
    BuildFolderTree(QDir::cleanPath(basicfolder), QString(), RootItem);
    if (CurItem)
        CurItem->setSelected(true);
    // An empty work root counts as missing: it must not turn into "/", the whole disk.
    CurFolderPath = BasicFolder.isEmpty() ? QString()
                                          : BasicFolder + QLatin1Char('/')
            + (CurItem ? RelativePath(CurItem) : FirstTopFolderName);
    emit CurFolderChangedSignal(CurFolderPath);
}

// Depth-first; symbolic links are never followed, so a link loop cannot make the walk endless.
bool ClassifyWidget::BuildFolderTree(const QString& path, const QString& rel, QTreeWidgetItem* parent)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    int unshown = 0;
    const QStringList names = ListSubFolderNames(path, &unshown);
    UnshownNames::Report(path, unshown);
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        const QString childRel = rel.isEmpty() ? name : rel + QLatin1Char('/') + name;
        QTreeWidgetItem* item = makeItem(name, childRel);
        parent->addChild(item);
        if (rel.isEmpty() && i == 0) {
            setCurrentItem(RootItem);
            CurItem = RootItem;
            FirstTopFolderName = name;
        }
        BuildFolderTree(path + QLatin1Char('/') + name, childRel, item);
    }
    return true;
}

void ClassifyWidget::announce()
{
    CurFolderPath = BasicFolder.isEmpty() ? QString()
                                          : BasicFolder + QLatin1Char('/') + RelativePath(CurItem);
    emit CurFolderChangedSignal(CurFolderPath);
}

// The branch arrow sits in the indentation just before the item's own rectangle: left of it, or
// right of it in a right-to-left window.
bool ClassifyWidget::isOnBranchArrow(QTreeWidgetItem* item, const QPoint& pos) const
{
    if (!item || item->childCount() == 0)
        return false;
    const QRect r = visualItemRect(item);
    const int x = isRightToLeft() ? r.right() + 1 : r.left() - indentation();
    return QRect(x, r.top(), indentation(), r.height()).contains(pos);
}

void ClassifyWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem* hit = itemAt(pos);
    // The arrow opens and closes its folder and leaves the current folder as it is.
    if (event->button() == Qt::LeftButton && isOnBranchArrow(hit, pos)) {
        hit->setExpanded(!hit->isExpanded());
        return;
    }
    if (CurItem)
        CurItem->setSelected(false);
    CurItem = hit;
    if (CurItem) {
        CurItem->setSelected(true);
        setCurrentItem(CurItem);
        announce();
    }
    if (event->button() == Qt::RightButton)
        runMenu(CurItem ? ItemMenu : AreaMenu, event->globalPosition().toPoint());
}

// Modal, so the click that closes the menu is not taken for a click in the tree, and a command
// chosen from it runs while the menu still counts as open.
void ClassifyWidget::runMenu(QMenu* menu, const QPoint& globalPos)
{
    const bool wasOpen = menuOpen;
    menuGeneration = treeGeneration;
    menuOpen = true;
    Prompts::execMenu(menu, globalPos);
    menuOpen = wasOpen;
}

void ClassifyWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    if (CurItem && CurItem->childCount() > 0)
        CurItem->setExpanded(!CurItem->isExpanded());
}

bool ClassifyWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        // Narrower than the folder needs: its name is shown elided.
        if (index.isValid() && sizeHintForIndex(index).width() > visualRect(index).width()) {
            QToolTip::showText(
                help->globalPos(), index.data().toString(), viewport(), visualRect(index));
            return true;
        }
    }
    return QTreeWidget::viewportEvent(event);
}

void ClassifyWidget::mouseReleaseEvent(QMouseEvent*) { }
void ClassifyWidget::mouseMoveEvent(QMouseEvent*) { }
