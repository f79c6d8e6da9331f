#pragma once

// Pages as a document camera takes them, drawn here with the text each holds in reading order:
// two columns under a heading, a ruled table, a clean page of Chinese and English lines, the
// same page photographed (turned, lit unevenly, noisy, JPEG), and a page with nothing to read.
// The benchmark draws them at A4 size; tests draw fewer lines.

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace OcrPages {

struct Page {
    QImage image;
    QString reference; // the text in reading order, a line a line
};

constexpr int kDpi = 300;
constexpr int kA4Width = 2480;
constexpr int kA4Height = 3508;

inline QFont PageFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

inline QImage BlankPage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    const int dotsPerMeter = qRound(kDpi / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    return page;
}

// Words wrapped into lines no wider than width.
inline QStringList WrapWords(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

inline QString ColumnProse()
{
    return QStringLiteral(
        "A document camera stands on the desk and looks down at the page. The teacher lays a "
        "worksheet under the lens, presses the button and the picture is in the folder a moment "
        "later. Pupils see the page on the wall while the teacher writes on it. At the end of the "
        "lesson the pictures become text that can be searched, copied into a letter or kept in "
        "the school archive for the next year. Newspapers, forms and old letters are printed in "
        "two or three columns, and each column is read from its top to its bottom before the "
        "next one begins. Reading across the gap between the columns mixes two stories into one "
        "line of nonsense, which helps nobody who has to find a sentence again. The light in a "
        "classroom is rarely even: a window on one side, a lamp on the other, and the shadow of "
        "the camera arm across the paper. A page is also seldom laid perfectly straight, so the "
        "lines run a few degrees uphill. Good recognition copes with all of this without asking "
        "the user to scan the page again or to turn it by hand. Numbers such as 2024, 17.5 and "
        "3,600 must come out exactly as printed, and so must names like Hannah Mills, Oakfield "
        "Road and Harbour Street. When the page has been read, the result opens in the word "
        "processor and the user can correct the few characters that went wrong before the file "
        "is sent to the parents, the office or the printer downstairs.");
}

// A heading over the whole width, then two columns of prose, each read to its end before the
// next.
inline Page TwoColumns(int linesPerColumn = 24)
{
    const int margin = 200, gap = 120, pitch = 88;
    const QFont heading = PageFont(72, true);
    const QFont body = PageFont(46);
    const int columnWidth = (kA4Width - 2 * margin - gap) / 2;
    const QStringList all = WrapWords(ColumnProse(), body, columnWidth);
    const QStringList left = all.mid(0, linesPerColumn);
    const QStringList right = all.mid(linesPerColumn, linesPerColumn);
    const int height = qMin(kA4Height, 560 + linesPerColumn * pitch + margin);
    Page page { BlankPage(kA4Width, height), QString() };
    QPainter painter(&page.image);
    painter.setPen(Qt::black);
    const QString title = QStringLiteral("Reading a Page in Two Columns");
    painter.setFont(heading);
    painter.drawText(margin, margin + QFontMetrics(heading).ascent(), title);
    painter.setFont(body);
    const int top = margin + 240 + QFontMetrics(body).ascent();
    for (int i = 0; i < left.size(); ++i)
        painter.drawText(margin, top + i * pitch, left.at(i));
    for (int i = 0; i < right.size(); ++i)
        painter.drawText(margin + columnWidth + gap, top + i * pitch, right.at(i));
    page.reference = QStringList { title, left.join(QLatin1Char('\n')), right.join('\n') }.join(
        QLatin1Char('\n'));
    return page;
}

// A ruled table with a heading row: read row by row, each row's cells from left to right.
inline Page Table(int rows = 14)
{
    const QStringList names { QStringLiteral("Pencils"), QStringLiteral("Exercise books"),
        QStringLiteral("Rulers"), QStringLiteral("Glue sticks"), QStringLiteral("Scissors"),
        QStringLiteral("Folders"), QStringLiteral("Erasers"), QStringLiteral("Paint boxes"),
        QStringLiteral("Chalk"), QStringLiteral("Markers"), QStringLiteral("Staplers"),
        QStringLiteral("Index cards"), QStringLiteral("Tape rolls"), QStringLiteral("Compasses"),
        QStringLiteral("Calculators"), QStringLiteral("Maps") };
    const QStringList rooms { QStringLiteral("Room 12"), QStringLiteral("Library"),
        QStringLiteral("Room 7"), QStringLiteral("Art room"), QStringLiteral("Office") };
    QList<QStringList> cells;
    cells.append({ QStringLiteral("No."), QStringLiteral("Item"), QStringLiteral("Count"),
        QStringLiteral("Price"), QStringLiteral("Place") });
    for (int r = 0; r < rows; ++r)
        cells.append({ QString::number(r + 1), names.at(r % names.size()),
            QString::number(12 + (r * 37) % 180),
            QStringLiteral("%1.%2")
                .arg(1 + (r * 13) % 40)
                .arg((r * 29) % 100, 2, 10, QLatin1Char('0')),
            rooms.at(r % rooms.size()) });
    const int margin = 200, rowHeight = 110;
    const std::vector<int> widths { 200, 640, 360, 360, 520 };
    const QFont font = PageFont(46);
    const QFontMetrics metrics(font);
    const int height = qMin(kA4Height, 2 * margin + int(cells.size()) * rowHeight);
    Page page { BlankPage(kA4Width, height), QString() };
    QPainter painter(&page.image);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 4));
    int tableWidth = 0;
    for (int w : widths)
        tableWidth += w;
    QStringList lines;
    for (int r = 0; r <= cells.size(); ++r)
        painter.drawLine(
            margin, margin + r * rowHeight, margin + tableWidth, margin + r * rowHeight);
    for (int c = 0, x = margin; c <= int(widths.size());
         x += c < int(widths.size()) ? widths[c] : 0, ++c)
        painter.drawLine(x, margin, x, margin + int(cells.size()) * rowHeight);
    for (int r = 0; r < cells.size(); ++r) {
        int x = margin;
        for (int c = 0; c < cells[r].size(); ++c) {
            painter.drawText(x + 30,
                margin + r * rowHeight + (rowHeight - metrics.height()) / 2 + metrics.ascent(),
                cells[r][c]);
            x += widths[size_t(c)];
        }
        lines.append(cells[r].join(QLatin1Char(' ')));
    }
    page.reference = lines.join(QLatin1Char('\n'));
    return page;
}

// Chinese text wrapped into lines no wider than width: any character may start a line, except
// that punctuation stays at the end of the line before it.
inline QStringList WrapCharacters(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const QString closing = QStringLiteral("，。、；：！？）》”");
    QStringList lines;
    QString line;
    for (const QChar c : text) {
        if (!line.isEmpty() && !closing.contains(c)
            && metrics.horizontalAdvance(line + c) > width) {
            lines.append(line);
            line.clear();
        }
        line += c;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

struct ChineseText {
    QString heading;
    QString byline;
    QString body;
};

inline QList<ChineseText> ChineseTexts()
{
    return {
        { QStringLiteral("社区图书室年度工作总结"), QStringLiteral("阅读推广小组　2024年12月20日"),
            QStringLiteral(
                "今年社区图书室共接待读者三万六千余人次，比去年增加了百分之十二。新购图书两千四百"
                "册，其中儿童读物约占三分之一。每周六上午的亲子阅读活动坚持了五十次，参加的家庭超"
                "过八百户。志愿者们利用假期整理了旧书，修补了破损的封面，并为每本书贴上了新的标签"
                "。为了方便老年读者，我们在阅览室增加了放大镜和老花镜，还把常用的报刊放在了靠近门"
                "口的书架上。明年的计划包括：延长周末的开放时间，开设少儿编程和书法兴趣班，与附近"
                "的小学合作举办读书节。我们也希望更多的居民加入志愿者队伍，一起把图书室办得更好。"
                "如果您有好的建议，请写在留言本上，或者发送电子邮件给我们。感谢所有读者和志愿者一"
                "年来的支持与陪伴。在经费方面，街道办事处全年拨款八万五千元，居民和附近企业捐赠图"
                "书一千一百多册。其中一部分旧书经过挑选，送到了山区的两所小学。图书室的电脑在夏天"
                "全部更换，读者现在可以在网上查询借阅记录，也可以预约新到的图书。借书最多的是小说"
                "、历史和烹饪类图书，年轻父母最常借的是绘本和科普读物。冬季的读书会每月举办一次，"
                "大家轮流介绍自己喜欢的书，气氛十分热烈。") },
        { QStringLiteral("关于小区停水检修的通知"), QStringLiteral("物业服务中心　3月8日"),
            QStringLiteral(
                "各位业主：因供水管道老化，自来水公司将于本周四上午九点至下午五点对小区主管道进行"
                "检修，届时一号楼至六号楼将暂停供水。请大家提前储存生活用水，关好家中的水龙头，以"
                "免恢复供水时造成浪费或漏水。检修期间，物业会在东门和西门各放置一辆送水车，有需要"
                "的住户可以自带水桶取水。行动不便的老人和残疾人家庭，请拨打服务电话，我们会安排工"
                "作人员送水上门。恢复供水后，水管中可能出现少量黄水，请先放水两三分钟再使用。由此"
                "给您带来的不便，敬请谅解。如有疑问，欢迎到物业办公室咨询，办公时间为每天早上八点"
                "到晚上六点。另外，下周一起小区将对地下车库进行清洗，请车主在周日晚上十点以前把车"
                "辆移到地面停车位。清洗工作预计需要两天，期间车库入口暂时关闭。垃圾分类的新规定已"
                "经张贴在各楼门口的公告栏里，厨余垃圾每天早晚各收运一次，请不要把塑料袋混入其中。"
                "感谢各位业主一直以来对物业工作的理解和支持。") },
    };
}

// A Chinese page as an office prints it: a large bold heading, a byline, then two columns of
// prose, each read to its end before the next. serif: set in Song rather than Hei.
inline Page ChineseReport(
    int text = 0, bool serif = false, int width = kA4Width, int headingSize = 80)
{
    const QList<ChineseText> texts = ChineseTexts();
    const ChineseText chosen = texts.at(text % texts.size());
    const QString family
        = serif ? QStringLiteral("Noto Serif CJK SC") : QStringLiteral("Noto Sans CJK SC");
    QFont heading(family);
    heading.setPixelSize(headingSize);
    heading.setBold(true);
    QFont body(family);
    body.setPixelSize(48);
    const int margin = width / 12, gap = width / 20, pitch = 84;
    const int columnWidth = (width - 2 * margin - gap) / 2;
    const QStringList all = WrapCharacters(chosen.body, body, columnWidth);
    const int half = int(all.size() + 1) / 2;
    const QStringList left = all.mid(0, half);
    const QStringList right = all.mid(half);
    const int top = margin + 300;
    const int height = qMin(kA4Height, top + int(qMax(left.size(), right.size())) * pitch + margin);
    Page page { BlankPage(width, height), QString() };
    QPainter painter(&page.image);
    painter.setPen(Qt::black);
    painter.setFont(heading);
    const QFontMetrics headingMetrics(heading);
    painter.drawText((width - headingMetrics.horizontalAdvance(chosen.heading)) / 2,
        margin + headingMetrics.ascent(), chosen.heading);
    painter.setFont(body);
    const QFontMetrics bodyMetrics(body);
    painter.drawText((width - bodyMetrics.horizontalAdvance(chosen.byline)) / 2,
        margin + 170 + bodyMetrics.ascent(), chosen.byline);
    for (int i = 0; i < left.size(); ++i)
        painter.drawText(margin, top + bodyMetrics.ascent() + i * pitch, left.at(i));
    for (int i = 0; i < right.size(); ++i)
        painter.drawText(
            margin + columnWidth + gap, top + bodyMetrics.ascent() + i * pitch, right.at(i));
    QStringList reference { chosen.heading, chosen.byline };
    reference += left;
    reference += right;
    page.reference = reference.join(QLatin1Char('\n'));
    return page;
}

// A short Chinese notice: a bold heading in Song that the engine takes for Latin letters when it
// reads English first, over lines in small print with characters it scores low though it reads
// them right ("千", "谢").
inline Page ChineseNotice()
{
    const QString title = QStringLiteral("关于举办读书节的通知");
    const QStringList lines { QStringLiteral(
                                  "今年社区图书室共接待读者三万六千余人次，比去年增加了百分之十"),
        QStringLiteral("计需要两天，期间车库入口暂时关闭。垃圾分类的新规定已经张贴在"),
        QStringLiteral("留言本上，或者发送电子邮件给我们。感谢所有读者和志愿者一年来的") };
    QFont heading(QStringLiteral("Noto Serif CJK SC"));
    heading.setPixelSize(72);
    heading.setBold(true);
    const QFont body = PageFont(36);
    const QFontMetrics headingMetrics(heading), bodyMetrics(body);
    const int width = bodyMetrics.horizontalAdvance(lines.last()) + 200;
    Page page { BlankPage(width, 204 + 72 * int(lines.size())), QString() };
    QPainter painter(&page.image);
    painter.setPen(Qt::black);
    painter.setFont(heading);
    painter.drawText(
        (width - headingMetrics.horizontalAdvance(title)) / 2, 60 + headingMetrics.ascent(), title);
    painter.setFont(body);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(100, 204 + i * 72 + bodyMetrics.ascent(), lines.at(i));
    page.reference = QStringList { title, lines.join(QLatin1Char('\n')) }.join(QLatin1Char('\n'));
    return page;
}

// The page's pixels turned by quarters clockwise, as a camera without an orientation tag stores
// a page that lies sideways or upside down.
inline QImage QuarterTurned(const QImage& page, int quarters)
{
    QImage turned = page.transformed(QTransform().rotate(90.0 * quarters));
    turned.setDotsPerMeterX(page.dotsPerMeterX());
    turned.setDotsPerMeterY(page.dotsPerMeterY());
    return turned;
}

inline QStringList MixedLines()
{
    return { QStringLiteral("文档摄像头拍摄的试卷可以识别为文字。"),
        QStringLiteral("Document camera pages become editable text."),
        QStringLiteral("老师把学生的作业放在镜头下面，一次拍一页。"),
        QStringLiteral("The teacher lays each page under the lens."),
        QStringLiteral("识别结果可以保存为文本、表格或文档文件。"),
        QStringLiteral("Results are saved as text, sheets or documents."),
        QStringLiteral("中文和英文可以出现在同一行 English words"),
        QStringLiteral("Chinese and English share a line 中文字符"),
        QStringLiteral("请选择要识别的图片文件，然后开始识别。"),
        QStringLiteral("Select the pictures, then start the recognition."),
        QStringLiteral("图片越清楚，识别的结果就越准确。"),
        QStringLiteral("A sharp picture gives a better result."),
        QStringLiteral("每一张图片都会成为结果中的一页。"),
        QStringLiteral("Every picture becomes one page of the result."),
        QStringLiteral("办公室的用户也可以识别合同和发票。"),
        QStringLiteral("Office users read contracts and invoices too."),
        QStringLiteral("识别过程中窗口仍然可以正常显示。"),
        QStringLiteral("The window keeps painting while it works."),
        QStringLiteral("第二十行：数字 2024 年 12 月 17 日"),
        QStringLiteral("Line twenty: numbers 12345 and 67890.") };
}

// Lines of Chinese and English at 12 points, black on white.
inline Page MixedClean(int lines = 20, int width = kA4Width)
{
    const QStringList text = MixedLines().mid(0, lines);
    const QFont font = PageFont(50);
    const int height = qMin(kA4Height, 300 + int(text.size()) * 140 + 300);
    Page page { BlankPage(width, height), text.join(QLatin1Char('\n')) };
    QPainter painter(&page.image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < text.size(); ++i)
        painter.drawText(200, 300 + i * 140 + QFontMetrics(font).ascent(), text.at(i));
    return page;
}

// The page laid on a scanner at a slant: turned by degrees on white, light even.
inline QImage Turned(const QImage& page, double degrees)
{
    QImage turned(page.size(), QImage::Format_RGB32);
    turned.fill(Qt::white);
    turned.setDotsPerMeterX(page.dotsPerMeterX());
    turned.setDotsPerMeterY(page.dotsPerMeterY());
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(page.width() / 2.0, page.height() / 2.0);
    painter.rotate(degrees);
    painter.translate(-page.width() / 2.0, -page.height() / 2.0);
    painter.drawImage(0, 0, page);
    return turned;
}

// The page as a camera over a desk sees it: turned by degrees on a grey desk, lit from one
// corner (the far corner gets a little under half the light), softened by the lens, with sensor
// noise, stored as JPEG at quality 85 without a resolution.
inline QByteArray Photograph(const QImage& page, double degrees, quint32 seed)
{
    const int border = 160;
    QImage photo(page.width() + 2 * border, page.height() + 2 * border, QImage::Format_RGB32);
    photo.fill(QColor(118, 112, 104));
    {
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(photo.width() / 2.0, photo.height() / 2.0);
        painter.rotate(degrees);
        painter.translate(-page.width() / 2.0, -page.height() / 2.0);
        painter.drawImage(0, 0, page);
    }
    photo = photo.scaled(photo.size() * 0.85, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QRandomGenerator random(seed);
    const double w = photo.width(), h = photo.height();
    for (int y = 0; y < photo.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // A window at the top left, the far corner in dim light, and the soft shadow of the
            // camera arm across the page.
            const double along = (x / w + y / h) / 2;
            const double arm = (x / w - 0.55) - (y / h - 0.35) * 0.4;
            const double shadow = 1 - 0.45 * std::exp(-arm * arm * 60);
            const double light = (0.95 - 0.6 * along) * shadow;
            // Sensor noise: a sum of uniforms, close to a normal spread of about 7 levels.
            const double noise = (random.generateDouble() + random.generateDouble()
                                     + random.generateDouble() - 1.5)
                * 24;
            auto channel = [&](int value, double tint) {
                return qBound(0, int(value * light * tint + noise), 255);
            };
            const QRgb p = row[x];
            row[x] = qRgb(channel(qRed(p), 1.0), channel(qGreen(p), 0.97), channel(qBlue(p), 0.9));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.setDotsPerMeterX(0);
    photo.setDotsPerMeterY(0);
    photo.save(&buffer, "JPEG", 85);
    // Density unit "none": a camera picture that says nothing of its resolution.
    const int jfif = bytes.indexOf(QByteArray("JFIF\0", 5));
    if (jfif > 0) {
        const char noUnit[5] = { 0, 0, 1, 0, 1 };
        bytes.replace(jfif + 7, 5, noUnit, 5);
    }
    return bytes;
}

// Nothing to read: a photographed texture of blotches, specks and scratches.
inline QImage Junk(int width, int height, quint32 seed)
{
    QImage image = BlankPage(width, height);
    QRandomGenerator random(seed);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int blots = width * height / 900;
    for (int i = 0; i < blots; ++i) {
        const int grey = random.bounded(0, 160);
        painter.setBrush(QColor(grey, grey, grey));
        const double size = 2 + random.bounded(14.0);
        painter.drawEllipse(QPointF(random.bounded(double(width)), random.bounded(double(height))),
            size * (0.3 + random.bounded(1.0)), size * (0.3 + random.bounded(1.0)));
    }
    for (int i = 0; i < width * height / 40000; ++i) {
        painter.setPen(QPen(QColor(40, 40, 40), 1 + random.bounded(4)));
        const QPointF from(random.bounded(double(width)), random.bounded(double(height)));
        painter.drawLine(
            from, from + QPointF(random.bounded(240.0) - 120, random.bounded(240.0) - 120));
    }
    return image;
}

// Nothing to read, yet rows of it: scribbles in lines and words, as an illegible hand or a
// pattern gives. Without a judgement of junk the engine reads them as hundreds of letters.
inline QImage Scribbles(int width, int height, quint32 seed)
{
    QImage image = BlankPage(width, height);
    QRandomGenerator random(seed);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int y = 120; y < height - 80; y += 90) {
        int x = 100;
        while (x < width - 150) {
            const int marks = 2 + random.bounded(6);
            for (int i = 0; i < marks; ++i) {
                painter.setPen(QPen(QColor(30, 30, 30), 3 + random.bounded(4)));
                QPainterPath path(QPointF(x, y + random.bounded(40) - 20));
                for (int k = 0; k < 3; ++k)
                    path.quadTo(QPointF(x + random.bounded(30), y + random.bounded(60) - 30),
                        QPointF(x + random.bounded(30), y + random.bounded(60) - 30));
                painter.drawPath(path);
                x += 22 + random.bounded(14);
            }
            x += 30 + random.bounded(30);
        }
    }
    return image;
}

// A page of black specks on one pixel in eight, stored as a JPEG: the engine's page layout
// works on it for minutes.
inline QByteArray Speckles(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = random.bounded(8) == 0 ? 0 : 255;
    }
    const int dotsPerMeter = qRound(kDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

inline bool IsChinese(char32_t c)
{
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF)
        || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFF00 && c <= 0xFFEF);
}

// The text as compared: blanks, line ends and page breaks as one blank between words, and no
// blank beside a Chinese character (Chinese writes none).
inline std::vector<char32_t> Normalised(const QString& text)
{
    std::vector<char32_t> out;
    bool blank = false;
    for (const uint u : text.toUcs4()) {
        const char32_t c = u;
        if (c == U' ' || c == U'\n' || c == U'\f' || c == U'\t' || c == U'\r') {
            blank = !out.empty();
            continue;
        }
        if (blank && !IsChinese(out.back()) && !IsChinese(c))
            out.push_back(U' ');
        blank = false;
        out.push_back(c);
    }
    return out;
}

// Share of the reference's characters read right in reading order: 1 - edit distance / length.
inline double Accuracy(const QString& reference, const QString& read)
{
    const std::vector<char32_t> a = Normalised(reference);
    const std::vector<char32_t> b = Normalised(read);
    std::vector<int> previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({ previous[j] + 1, current[j - 1] + 1,
                previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1) });
        std::swap(previous, current);
    }
    return a.empty() ? 0.0 : std::max(0.0, 1.0 - double(previous[b.size()]) / double(a.size()));
}

} // namespace OcrPages
