/*
 * Records where each shown text came from and, after a language switch, uses those records to
 * change widgets and actions that already exist. translate files each text under its origins, and
 * handedOut copies that table. RetextLiterals looks the current texts up in the copy and asks Qt
 * to translate their origins again, so the new language has to be installed before it runs. Those
 * lookups are recorded in turn, which lets the next switch find the new texts.
 */
#include "LiteralTranslator.h"

#include "LanguageCodes.h"
#include "ProgramFolder.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QSet>
#include <QTabBar>
#include <QWidget>

#include <optional>

QString LiteralTranslationFolder() { return ProgramFolder() + QStringLiteral("/translations"); }

bool LiteralTranslator::loadLanguage(const QString& code)
{
    const QString name = LiteralTranslationName(code);
    // An empty name ends the test before load, so hasFile is false for Chinese and unknown codes
    // as well as for a failed load. Code "3" gives "zelvo_de"; "03" gives no name, since only the
    // plain form counts.
    hasFile = !name.isEmpty() && load(name, LiteralTranslationFolder());
    return hasFile;
}

QString LiteralTranslator::translate(
    const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    const QString own = QTranslator::translate(context, sourceText, disambiguation, n);
    // Without a file the literals are shown as written, so they are what was handed out; with
    // one, texts it has no entry for are Qt's own and not ours to re-text.
    QString shownText = own;
    if (shownText.isEmpty() && !hasFile)
        shownText = QString::fromUtf8(sourceText);
    if (shownText.isEmpty())
        return own;
    const Origin origin { context, sourceText, disambiguation };
    QMutexLocker lock(&mutex);
    QList<Origin>& origins = shown[shownText];
    if (!origins.contains(origin))
        origins.append(origin);
    // Returns the bare lookup result, not shownText: an empty answer makes Qt go on to its other
    // translators and finally to the source text.
    return own;
}

LiteralTranslator::Origins LiteralTranslator::handedOut() const
{
    // The copy shares its data until translate next writes to shown and detaches it, so the
    // caller's snapshot stays unchanged while retexting adds entries.
    QMutexLocker lock(&mutex);
    return shown;
}

namespace {

// The class names of an object and of its parents, nearest first: the contexts its texts were
// most likely translated in.
QList<QByteArray> contextsOf(const QObject* object)
{
    // For a label in a dialog this starts with QLabel, QFrame, QWidget and QObject, then goes on
    // to the dialog's class and its bases.
    QList<QByteArray> names;
    for (const QObject* o = object; o; o = o->parent()) {
        for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
            names.append(m->className());
        // Designer forms translate in the name of the form.
        if (!o->parent() && !o->objectName().isEmpty())
            names.append(o->objectName().toUtf8());
    }
    return names;
}

class Retexter {
public:
    Retexter(const LiteralTranslator::Origins& previous, bool fromSources)
        : previous(previous)
        , fromSources(fromSources)
    {
    }

    // The text in the current language of a text handed out before, if it was one.
    std::optional<QString> operator()(const QString& text, const QObject* owner) const
    {
        if (text.isEmpty())
            return std::nullopt;
        const auto found = previous.constFind(text);
        if (found == previous.constEnd())
            return fromSources ? fromSource(text, owner) : std::nullopt;
        const QList<LiteralTranslator::Origin>& origins = *found;
        // A single origin needs no owner. With origins in contexts A and B, an owner inside B gets
        // B's literal; if neither matches, the first one recorded is used.
        if (origins.size() == 1)
            return translated(origins.first());
        // The same text from several literals: the one of the nearest class decides.
        for (const QByteArray& context : contextsOf(owner))
            for (const LiteralTranslator::Origin& origin : origins)
                if (origin.context == context)
                    return translated(origin);
        return translated(origins.first());
    }

private:
    static QString translated(const LiteralTranslator::Origin& origin)
    {
        // An empty disambiguation goes back to null, undoing the conversion made when it was
        // recorded. A literal without a translation comes back as its source text.
        return QCoreApplication::translate(origin.context.constData(), origin.source.constData(),
            origin.disambiguation.isEmpty() ? nullptr : origin.disambiguation.constData());
    }

    static std::optional<QString> fromSource(const QString& text, const QObject* owner)
    {
        // The shown text is tried as a literal in each context. Qt returns the source unchanged
        // when no translator knows it, so only a differing result counts as found.
        const QByteArray source = text.toUtf8();
        for (const QByteArray& context : contextsOf(owner)) {
            // Qt's classes translate their own texts themselves.
            if (context.size() > 1 && context[0] == 'Q' && QChar::isUpper(uchar(context[1])))
                continue;
            const QString t = QCoreApplication::translate(context.constData(), source.constData());
            if (t != text)
                return t;
        }
        return std::nullopt;
    }

    const LiteralTranslator::Origins& previous;
    const bool fromSources;
};

// The setter runs only when a new text was found, so other texts are left untouched.
template <typename Get, typename Set>
void retextOne(const Retexter& retext, const QObject* owner, Get get, Set set)
{
    if (const std::optional<QString> text = retext(get(), owner))
        set(*text);
}

void retextWidget(const Retexter& r, QWidget* w)
{
    retextOne(
        r, w, [w] { return w->windowTitle(); }, [w](const QString& t) { w->setWindowTitle(t); });
    retextOne(
        r, w, [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); });
    retextOne(
        r, w, [w] { return w->statusTip(); }, [w](const QString& t) { w->setStatusTip(t); });
    retextOne(
        r, w, [w] { return w->whatsThis(); }, [w](const QString& t) { w->setWhatsThis(t); });
    if (auto* label = qobject_cast<QLabel*>(w))
        retextOne(
            r, w, [label] { return label->text(); },
            [label](const QString& t) { label->setText(t); });
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        retextOne(
            r, w, [button] { return button->text(); },
            [button](const QString& t) { button->setText(t); });
    if (auto* group = qobject_cast<QGroupBox*>(w))
        retextOne(
            r, w, [group] { return group->title(); },
            [group](const QString& t) { group->setTitle(t); });
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        retextOne(
            r, w, [edit] { return edit->placeholderText(); },
            [edit](const QString& t) { edit->setPlaceholderText(t); });
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            retextOne(
                r, w, [combo, i] { return combo->itemText(i); },
                [combo, i](const QString& t) { combo->setItemText(i, t); });
    }
    // The tabs of a QTabWidget are covered too, because its inner tab bar is itself among the
    // widgets visited.
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            retextOne(
                r, w, [tabs, i] { return tabs->tabText(i); },
                [tabs, i](const QString& t) { tabs->setTabText(i, t); });
            retextOne(
                r, w, [tabs, i] { return tabs->tabToolTip(i); },
                [tabs, i](const QString& t) { tabs->setTabToolTip(i, t); });
        }
    }
}

// The action is the owner here, so the contexts come from its parents, not from a widget that
// merely shows it.
void retextAction(const Retexter& r, QAction* a)
{
    retextOne(
        r, a, [a] { return a->text(); }, [a](const QString& t) { a->setText(t); });
    // A tool tip nobody set follows the text by itself; one set to the old text is found here.
    retextOne(
        r, a, [a] { return a->toolTip(); }, [a](const QString& t) { a->setToolTip(t); });
    retextOne(
        r, a, [a] { return a->statusTip(); }, [a](const QString& t) { a->setStatusTip(t); });
    retextOne(
        r, a, [a] { return a->whatsThis(); }, [a](const QString& t) { a->setWhatsThis(t); });
}

} // namespace

void RetextLiterals(const LiteralTranslator::Origins& previous, bool fromSources)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (previous.isEmpty() && !fromSources)
        return;
    const Retexter retext(previous, fromSources);
    // An action can sit in a menu and a toolbar at once. The set has it changed once; a second
    // pass could find the new text in previous too and translate it again.
    QSet<QAction*> actions;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        retextWidget(retext, w);
        for (QAction* a : w->actions())
            actions.insert(a);
        // Adds actions the widget owns without having them in its own list. Deeper ones are met
        // when their parent widget is visited.
        for (QAction* a : w->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
            actions.insert(a);
    }
    for (QAction* a : std::as_const(actions))
        retextAction(retext, a);
}
