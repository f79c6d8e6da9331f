// The recognition result files, read back by the tools other programs use.
#include "OcrExport.h"
#include "OcrFixtures.h"
#include "TestUtil.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using OcrExport::Format;

namespace {

// Two pages that strain each format's escaping: the first holds characters special in RTF or XML,
// the second a tab, the control character U+0001 and characters beyond 16 bits. The tests expect
// the tab and U+0001 to be dropped, so "BRAVO\tTAB\x01" reads back as "BRAVOTAB".
const QList<QStringList> kPages {
    { QStringLiteral("ALPHA {1} \\ <b> & \"q\""), QStringLiteral("中 文 识 别 English 文 字") },
    { QStringLiteral("BRAVO\tTAB\x01"), QStringLiteral("𠀀 𠀁 and 😀") },
};

// unrtf writes characters beyond ASCII as numeric entities.
QString decodeEntities(QString html)
{
    static const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    QRegularExpressionMatch m;
    // The search starts anew after each replacement, because swapping an entity for its character
    // shortens the string and makes earlier offsets stale: "&#20013;" is eight characters and
    // becomes the single 中.
    while ((m = entity.match(html)).hasMatch()) {
        const char32_t c = m.captured(1).toUInt();
        html.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(&c, 1));
    }
    return html.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

} // namespace

class TestOcrExport : public QObject {
    Q_OBJECT
private:
    // Shared by the tests that write files and removed together with the test object; each test
    // uses its own file name in it.
    QTemporaryDir dir;

private slots:
    // Qt Test runs formatForPath once for each row. The extension counts in either case; a path
    // without a dot, or with its only dot as first character, is text; an unknown or empty
    // extension gives None, and so does a dot that stands in a folder name.
    void formatForPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Format>("format");
        QTest::newRow("doc") << "/home/u/r.doc" << Format::Doc;
        QTest::newRow("mixed-case doc") << "/home/u/r.DoC" << Format::Doc;
        QTest::newRow("txt") << "/home/u/r.txt" << Format::Txt;
        QTest::newRow("xls upper") << "/home/u/r.XLS" << Format::Xls;
        QTest::newRow("pdf") << "/home/u/r.pdf" << Format::Pdf;
        QTest::newRow("no dot") << "/home/u/result" << Format::Txt;
        QTest::newRow("leading dot only") << ".notes" << Format::Txt;
        QTest::newRow("dot in a folder") << "/home/u/a.b/result" << Format::None;
        QTest::newRow("ppt") << "/home/u/r.ppt" << Format::None;
        QTest::newRow("png") << "/home/u/r.png" << Format::None;
        // U+017F becomes a plain S in upper case, so a comparison that folds case by the Unicode
        // rules would take this name for .xls.
        QTest::newRow("long s is not s") << QString::fromUtf8("/home/u/r.xl\u017F") << Format::None;
        QTest::newRow("trailing dot") << "/home/u/r." << Format::None;
    }
    void formatForPath()
    {
        QFETCH(QString, path);
        QFETCH(Format, format);
        QCOMPARE(OcrExport::FormatForPath(path), format);
    }

    // The filter's extension is added only if the file name itself has none. Unlike in
    // FormatForPath, a dot in a folder does not count here: "/h/a.b/r" becomes "/h/a.b/r.xls". The
    // leading dot of a hidden name does not count either.
    void filterExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("result");
        QTest::newRow("typed without")
            << "/h/r" << QString::fromUtf8("Word文件 (*.doc)") << "/h/r.doc";
        QTest::newRow("typed with")
            << "/h/r.txt" << QString::fromUtf8("Word文件 (*.doc)") << "/h/r.txt";
        QTest::newRow("dot in folder")
            << "/h/a.b/r" << QString::fromUtf8("Excel文件 (*.xls)") << "/h/a.b/r.xls";
        QTest::newRow("hidden name")
            << "/h/.r" << QString::fromUtf8("文本文件 (*.txt)") << "/h/.r.txt";
        QTest::newRow("other extension kept")
            << "/h/r.ppt" << QString::fromUtf8("文本文件 (*.txt)") << "/h/r.ppt";
        QTest::newRow("no filter") << "/h/r" << QString() << "/h/r";
    }
    void filterExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QFETCH(QString, result);
        QCOMPARE(OcrExport::WithFilterExtension(path, filter), result);
    }

    // A run of blanks goes only if Chinese characters stand on both sides of it, however long it
    // is. Blanks next to English words or at the ends of the line stay.
    void chineseBlanks_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("joined");
        QTest::newRow("between Chinese") << "中 文  识 别"
                                         << "中文识别";
        QTest::newRow("Chinese and English") << "中 文 English 文 字"
                                             << "中文 English 文字";
        QTest::newRow("English") << "ALPHA  BRAVO"
                                 << "ALPHA  BRAVO";
        // Full-width punctuation counts as Chinese, so the blanks on both sides of the comma go as
        // well.
        QTest::newRow("punctuation") << "你 好 ， 世 界 。"
                                     << "你好，世界。";
        // Each of these characters takes two QChar units, so the neighbours of a blank must be
        // judged as whole code points and not as single units.
        QTest::newRow("beyond 16 bits") << "𠀀 𠀁"
                                        << "𠀀𠀁";
        QTest::newRow("edges") << " 中 "
                               << " 中 ";
    }
    void chineseBlanks()
    {
        QFETCH(QString, line);
        QFETCH(QString, joined);
        QCOMPARE(OcrExport::JoinChineseBlanks(line), joined);
    }

    // Each line ends with a line feed, and a form feed stands before the second page only. The
    // blanks between Chinese characters are already gone here, so the joining is part of the
    // export.
    void text()
    {
        QCOMPARE(OcrExport::ToText(kPages),
            QStringLiteral(
                "ALPHA {1} \\ <b> & \"q\"\n中文识别 English 文字\n\fBRAVOTAB\n𠀀𠀁 and 😀\n")
                .toUtf8());
        // Without pages there is no output at all, not even a lone line feed or form feed.
        QCOMPARE(OcrExport::ToText({}), QByteArray());
    }

    void rtfReadsBack()
    {
        const QByteArray rtf = OcrExport::ToRtf(kPages);
        for (const char c : rtf)
            QVERIFY(uchar(c) < 0x80); // everything else goes as \uN?
        QVERIFY(rtf.contains("\\u-10176?\\u-9216?")); // U+20000 as its two halves
        const QString path = dir.filePath(QStringLiteral("r.doc"));
        QVERIFY(WriteFile(path, rtf));
        const QString html = decodeEntities(
            ToolOutput(QStringLiteral("unrtf"), { QStringLiteral("--html"), path }));
        // The literal <b> can be compared because decodeEntities has turned the entities back into
        // characters; the <br> is unrtf's own markup for the line end.
        QVERIFY2(html.contains(QStringLiteral("ALPHA {1} \\ <b> & \"q\"<br>")), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("中文识别 English 文字<br>")));
        QVERIFY(html.contains(QStringLiteral("BRAVOTAB<br>")));
        // unrtf does not join the halves of characters beyond 16 bits (word processors do).
        QVERIFY(html.contains(QStringLiteral(" and ")));
        // One page break, between the pages.
        QCOMPARE(html.count(QStringLiteral("<hr>")), 1);
        // indexOf gives -1 for a string that is not there, which would also pass as "less than",
        // so the order checks rely on the checks above having found all three strings.
        QVERIFY(html.indexOf(QStringLiteral("文字")) < html.indexOf(QStringLiteral("<hr>")));
        QVERIFY(html.indexOf(QStringLiteral("<hr>")) < html.indexOf(QStringLiteral("BRAVO")));
    }

    void spreadsheetReadsBack()
    {
        const QString path = dir.filePath(QStringLiteral("r.xls"));
        QVERIFY(WriteFile(path, OcrExport::ToSpreadsheetXml(kPages)));
        // The output is trimmed because xmllint ends it with a line feed that would spoil the
        // exact comparisons.
        auto xpath = [&](const QString& expression) {
            return ToolOutput(
                QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, path })
                .trimmed();
        };
        // In XPath 1.0 a plain element name matches only elements in no namespace; local-name()
        // matches them whatever their namespace.
        const QString ns = QStringLiteral("*[local-name()='%1']");
        const QString rows
            = QStringLiteral("/%1/%2/%3/%4")
                  .arg(ns.arg(QStringLiteral("Workbook")), ns.arg(QStringLiteral("Worksheet")),
                      ns.arg(QStringLiteral("Table")), ns.arg(QStringLiteral("Row")));
        // Two lines, one empty row between the pages and two more lines make five rows; row 3 is
        // the separator and has no cells.
        QCOMPARE(xpath(QStringLiteral("count(%1)").arg(rows)), QStringLiteral("5"));
        QCOMPARE(xpath(QStringLiteral("string(%1[1])").arg(rows)),
            QStringLiteral("ALPHA {1} \\ <b> & \"q\""));
        QCOMPARE(xpath(QStringLiteral("string(%1[2])").arg(rows)),
            QStringLiteral("中文识别 English 文字"));
        QCOMPARE(xpath(QStringLiteral("count(%1[3]/*)").arg(rows)), QStringLiteral("0"));
        QCOMPARE(xpath(QStringLiteral("string(%1[4])").arg(rows)), QStringLiteral("BRAVOTAB"));
        QCOMPARE(xpath(QStringLiteral("string(%1[5])").arg(rows)), QStringLiteral("𠀀𠀁 and 😀"));
    }

    // Export has to give the very bytes of the matching To function, and nothing for None, so the
    // checks on those functions hold for it too.
    void exportByFormat()
    {
        QCOMPARE(OcrExport::Export(Format::Txt, kPages), OcrExport::ToText(kPages));
        QCOMPARE(OcrExport::Export(Format::Doc, kPages), OcrExport::ToRtf(kPages));
        QCOMPARE(OcrExport::Export(Format::Xls, kPages), OcrExport::ToSpreadsheetXml(kPages));
        QVERIFY(OcrExport::Export(Format::None, kPages).isEmpty());
    }
};

// The exports need no window system, so this main creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestOcrExport)
#include "tst_ocrexport.moc"
