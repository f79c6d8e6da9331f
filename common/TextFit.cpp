#include "TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVariant>

#include <climits>
#include <utility>

namespace {

// Smaller than this is no longer comfortable to read on a desktop screen.
constexpr qreal kSmallestPointSize = 7.0;
constexpr qreal kStep = 0.5;
// A text slightly smaller than its neighbours still looks of a piece with them; beyond that, more
// lines in a larger font read better than one line in a much smaller one.
constexpr qreal kSlightlySmaller = 1.5;

// A font in points, also where it was given in pixels.
QFont inPoints(const QFont& font)
{
    QFont f = font;
    if (f.pointSizeF() <= 0)
        f.setPointSizeF(QFontInfo(font).pointSizeF());
    return f;
}

bool holds(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || holds(item->layout(), widget))
            return true;
    }
    return false;
}

// A widget a layout places whose height may grow: more lines make the layout give it more room.
// A layout does not ask a widget whose height policy ignores its size for its size.
bool canGrowTaller(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && widget->maximumHeight() > widget->height() + 40
        && widget->sizePolicy().verticalPolicy() != QSizePolicy::Ignored
        && holds(parent->layout(), widget);
}

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

class TextFitter : public QObject {
public:
    static constexpr char kName[] = "zelvoTextFitter";

    TextFitter(QWidget* widget, int room)
        : QObject(widget)
        , widget(widget)
        , room(room)
        , baseFont(inPoints(widget->font()))
    {
        setObjectName(QLatin1String(kName));
        widget->installEventFilter(this);
        refit();
    }

    void setRoom(int newRoom)
    {
        room = newRoom;
        refit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::LayoutDirectionChange:
                refit();
                break;
            case QEvent::Paint:
                // Texts change without an event: a new one is fitted before it is drawn.
                if (currentText() != shownText || widget->size() != fittedSize)
                    refit();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString currentText() const
    {
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            return group->title();
        return QString();
    }

    void setText(const QString& text)
    {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(text);
    }

    // A group box's font is its title's; what it holds keeps the font it had.
    void setFont(const QFont& font)
    {
        if (qobject_cast<QGroupBox*>(widget)) {
            for (QWidget* child :
                widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!child->testAttribute(Qt::WA_SetFont))
                    child->setFont(baseFont);
        }
        widget->setFont(font);
    }

    // Room for the text itself in the given font.
    QSize textRoom() const
    {
        QSize room = ownTextRoom();
        if (canGrowTaller(widget))
            room.setHeight(100000);
        return room;
    }

    QSize ownTextRoom() const
    {
        const int width = room >= 0 ? qMin(room, widget->width()) : widget->width();
        QStyle* style = widget->style();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const int m = label->margin();
            return QSize(width - 2 * m - label->frameWidth() * 2,
                label->height() - 2 * m - label->frameWidth() * 2);
        }
        if (qobject_cast<QGroupBox*>(widget)) {
            // The title sits between the frame's rounded corners.
            return QSize(width - 16, widget->height());
        }
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            const bool check = qobject_cast<QCheckBox*>(widget);
            const int indicator = style->pixelMetric(
                check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                widget);
            const int spacing = style->pixelMetric(
                check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                nullptr, widget);
            return QSize(width - indicator - spacing, widget->height());
        }
        // A push button: where the style draws its text, inside the frame.
        int iconWidth = 0;
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && !button->icon().isNull())
            iconWidth = button->iconSize().width() + 4;
        if (qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton opt;
            opt.initFrom(widget);
            opt.rect.setWidth(width);
            const QRect contents
                = style->subElementRect(QStyle::SE_PushButtonContents, &opt, widget);
            return QSize(contents.width() - iconWidth, contents.height());
        }
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
        return QSize(width - margin - iconWidth, widget->height() - 4);
    }

    // The size the text needs in this font, wrapped to the width when `wrap`.
    QSize needed(const QString& text, const QFont& font, int wrapWidth, bool wrap) const
    {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label
            && (label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))) {
            QTextDocument doc;
            doc.setDefaultFont(font);
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            if (wrap)
                doc.setTextWidth(wrapWidth);
            return QSize(
                qCeil(wrap ? doc.size().width() : doc.idealWidth()), qCeil(doc.size().height()));
        }
        const QFontMetrics fm(font);
        const QString plain = label ? text : withoutMnemonic(text);
        if (!wrap)
            return fm.boundingRect(QRect(0, 0, 100000, 100000), 0, plain).size();
        // A word wider than the line does not break: its width counts.
        const QRect r = fm.boundingRect(QRect(0, 0, wrapWidth, 100000), Qt::TextWordWrap, plain);
        return r.size();
    }

    void refit()
    {
        // Fitted when shown: until then its place is not final, and its text stays as set.
        if (fitting || !widget || !widget->isVisible())
            return;
        fitting = true;
        QString text = currentText();
        if (text != shownText) {
            wholeText = text;
            widget->setProperty(kWholeTextProperty, QVariant());
        } else {
            text = wholeText;
            if (currentText() != wholeText)
                setText(wholeText);
        }
        // The tool tip that held an elided text goes; it comes back if the text is elided again.
        if (tipIsOurs) {
            widget->setToolTip(QString());
            tipIsOurs = false;
        }
        auto* label = qobject_cast<QLabel*>(widget);
        if (label)
            label->setWordWrap(false);
        const QSize roomSize = textRoom();
        bool done = wholeText.isEmpty() || roomSize.width() <= 0;
        QFont font = baseFont;
        const qreal largest = baseFont.pointSizeF();
        const qreal slightlySmaller = qMax(kSmallestPointSize, largest - kSlightlySmaller);
        auto oneLine = [&](qreal size) {
            font.setPointSizeF(size);
            const QSize need = needed(wholeText, font, roomSize.width(), false);
            return need.width() <= roomSize.width() && need.height() <= roomSize.height() + 2;
        };
        // A label: more lines.
        auto wrapped = [&](qreal size) {
            font.setPointSizeF(size);
            const QSize need = needed(wholeText, font, roomSize.width(), true);
            const bool fits
                = need.width() <= roomSize.width() && need.height() <= roomSize.height();
            if (fits)
                label->setWordWrap(true);
            return fits;
        };
        // A button: two lines, broken at the blank that leaves the shorter longest line.
        QString twoLines;
        auto broken = [&](qreal size) {
            font.setPointSizeF(size);
            int best = INT_MAX;
            for (int i = wholeText.indexOf(QLatin1Char(' ')); i > 0;
                 i = wholeText.indexOf(QLatin1Char(' '), i + 1)) {
                const QString candidate
                    = wholeText.left(i) + QLatin1Char('\n') + wholeText.mid(i + 1);
                const QSize need = needed(candidate, font, roomSize.width(), false);
                if (need.width() <= roomSize.width() && need.height() <= roomSize.height() + 2
                    && need.width() < best) {
                    best = need.width();
                    twoLines = candidate;
                }
            }
            return !twoLines.isEmpty();
        };
        const bool group = qobject_cast<QGroupBox*>(widget);
        // One line, in the widget's font or a slightly smaller one.
        for (qreal size = largest; !done && size >= slightlySmaller - 0.01; size -= kStep)
            done = oneLine(size);
        // Then more lines, or one line in a font down to the smallest legible one.
        for (qreal size = largest; !done && size >= kSmallestPointSize - 0.01; size -= kStep) {
            done = (size < slightlySmaller - 0.01 && oneLine(size)) || (label && wrapped(size))
                || (!label && !group && broken(size));
        }
        if (done) {
            if (!twoLines.isEmpty())
                setText(twoLines);
            shownText = twoLines.isEmpty() ? wholeText : twoLines;
            widget->setProperty(
                kWholeTextProperty, twoLines.isEmpty() ? QVariant() : QVariant(wholeText));
            if (font != widget->font())
                setFont(font.pointSizeF() == baseFont.pointSizeF() ? baseFont : font);
        } else {
            // Nothing fits: the smallest font and as much of the text as the room holds.
            font.setPointSizeF(kSmallestPointSize);
            setFont(font);
            shownText = QFontMetrics(font).elidedText(
                label ? wholeText : withoutMnemonic(wholeText), Qt::ElideRight, roomSize.width());
            setText(shownText);
            if (widget->toolTip().isEmpty()) {
                widget->setToolTip(wholeText);
                tipIsOurs = true;
            }
            widget->setProperty(kWholeTextProperty, wholeText);
        }
        fittedSize = widget->size();
        fitting = false;
    }

    QPointer<QWidget> widget;
    int room;
    const QFont baseFont;
    QString wholeText;
    QString shownText;
    QSize fittedSize;
    bool fitting = false;
    bool tipIsOurs = false;
};

// The top-level entries of a tree: a smaller font where the column is too narrow for them.
class TreeTextFitter : public QObject {
public:
    static constexpr char kName[] = "zelvoTreeTextFitter";

    explicit TreeTextFitter(QTreeWidget* tree)
        : QObject(tree)
        , tree(tree)
    {
        setObjectName(QLatin1String(kName));
        tree->viewport()->installEventFilter(this);
        // Entries come and go with the folders: fitted once the view has laid them out, once for
        // all the rows a rebuild of the tree inserts.
        QAbstractItemModel* model = tree->model();
        const auto later = [this] {
            if (std::exchange(refitQueued, true))
                return;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    refitQueued = false;
                    refit();
                },
                Qt::QueuedConnection);
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        connect(model, &QAbstractItemModel::modelReset, this, later);
        refit();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show
            || (event->type() == QEvent::Paint && texts() != fittedTexts))
            refit();
        return false;
    }

private:
    QStringList texts() const
    {
        QStringList list;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            list.append(tree->topLevelItem(i)->text(0));
        list.append(QString::number(tree->viewport()->width()));
        return list;
    }

    void refit()
    {
        if (!tree)
            return;
        const QFont base = inPoints(tree->font());
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            const QRect rect = tree->visualItemRect(item);
            if (rect.isEmpty())
                continue;
            int room = qMin(rect.right(), tree->viewport()->width()) - rect.left() - 10;
            if (!item->icon(0).isNull())
                room -= tree->iconSize().width() + 4;
            QFont font = base;
            for (qreal size = base.pointSizeF(); size >= kSmallestPointSize; size -= kStep) {
                font.setPointSizeF(size);
                if (QFontMetrics(font).horizontalAdvance(item->text(0)) <= room)
                    break;
            }
            if (font.pointSizeF() < base.pointSizeF())
                item->setFont(0, font);
            else
                item->setData(0, Qt::FontRole, QVariant());
            // Where even that is too wide, the view elides the entry: the tool tip holds it whole.
            const bool elided = QFontMetrics(font).horizontalAdvance(item->text(0)) > room;
            if (elided)
                item->setToolTip(0, item->text(0));
            else if (item->toolTip(0) == item->text(0))
                item->setToolTip(0, QString());
        }
        fittedTexts = texts();
    }

    QPointer<QTreeWidget> tree;
    QStringList fittedTexts;
    bool refitQueued = false;
};

} // namespace

void KeepTopLevelTextsWhole(QTreeWidget* tree)
{
    if (tree
        && !tree->findChild<QObject*>(
            QLatin1String(TreeTextFitter::kName), Qt::FindDirectChildrenOnly))
        new TreeTextFitter(tree);
}

int TitleBarWidth(const QString& title)
{
    // Title bars draw their text in bold; beside it lie the window's icon and up to three buttons.
    constexpr int kTitleBarRoom = 120;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

void KeepTitleWhole(QWidget* window)
{
    if (!window)
        return;
    const int need = TitleBarWidth(window->windowTitle());
    const int width = window->width();
    if (need <= width)
        return;
    const int shift = (need - width) / 2;
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->move(child->x() + shift, child->y());
    window->setFixedSize(need, window->height());
}

void KeepTextWhole(QWidget* widget, int room)
{
    if (!widget)
        return;
    if (QObject* fitter = widget->findChild<QObject*>(
            QLatin1String(TextFitter::kName), Qt::FindDirectChildrenOnly)) {
        static_cast<TextFitter*>(fitter)->setRoom(room);
        return;
    }
    new TextFitter(widget, room);
}
