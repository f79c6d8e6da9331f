#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// Checks what a window shows in one interface language: no text in Chinese outside the Chinese
// packages (names the programs write to disk excepted), and every label, button, check box and
// title whole: not wider than its widget, not running into a neighbour, not cut by its parent.
// An elided text passes only where it carries the whole text as its tool tip.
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

    // A widget (and what it holds) whose place is too small for its contents in every language,
    // Chinese too: its texts are checked for the language only.
    void ignoreGeometryOf(QWidget* widget);

    QStringList problems;
    int checkedTexts = 0;

    // True for a character of Chinese script (Han ideographs, CJK and full-width punctuation).
    static bool isChinese(QChar c);

private:
    bool showsChinese(const QString& text) const;
    bool geometryIgnored(const QWidget* w) const;
    void checkWidget(QWidget* w, const QString& name);
    void fail(const QString& where, const QString& what);

    QString code;
    bool chineseAllowed = false;
    bool japanese = false;
    // Japanese writes with Han characters too: there a text fails when it is a Chinese text of the
    // programs that the Japanese texts replace, or holds a character only the Chinese texts use.
    QSet<QString> untranslatedChinese;
    QSet<QChar> chineseOnlyChars;
    QSet<const QWidget*> ignored;
};
