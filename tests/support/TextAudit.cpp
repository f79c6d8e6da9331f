/*
 * Walks the widgets of a window and records texts that are in the wrong language, cut,
 * overlapping, too small or elided without leave. The constructor works out what counts as
 * untranslated Chinese for the language; checkWindow then lets the layouts settle and runs the
 * language, size, row and collision checks on what is visible. Failures go to problems, while
 * tolerated adaptations such as a smaller font or a wrapped line go to fitted. Exceptions made
 * with ignoreGeometryOf and allowElided must be set before checkWindow, because the checks look
 * them up as they run.
 */
#include "TextAudit.h"

#include "DrawnTexts.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <optional>

namespace {

// Names the programs write to disk: the same in every language.
const char* const kDiskNames[] = { "(组合)", "批注与编辑文件夹" };
// Room the window manager takes in a title bar beside the title: icon and three buttons.
constexpr int kTitleBarRoom = 120;

// "&&" stands for a real ampersand and a single "&" marks the shortcut letter. The pairs are
// parked as \x01 while the marks are removed: "Save && E&xit" becomes "Save & Exit".
QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool hasHan(const QString& text)
{
    for (const QChar c : text)
        if (TextAudit::isChinese(c))
            return true;
    return false;
}

// Package "id" of lang.xml: every key's texts (full and short).
QHash<QString, QStringList> packageTexts(const QString& langXml, const QString& id)
{
    QHash<QString, QStringList> texts;
    QFile file(langXml);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    bool inPackage = false;
    QString key;
    while (!xml.atEnd()) {
        xml.readNext();
        // Each element with an id decides anew whether the wanted package is open, so the start of
        // the next package ends this one. Elements without an id leave the state as it is.
        if (xml.isStartElement() && xml.attributes().hasAttribute(QLatin1String("id")))
            inPackage = xml.attributes().value(QLatin1String("id")) == id;
        else if (inPackage && xml.isStartElement() && xml.name() == QLatin1String("ID"))
            key = xml.readElementText();
        else if (inPackage && xml.isStartElement()
            && (xml.name() == QLatin1String("Lang") || xml.name() == QLatin1String("Abbr")))
            texts[key].append(xml.readElementText().simplified());
    }
    return texts;
}

// Source text → translation of a Qt translation file.
QHash<QString, QString> tsTexts(const QString& path)
{
    QHash<QString, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    // A message holds its source before its translation, so the last source read belongs to the
    // translation that follows. When a source occurs twice, the later translation replaces the
    // earlier one.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            texts.insert(source, xml.readElementText());
    }
    return texts;
}

// Hidden children do not count, so a widget whose children are all hidden is treated as a leaf.
// isVisibleTo asks whether the child would show if w did, which also works before the window is on
// screen.
bool isContainer(const QWidget* w)
{
    for (const QObject* o : w->children())
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isVisibleTo(w))
            return true;
    return false;
}

// Fonts come in whole pixels: the readable size is the one its pixels round down to.
bool tooSmall(const QWidget* w, const QFont& font)
{
    // Rounding down avoids failing a font for the pixel rounding alone: were the limit 8 pt, 96
    // dpi would give 10.67 px, and a font of 10 px would still pass.
    const int smallest = qFloor(TextAudit::kReadablePointSize * w->logicalDpiY() / 72.0);
    return QFontInfo(font).pixelSize() < smallest;
}

// An entry of a tree shows its whole text as a tool tip: its own, or the one the tree gives it
// when the pointer rests on it.
bool treeTipShowsWhole(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // A tool tip of the item's own is accepted whatever it says; the one the tree supplies must
    // equal the entry's text exactly.
    if (!item->toolTip(0).isEmpty())
        return true;
    return ToolTipAt(tree->viewport(), tree->visualItemRect(item).center()) == item->text(0);
}

bool elidedWithTip(const QString& text, const QString& toolTip)
{
    return text.contains(QChar(0x2026)) && !toolTip.isEmpty();
}

// What a leaf widget draws and whether it fits. The collision check compares rect; the check
// against the parent's edges uses textRect where it is set and rect otherwise.
struct Ink {
    QRect rect; // in the parent's coordinates
    QRect textRect; // where the text itself lies, when not all of rect
    bool tooLarge = false;
    QString text;
};

// Repeats the layout a QLabel does for itself (margin, indent, alignment, wrapping) to find where
// its text lands. Labels that are empty or show a picture give nothing.
std::optional<Ink> labelInk(QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull())
        return std::nullopt;
    QRect cr = label->contentsRect().adjusted(
        label->margin(), label->margin(), -label->margin(), -label->margin());
    // A negative indent leaves the choice to the label: half the width of an "x" when it has a
    // frame, else none.
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0
            ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
            : 0;
    // The indent applies only at the edge the text is aligned to; centred text keeps the full
    // width.
    if (indent > 0) {
        if (label->alignment() & Qt::AlignLeft)
            cr.setLeft(cr.left() + indent);
        if (label->alignment() & Qt::AlignRight)
            cr.setRight(cr.right() - indent);
    }
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize need;
    QRect drawn;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        // A text document has a margin of its own by default, which would make the text seem
        // larger than the label draws it.
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap())
            doc.setTextWidth(cr.width());
        need = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
        drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), need, cr);
    } else {
        const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
            | (label->wordWrap() ? Qt::TextWordWrap : 0);
        drawn = label->fontMetrics().boundingRect(cr, flags, text);
        need = drawn.size();
    }
    Ink ink;
    ink.text = text;
    ink.tooLarge = need.width() > cr.width() || need.height() > cr.height();
    // Cut to the label's height but allowed 2000 px to either side, so that a text too wide for
    // its label still reaches into its neighbours and is reported there. The shift by pos() brings
    // it into the parent's coordinates.
    ink.rect
        = drawn.intersected(label->rect().adjusted(-2000, 0, 2000, 0)).translated(label->pos());
    return ink;
}

// Measures check boxes and radio buttons as indicator plus text, and treats any other button as a
// push button with centred text. The caller keeps tool buttons away from it.
std::optional<Ink> buttonInk(QAbstractButton* button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    const QString text = withoutMnemonic(button->text());
    // The huge rectangle keeps the measurement from being limited by the button's present size.
    const QSize textSize
        = button->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), 0, text).size();
    int need = textSize.width();
    // The 4 px are the gap between icon and text: a text of 60 px beside a 16 px icon needs 80 px.
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    Ink ink;
    ink.text = button->text();
    QStyle* style = button->style();
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        const bool check = qobject_cast<QCheckBox*>(button);
        const QRect contents = style->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, button);
        const QRect indicator = style->subElementRect(
            check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, button);
        ink.tooLarge
            = need > contents.width() || button->fontMetrics().height() > contents.height() + 2;
        // The contents are widened by 4000 px to the right so that the text starts at its proper
        // place and keeps its full length even when the button is too narrow.
        const QRect textRect
            = QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                QSize(need, button->fontMetrics().height()), contents.adjusted(0, 0, 4000, 0));
        ink.rect = indicator.united(textRect.intersected(contents.adjusted(0, 0, 4000, 0)))
                       .translated(button->pos());
        // In a right-to-left layout the left alignment above is mirrored, which would move the
        // text to the far end of the widened area. The plain contents rectangle is used instead.
        if (button->layoutDirection() == Qt::RightToLeft)
            ink.rect = indicator.united(contents).translated(button->pos());
    } else {
        const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        ink.tooLarge = need > contents.width() || textSize.height() > contents.height() + 2;
        // A push button occupies its whole frame for its neighbours, while its text is tracked
        // apart to see whether the parent cuts it.
        ink.rect = button->geometry();
        ink.textRect = QStyle::alignedRect(
            button->layoutDirection(), Qt::AlignCenter, QSize(need, textSize.height()), contents)
                           .translated(button->pos());
    }
    return ink;
}

} // namespace

bool TextAudit::isChinese(QChar c)
{
    // Besides ideographs this takes in CJK punctuation and full-width forms, so a lone "。" counts.
    // The kana blocks from 0x3040 to 0x30FF stay outside. Ideographs shared with Japanese do
    // count, which is why the Japanese audit needs its own tables.
    const ushort u = c.unicode();
    return (u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x4DBF)
        || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
        || (u >= 0xFF00 && u <= 0xFFEF);
}

TextAudit::TextAudit(const QString& code, const QString& programFolder)
    : code(code)
{
    // Codes 0 and 13 may show Chinese. Code 4 needs the tables built below, because its own texts
    // contain ideographs too; for other codes a single Chinese character is enough to fail a text,
    // so the constructor stops early.
    chineseAllowed = code == QLatin1String("0") || code == QLatin1String("13");
    japanese = code == QLatin1String("4");
    if (!japanese)
        return;
    const QString langXml = programFolder + "/lang.xml";
    const QHash<QString, QStringList> zh = packageTexts(langXml, "0");
    const QHash<QString, QStringList> ja = packageTexts(langXml, "4");
    const QHash<QString, QString> literals
        = tsTexts(qEnvironmentVariable("ZELVO_SOURCE_DIR") + "/common/lang/literals/zelvo_ja.ts");
    // Everything the Japanese version may legitimately show, from the package and from the
    // translated literals. It has to be complete before take() runs, since take() tests Chinese
    // texts and characters against it.
    QSet<QString> japaneseTexts;
    for (const QStringList& texts : ja)
        for (const QString& text : texts)
            japaneseTexts.insert(text);
    for (const QString& text : literals)
        japaneseTexts.insert(text);
    QSet<QChar> japaneseChars;
    for (const QString& text : std::as_const(japaneseTexts))
        for (const QChar c : text)
            japaneseChars.insert(c);
    // Chinese texts the Japanese ones replace, and the characters only Chinese texts use.
    auto take = [&](const QString& chinese, bool replaced) {
        // A text the Japanese version keeps unchanged says nothing about a missing translation,
        // nor does one without Chinese characters.
        if (!hasHan(chinese) || !replaced)
            return;
        // The same wording may be the proper Japanese text of another key, and then it must not be
        // reported.
        if (!japaneseTexts.contains(chinese))
            untranslatedChinese.insert(chinese);
        // Characters no Japanese text uses give Chinese away even inside a composed text. If "设"
        // occurs in a replaced Chinese text and in no Japanese one, any text with "设" fails.
        for (const QChar c : chinese)
            if (isChinese(c) && !japaneseChars.contains(c))
                chineseOnlyChars.insert(c);
    };
    // Texts are compared with all Japanese variants of the same key, full and short. A key with no
    // Japanese entry has an empty list, so its Chinese texts count as replaced.
    for (auto it = zh.cbegin(); it != zh.cend(); ++it)
        for (const QString& text : it.value())
            take(text, !ja.value(it.key()).contains(text));
    for (auto it = literals.cbegin(); it != literals.cend(); ++it)
        take(it.key(), it.value() != it.key());
}

bool TextAudit::showsChinese(const QString& shown) const
{
    if (chineseAllowed)
        return false;
    // The names on disk are taken out first, so only the rest of the text is judged.
    QString text = shown;
    for (const char* name : kDiskNames)
        text.remove(QString::fromUtf8(name));
    if (!japanese)
        return hasHan(text);
    for (const QChar c : text)
        if (chineseOnlyChars.contains(c))
            return true;
    // Catches Chinese texts made up entirely of characters that Japanese also uses, which the test
    // above lets through. The match is by whole trimmed line, so one untranslated line in a longer
    // message is enough.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (untranslatedChinese.contains(line.trimmed()))
            return true;
    return false;
}

void TextAudit::fail(const QString& where, const QString& what)
{
    problems.append(where + ": " + what);
}

void TextAudit::checkText(const QString& text, const QString& where)
{
    if (text.isEmpty())
        return;
    ++checkedTexts;
    if (showsChinese(text))
        fail(where, QStringLiteral("Chinese in \"%1\"").arg(text));
}

void TextAudit::checkTitle(const QString& title, int windowWidth, const QString& where)
{
    checkText(title, where + " title");
    QFont font = QApplication::font();
    font.setBold(true);
    // The title is measured in the bold application font, with the title bar's icon and buttons
    // added. A title of 200 px needs 320 px and fails in a window of 300 px.
    const int need = QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
    if (need > windowWidth)
        fail(where,
            QStringLiteral("title \"%1\" needs %2 px, the window is %3 px")
                .arg(title)
                .arg(need)
                .arg(windowWidth));
}

void TextAudit::checkTitleHint(const QString& title, int windowWidth, const QString& where)
{
    // A remark in brackets, ASCII or full-width, after the window's name.
    static const QRegularExpression hint(QStringLiteral("[(\\[（【].*\\w.*[)\\]）】]"));
    // A plain title may be elided, since only a remark in brackets carries something the user
    // would miss. "Print (2 pages)" is measured; "Print" and "Print ()" are not.
    if (!title.contains(hint))
        return;
    QFont font = QApplication::font();
    font.setBold(true);
    const int need = QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
    if (need > windowWidth)
        fail(where,
            QStringLiteral("title \"%1\" carries a hint and is elided: it needs %2 px, the window "
                           "is %3 px")
                .arg(title)
                .arg(need)
                .arg(windowWidth));
}

void TextAudit::checkMenu(QMenu* menu, const QString& name)
{
    checkText(menu->title(), name + " menu title");
    for (QAction* a : menu->actions()) {
        checkText(a->text(), name + " menu entry");
        // Submenus are followed to any depth and reported under the name of the outermost menu.
        if (a->menu())
            checkMenu(a->menu(), name);
    }
}

namespace {

// Where each widget stands and what it shows: unchanged over a few rounds of events means settled.
QList<QVariant> layoutState(QWidget* window)
{
    QList<QVariant> state { window->geometry() };
    for (QWidget* w : window->findChildren<QWidget*>())
        state << w->geometry() << w->font() << w->isVisible();
    return state;
}

// A fitted text changes its widget's size hint, and the layouts answer over several rounds of
// events: on a loaded machine more than a fixed wait gives them.
void settleLayouts(QWidget* window)
{
    QElapsedTimer clock;
    clock.start();
    QList<QVariant> last = layoutState(window);
    // Three equal rounds in a row are needed, and a change starts the count again. After 10 s the
    // audit goes on with the layout as it stands, so a window that keeps moving cannot hang it.
    for (int quiet = 0; quiet < 3 && clock.elapsed() < 10000;) {
        // Layout requests travel as posted events; they are delivered first so that the new state
        // already reflects them.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
        QList<QVariant> now = layoutState(window);
        quiet = now == last ? quiet + 1 : 0;
        last = std::move(now);
    }
}

} // namespace

void TextAudit::checkWindow(QWidget* window, const QString& name)
{
    // Must come first: the checks below compare geometry, and a layout still in motion would give
    // false cuts and overlaps.
    settleLayouts(window);
    checkWidget(window, name);
    checkLayoutRows(window, name);
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    // Child widgets that are windows themselves are left out, as they are not laid out inside this
    // one.
    for (QWidget* w : all)
        if (w->isVisibleTo(window) && !w->isWindow())
            checkWidget(w, name);
    // The same action can sit on several widgets and also be a child of the window; the set has it
    // checked once.
    QSet<QAction*> actions;
    for (QWidget* w : all)
        for (QAction* a : w->actions())
            actions.insert(a);
    for (QAction* a : window->findChildren<QAction*>())
        actions.insert(a);
    for (QAction* a : std::as_const(actions)) {
        if (!a->isVisible())
            continue;
        const QString where = name + " action " + withoutMnemonic(a->text());
        checkText(a->text(), where);
        checkText(a->toolTip(), where + " tool tip");
        checkText(a->statusTip(), where + " status tip");
    }

    for (QWidget* w : all) {
        if (!w->isVisibleTo(window) || w->isWindow() || geometryIgnored(w))
            continue;
        checkPaintedNamesShown(w, name);
        checkNotCutAtBothEnds(w, name);
    }

    // Leaves that draw text must not run into their neighbours.
    QHash<QWidget*, QList<std::pair<QWidget*, Ink>>> byParent;
    for (QWidget* w : all) {
        if (!w->isVisibleTo(window) || w->isWindow() || isContainer(w) || !w->parentWidget()
            || geometryIgnored(w))
            continue;
        std::optional<Ink> ink;
        if (auto* label = qobject_cast<QLabel*>(w))
            ink = labelInk(label);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            ink = qobject_cast<QToolButton*>(w) ? std::nullopt : buttonInk(button);
        // Widgets without a measured text, tool buttons among them, take part with their whole
        // geometry and an empty text. They serve as obstacles for others and are skipped as
        // subjects in the loop below.
        if (!ink) {
            ink = Ink();
            ink->rect = w->geometry();
        }
        // A text elided on purpose, with a tool tip, is left out altogether, also as an obstacle.
        if (elidedWithTip(ink->text, w->toolTip()))
            continue;
        byParent[w->parentWidget()].append({ w, *ink });
    }
    // Rectangles are comparable only among children of the same parent, because they are in that
    // parent's coordinates.
    for (auto it = byParent.cbegin(); it != byParent.cend(); ++it) {
        const QList<std::pair<QWidget*, Ink>>& leaves = it.value();
        for (int i = 0; i < leaves.size(); ++i) {
            const auto& [w, ink] = leaves[i];
            if (ink.text.isEmpty())
                continue;
            const QString where
                = name + " " + w->metaObject()->className() + " \"" + ink.text.left(40) + "\"";
            const QRect inParent = it.key()->rect();
            // The rectangle is shrunk by 1 px on each side before the test, so that rounding at
            // the parent's edge is not reported.
            const QRect shown = ink.textRect.isNull() ? ink.rect : ink.textRect;
            if (!inParent.contains(shown.adjusted(1, 1, -1, -1)))
                fail(where, QStringLiteral("cut by its parent"));
            // Runs over all leaves, not just the later ones, because an obstacle without text is
            // never a subject itself. Two texts that collide are thus reported twice, once from
            // each side.
            for (int j = 0; j < leaves.size(); ++j) {
                if (i == j)
                    continue;
                const QRect overlap = ink.rect.intersected(leaves[j].second.rect);
                // An overlap of a single pixel in either direction is tolerated.
                if (overlap.width() > 1 && overlap.height() > 1)
                    fail(where,
                        QStringLiteral("runs into %1 \"%2\"")
                            .arg(leaves[j].first->metaObject()->className(),
                                leaves[j].second.text.left(40)));
            }
        }
    }
}

namespace {

// What of a widget shows: its rectangle as far as its ancestors let it through, less what its
// visible children cover.
QRegion shownArea(const QWidget* w)
{
    QRect area = w->rect();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        // Each ancestor's rectangle is brought into w's coordinates. If w lies at x -10 in a
        // parent 100 px wide, the parent covers 10 to 109 there, and the first 10 px of w are
        // hidden.
        area &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    QRegion shown(area);
    for (const QObject* o : w->children())
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isVisibleTo(w))
            shown -= static_cast<const QWidget*>(o)->geometry();
    return shown;
}

QString span(const QRect& r) { return QStringLiteral("x %1 to %2").arg(r.left()).arg(r.right()); }

} // namespace

void TextAudit::checkPaintedNamesShown(QWidget* w, const QString& name)
{
    // The program's own lists derive from QWidget and paint their entries' names themselves.
    const QMetaObject* meta = w->metaObject();
    // Takes only direct subclasses of QWidget whose class name does not begin with Q. Qt's own
    // widgets, and classes derived from them, are covered by the other checks.
    if (meta->superClass() != &QWidget::staticMetaObject || meta->className()[0] == 'Q')
        return;
    const QRegion shown = shownArea(w);
    const QRect area = shown.boundingRect();
    for (const DrawnText& text : DrawnTexts(w)) {
        if (text.text.trimmed().isEmpty())
            continue;
        // Rows scrolled out of view above or below are not shown by design; what lies in the
        // rows in view must lie within what shows of them.
        const QRect band = text.box.adjusted(1, 0, -1, 0)
            & QRect(text.box.left() + 1, area.top(), text.box.width() - 2, area.height());
        // An empty band means the row is scrolled out of view. Otherwise anything left after
        // taking away the shown region is a hidden part of the name: drawn from 0 to 199 where 0
        // to 149 shows, it fails.
        if (band.isEmpty() || (QRegion(band) - shown).isEmpty())
            continue;
        fail(name + " " + w->metaObject()->className() + " \"" + text.text + "\"",
            QStringLiteral("name drawn at %1, what shows of the list is %2")
                .arg(span(text.box), span(area)));
    }
}

void TextAudit::checkNotCutAtBothEnds(QWidget* w, const QString& name)
{
    for (const DrawnText& text : DrawnTexts(w)) {
        const QRect& box = text.box;
        // Both ends must pass the clip by more than 1 px. With a clip from 0 to 99, a text from -5
        // to 104 fails, while one from 0 to 120 is cut at one end and passes here.
        if (box.left() < text.clip.left() - 1 && box.right() > text.clip.right() + 1)
            fail(name + " " + w->metaObject()->className() + " \"" + text.text + "\"",
                QStringLiteral("cut at both ends: drawn at %1, shown at %2")
                    .arg(span(box), span(text.clip)));
    }
}

namespace {

// What a widget shows, to name it by.
QString shownText(const QWidget* w)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return w->objectName();
}

// The visible widgets a layout item places, also through the layouts it holds.
void placedWidgets(QLayoutItem* item, const QWidget* window, QList<QWidget*>& widgets)
{
    // A spacer has neither widget nor layout and adds nothing. Hidden widgets are dropped as well,
    // since they take no room.
    if (QWidget* w = item->widget()) {
        if (w->isVisibleTo(window))
            widgets.append(w);
    } else if (QLayout* inner = item->layout()) {
        for (int i = 0; i < inner->count(); ++i)
            placedWidgets(inner->itemAt(i), window, widgets);
    }
}

// The widgets of each row a layout stacks: a grid's and a form's rows, a vertical box's items; a
// horizontal box is one row.
QList<QList<QWidget*>> layoutRows(QLayout* layout, const QWidget* window)
{
    QList<QList<QWidget*>> rows;
    const auto* box = qobject_cast<QBoxLayout*>(layout);
    const bool stacked = box
        && (box->direction() == QBoxLayout::TopToBottom
            || box->direction() == QBoxLayout::BottomToTop);
    for (int i = 0; i < layout->count(); ++i) {
        // Stays -1 for a layout that is not a grid, a form or a box, and its items are then
        // skipped.
        int row = -1;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int column, rowSpan, columnSpan;
            // An item that spans several rows is filed under its first row only.
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            QFormLayout::ItemRole role;
            form->getItemPosition(i, &row, &role);
        } else if (box) {
            row = stacked ? i : 0;
        }
        if (row < 0)
            continue;
        // Keeps the index equal to the row number even when rows come out of order; rows with
        // nothing visible remain as empty lists.
        while (rows.size() <= row)
            rows.append(QList<QWidget*>());
        placedWidgets(layout->itemAt(i), window, rows[row]);
    }
    return rows;
}

// The height a widget draws in, centred on its place: its own where that holds what it shows.
QRect neededExtent(QWidget* w)
{
    const QRect place = w->geometry();
    // A widget with no minimum size hint reports a height of zero or less, and its size hint is
    // used instead.
    int need = w->minimumSizeHint().height();
    if (need <= 0)
        need = w->sizeHint().height();
    if (w->hasHeightForWidth())
        need = qMax(need, w->heightForWidth(w->width()));
    if (need <= place.height())
        return place;
    // A widget 20 px high at y 100 that needs 30 px gets an extent from 94 to 123, so it sticks
    // out on both sides and shows up as a cut or an overlap with the next row.
    return QRect(place.left(), place.center().y() - need / 2, place.width(), need);
}

} // namespace

// Finds rows squeezed below the height their widgets need. Their actual geometries need not
// overlap then, so the comparison uses neededExtent rather than the place the layout gave.
void TextAudit::checkLayoutRows(QWidget* window, const QString& name)
{
    for (QLayout* layout : window->findChildren<QLayout*>()) {
        QWidget* holder = layout->parentWidget();
        if (!holder || (holder != window && !holder->isVisibleTo(window))
            || geometryIgnored(holder))
            continue;
        const QList<QList<QWidget*>> rows = layoutRows(layout, window);
        for (int r = 0; r < rows.size(); ++r) {
            for (QWidget* a : rows[r]) {
                // Widgets placed through a layout but owned by another parent have coordinates of
                // their own and cannot be compared here.
                if (a->parentWidget() != holder)
                    continue;
                const QRect extent = neededExtent(a);
                const QString where = name + " " + holder->metaObject()->className() + " "
                    + a->metaObject()->className() + " \"" + shownText(a).left(40) + "\"";
                // One pixel beyond the top or bottom edge is tolerated.
                if (extent.top() < -1 || extent.bottom() > holder->height())
                    fail(where,
                        QStringLiteral("row needs %1 px, gets %2 px: cut by its parent")
                            .arg(extent.height())
                            .arg(a->height()));
                // Starting after row r reports each pair of rows once and leaves widgets side by
                // side in one row alone.
                for (int s = r + 1; s < rows.size(); ++s) {
                    for (QWidget* b : rows[s]) {
                        if (b->parentWidget() != holder)
                            continue;
                        const QRect overlap = extent.intersected(neededExtent(b));
                        if (overlap.width() > 1 && overlap.height() > 1)
                            fail(where,
                                QStringLiteral("rows overlap: row %1 runs into row %2 (%3 \"%4\")")
                                    .arg(r)
                                    .arg(s)
                                    .arg(b->metaObject()->className(), shownText(b).left(40)));
                    }
                }
            }
        }
    }
}

// Holds for the widget and everything inside it, as geometryIgnored looks up the parents. Language
// and readable font size are still checked there.
void TextAudit::ignoreGeometryOf(QWidget* widget) { ignored.insert(widget); }

// Unlike ignoreGeometryOf this covers the widget itself, not its children, and only lifts the ban
// on elided text in checkFont.
void TextAudit::allowElided(QWidget* widget) { mayElide.insert(widget); }

// Whether a text TextFit shows elided may be: listed either way.
bool TextAudit::elidedAllowed(QWidget* w, const QString& where)
{
    const bool allowed = mayElide.contains(w) || geometryIgnored(w);
    if (!allowed)
        fail(where, QStringLiteral("elided"));
    return allowed;
}

// Fails a text that is too small to read or elided without leave, and notes in fitted how it was
// otherwise adapted: shrunk, broken onto more lines or wrapped.
void TextAudit::checkFont(QWidget* w, const QFont& font, const QString& text, const QString& where)
{
    if (text.isEmpty())
        return;
    const QString what
        = where + "\"" + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) + "\"";
    const qreal size = QFontInfo(font).pointSizeF();
    if (tooSmall(w, font))
        fail(what, QStringLiteral("%1 pt, too small to read").arg(size));
    // Smaller than what holds it: shrunk to fit (a font set smaller on purpose shows here too).
    const QWidget* parent = w->parentWidget();
    const qreal around = QFontInfo(parent ? parent->font() : QApplication::font(w)).pointSizeF();
    QStringList how;
    // The margin of 0.01 pt absorbs floating-point noise between equal sizes.
    if (size < around - 0.01)
        how.append(QStringLiteral("%1 pt (around it %2 pt)").arg(size).arg(around));
    const QVariant whole = w->property(kWholeTextProperty);
    // The property holds the text before it was fitted. If it differs from the shown one, an
    // ellipsis found only in the shown text means it was elided; any other difference is taken as
    // line breaks.
    if (whole.isValid() && whole.toString() != text) {
        if (text.contains(QChar(0x2026)) && !whole.toString().contains(QChar(0x2026))) {
            how.append(QStringLiteral("elided from \"%1\"").arg(whole.toString()));
            // The failure is already recorded by elidedAllowed, so the text is not listed among
            // the fitted ones as well.
            if (!elidedAllowed(w, what))
                return;
            if (w->toolTip().isEmpty())
                fail(what, QStringLiteral("elided without its whole text as tool tip"));
        } else {
            how.append(QStringLiteral("on more lines"));
            const int lines = text.count(QLatin1Char('\n')) + 1;
            // Three lines of a font 15 px high need 45 px; a widget of 42 px fails even with the 2
            // px of slack, one of 43 px passes.
            if (QFontMetrics(font).height() * lines > w->height() + 2)
                fail(what, QStringLiteral("%1 lines, more than its height holds").arg(lines));
        }
    } else if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
        // A label 40 px high with a line spacing of 16 px has room for 2 lines. Room alone proves
        // nothing, so the text must also be wider than the label to count as wrapped. qMax avoids
        // a division by zero.
        const int lines = label->height() / qMax(1, QFontMetrics(font).lineSpacing());
        if (lines >= 2 && QFontMetrics(font).horizontalAdvance(text) > label->width())
            how.append(QStringLiteral("wrapped"));
    }
    if (!how.isEmpty())
        fitted.append(what + " " + how.join(QStringLiteral(", ")));
}

bool TextAudit::geometryIgnored(const QWidget* w) const
{
    // Starts at the widget itself and climbs, so one entry in ignored covers a whole subtree.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (ignored.contains(p))
            return true;
    return false;
}

// Checks one widget by its kind: its texts for language, the space they need against the space the
// style gives them, and their font. It does not descend into children; checkWindow calls it for
// each of them.
void TextAudit::checkWidget(QWidget* w, const QString& name)
{
    const QString where = name + " " + w->metaObject()->className() + " "
        + (w->objectName().isEmpty() ? QString() : w->objectName() + " ");
    checkText(w->toolTip(), where + "tool tip");
    checkText(w->statusTip(), where + "status tip");
    if (w->isWindow()) {
        checkText(w->windowTitle(), where + "title");
        checkTitleHint(w->windowTitle(), w->frameGeometry().width(), where);
    }
    // Reports a text that does not fit unless it was elided with a tool tip or the widget's
    // geometry is ignored.
    auto tooLarge = [&](const QString& text, const QString& what) {
        if (!elidedWithTip(text, w->toolTip()) && !geometryIgnored(w))
            fail(where + "\"" + text + "\"", what);
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        checkText(label->text(), where + "text");
        if (const std::optional<Ink> ink = labelInk(label); ink && ink->tooLarge)
            tooLarge(label->text(), QStringLiteral("wider or taller than the label"));
        // A label showing a picture passes an empty text, which makes checkFont return at once.
        checkFont(w, label->font(), label->pixmap().isNull() ? label->text() : QString(), where);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        checkText(button->text(), where + "text");
        if (!qobject_cast<QToolButton*>(w))
            if (const std::optional<Ink> ink = buttonInk(button); ink && ink->tooLarge)
                tooLarge(button->text(), QStringLiteral("wider than the button"));
        checkFont(w, button->font(), button->text(), where);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        checkText(group->title(), where + "title");
        checkFont(w, group->font(), group->title(), where);
        if (!group->title().isEmpty()) {
            QStyleOptionGroupBox opt;
            opt.initFrom(group);
            opt.text = group->title();
            opt.lineWidth = 1;
            opt.textAlignment = group->alignment();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect label = group->style()->subControlRect(
                QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
            const int need
                = group->fontMetrics().horizontalAdvance(withoutMnemonic(group->title()));
            // The title must start and end inside the frame and get at least the width of its
            // text, measured without the shortcut mark.
            if (label.left() < 0 || label.right() > group->rect().right() || label.width() < need)
                tooLarge(group->title(), QStringLiteral("title wider than the frame"));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A list that starts with "中文" is taken as the choice of language, where the names of the
        // Chinese versions are right in any language.
        const bool languages
            = combo->count() > 0 && combo->itemText(0).startsWith(QString::fromUtf8("中文"));
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(
            QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
            QString text = combo->itemText(i);
            // The longer name goes first: removing "中文" beforehand would leave "繁體" behind, which
            // would be reported as Chinese.
            if (languages)
                text.remove(QString::fromUtf8("繁體中文")).remove(QString::fromUtf8("中文"));
            checkText(text, where + "entry");
            int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (!combo->itemIcon(i).isNull())
                need += combo->iconSize().width() + 4;
            // An entry of 180 px in a field of 150 px is acceptable when the open list is at least
            // 180 px wide by its minimum width; otherwise it fails.
            const bool openWhole = combo->view()->minimumWidth() >= need;
            if (need > field.width() && openWhole) {
                fitted.append(where + "\"" + combo->itemText(i)
                    + "\" elided when chosen, whole in the open list and the tool tip");
                // The box has one tool tip, so it can be held only against the entry chosen now.
                if (i == combo->currentIndex() && combo->toolTip() != combo->itemText(i))
                    fail(where + "\"" + combo->itemText(i) + "\"",
                        QStringLiteral("elided without its whole text as tool tip"));
            } else if (need > field.width() && !geometryIgnored(w))
                fail(where + "\"" + combo->itemText(i) + "\"",
                    QStringLiteral("entry needs %1 px, the list shows %2 px")
                        .arg(need)
                        .arg(field.width()));
        }
        if (combo->count() > 0)
            checkFont(w, combo->font(), combo->currentText(), where);
    } else if (auto* dock = qobject_cast<QDockWidget*>(w)) {
        checkText(dock->windowTitle(), where + "title");
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = tree->topLevelItem(i);
            items.append(top);
            // Children of a collapsed entry are not on show and are left out.
            if (top->isExpanded())
                for (int c = 0; c < top->childCount(); ++c)
                    items.append(top->child(c));
        }
        for (QTreeWidgetItem* item : items) {
            const QString text = item->text(0);
            checkText(text, where + "entry");
            const QRect rect = tree->visualItemRect(item);
            // An entry without a rectangle in the view has its language checked but cannot be
            // measured.
            if (rect.isEmpty())
                continue;
            // The entry ends at its own edge or the viewport's, whichever comes first, less 6 px
            // of padding. From x 20 to 199 in a viewport of 150 px there are 124 px, and a 16 px
            // icon leaves 104.
            int room = qMin(rect.right(), tree->viewport()->width()) - rect.left() - 6;
            if (!item->icon(0).isNull())
                room -= tree->iconSize().width() + 4;
            // An item with no font set would return a default font rather than the tree's, so the
            // role is tested first.
            const QFont font = item->data(0, Qt::FontRole).isValid() ? item->font(0) : tree->font();
            const int need = QFontMetrics(font).horizontalAdvance(text);
            if (need > room && !treeTipShowsWhole(tree, item) && !geometryIgnored(w))
                fail(where + "\"" + text + "\"",
                    QStringLiteral("entry needs %1 px, has %2 px").arg(need).arg(room));
            else if (need > room)
                fitted.append(where + "\"" + text + "\" elided, whole in its tool tip");
            const qreal size = QFontInfo(font).pointSizeF();
            if (tooSmall(tree, font))
                fail(where + "\"" + text + "\"",
                    QStringLiteral("%1 pt, too small to read").arg(size));
            else if (size < QFontInfo(tree->font()).pointSizeF() - 0.01)
                fitted.append(where + "\"" + text + "\"" + QStringLiteral(" in %1 pt").arg(size));
        }
    }
}
