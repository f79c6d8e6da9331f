#pragma once

#include <QFont>
#include <QSet>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// Checks what a window shows in one interface language: no text in Chinese outside the Chinese
// packages (names the programs write to disk excepted), and every label, button, check box and
// title whole: not wider than its widget, not running into a neighbour, not cut by its parent.
// The rows a layout stacks keep apart: none is given less height than it needs.
// No text is drawn in a font too small to read. An elided text passes only where the test allows
// it for that widget and the widget carries the whole text as its tool tip.
class TextAudit {
public:
    // code: the interface language; the Japanese check reads the shipped language texts and
    // literal translations from programFolder.
    TextAudit(const QString& code, const QString& programFolder);

    // The window and every visible widget and action in it.
    void checkWindow(QWidget* window, const QString& name);
    // A menu's entries (the Chinese check; a menu sizes itself to its entries).
    void checkMenu(QMenu* menu, const QString& name);
    // A text shown elsewhere: a message, a file dialog's caption or file types.
    void checkText(const QString& text, const QString& where);
    // The window title of a message box of this size, drawn by the window manager.
    void checkTitle(const QString& title, int windowWidth, const QString& where);
    // A title that carries a hint beyond the window's name (a remark in brackets, such as how to
    // get another file type) must show whole in a window of this width: an elided hint is lost.
    void checkTitleHint(const QString& title, int windowWidth, const QString& where);

    // A widget (and what it holds) whose place is too small for its contents in every language,
    // Chinese too: its texts are checked for the language only.
    void ignoreGeometryOf(QWidget* widget);
    // A widget whose place holds its text in no wording of some language: elided with the whole
    // text as its tool tip, it passes (and is listed in `fitted`).
    void allowElided(QWidget* widget);

    // The smallest font a text may be shown in.
    static constexpr double kReadablePointSize = 7.0;

    QStringList problems;
    // Texts shown in a smaller font than their surroundings, on more lines than given, or elided:
    // what the languages cost the layout, one line each.
    QStringList fitted;
    int checkedTexts = 0;

    // True for a character of Chinese script (Han ideographs, CJK and full-width punctuation).
    static bool isChinese(QChar c);

private:
    bool showsChinese(const QString& text) const;
    bool geometryIgnored(const QWidget* w) const;
    void checkWidget(QWidget* w, const QString& name);
    void checkLayoutRows(QWidget* window, const QString& name);
    void fail(const QString& where, const QString& what);
    bool elidedAllowed(QWidget* w, const QString& text);
    void checkFont(QWidget* w, const QFont& font, const QString& text, const QString& where);
    // A list the program paints itself draws every name in view inside what shows of it.
    void checkPaintedNamesShown(QWidget* w, const QString& name);
    // No text is drawn cut at both ends (centred in a place narrower than itself).
    void checkNotCutAtBothEnds(QWidget* w, const QString& name);

    QString code;
    bool chineseAllowed = false;
    bool japanese = false;
    // Japanese writes with Han characters too: there a text fails when it is a Chinese text of the
    // programs that the Japanese texts replace, or holds a character only the Chinese texts use.
    QSet<QString> untranslatedChinese;
    QSet<QChar> chineseOnlyChars;
    QSet<const QWidget*> ignored;
    QSet<const QWidget*> mayElide;
};
