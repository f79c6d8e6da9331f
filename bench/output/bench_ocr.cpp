// Text recognition of an A4 page (300 dpi, 20 lines of Chinese and English drawn here): the whole
// in-process run into a text file against the engine's own command-line program on the same
// page, both with one OpenMP thread; and how many characters the run reads right.
#include "OcrRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sched.h>
#include <vector>

namespace {

const QStringList kLines {
    QStringLiteral("文档摄像头拍摄的试卷可以识别为文字。"),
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
    QStringLiteral("Line twenty: numbers 12345 and 67890."),
};

QImage drawPage()
{
    QImage page(2480, 3508, QImage::Format_RGB32); // A4 at 300 dpi
    page.fill(Qt::white);
    const int dotsPerMeter = qRound(300 / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(50); // 12 points at 300 dpi
    QPainter painter(&page);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    for (int i = 0; i < kLines.size(); ++i)
        painter.drawText(200, 300 + i * 140 + metrics.ascent(), kLines.at(i));
    return page;
}

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Share of the reference's characters read right: 1 - edit distance / length, blanks ignored.
double accuracy(const QString& reference, const QString& read)
{
    const QList<uint> a = withoutBlanks(reference).toUcs4();
    const QList<uint> b = withoutBlanks(read).toUcs4();
    std::vector<int> previous(size_t(b.size()) + 1), current(size_t(b.size()) + 1);
    for (size_t j = 0; j <= size_t(b.size()); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[size_t(j)] = std::min({ previous[size_t(j)] + 1, current[size_t(j - 1)] + 1,
                previous[size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1) });
        std::swap(previous, current);
    }
    return a.isEmpty() ? 0.0 : 1.0 - double(previous[size_t(b.size())]) / double(a.size());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) != 2)
        std::printf("note: run pinned to two cores for the goal: taskset -c 0,1 %s\n", argv[0]);

    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.png"));
    if (!drawPage().save(page)) {
        std::printf("cannot write the page\n");
        return 1;
    }
    const QString reference = kLines.join(QLatin1Char('\n'));

    std::vector<double> inProcess, commandLine;
    QString ours, theirs;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        OcrRun ocr;
        const QString result = dir.filePath(QStringLiteral("ours.txt"));
        ocr.Start({ page }, result);
        ocr.WaitForEnd();
        inProcess.push_back(timer.elapsed() / 1000.0);
        if (ocr.GetOutcome() != OcrRun::Outcome::Written) {
            std::printf("the run failed: %s\n", qPrintable(ocr.FailureText()));
            return 1;
        }
        QFile file(result);
        file.open(QIODevice::ReadOnly);
        ours = QString::fromUtf8(file.readAll());

        QProcess tesseract;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
        tesseract.setProcessEnvironment(environment);
        timer.restart();
        tesseract.start(QStringLiteral("tesseract"),
            { page, dir.filePath(QStringLiteral("theirs")), QStringLiteral("-l"),
                QStringLiteral("eng+chi_sim") });
        if (!tesseract.waitForFinished(300000) || tesseract.exitCode() != 0) {
            std::printf("the tesseract program did not run (package tesseract-ocr)\n");
            return 1;
        }
        commandLine.push_back(timer.elapsed() / 1000.0);
        QFile other(dir.filePath(QStringLiteral("theirs.txt")));
        other.open(QIODevice::ReadOnly);
        theirs = QString::fromUtf8(other.readAll());
        std::printf("run %d: in-process %.2f s, command line %.2f s\n", run + 1, inProcess.back(),
            commandLine.back());
    }

    const double ratio = median(inProcess) / median(commandLine);
    const double ourAccuracy = accuracy(reference, ours);
    std::printf("median: in-process %.2f s, command line %.2f s, ratio %.2f (goal <= 1.10)\n",
        median(inProcess), median(commandLine), ratio);
    std::printf("characters read right: %.1f %% (goal >= 90 %%), command line %.1f %%\n",
        100 * ourAccuracy, 100 * accuracy(reference, theirs));
    const bool met = ratio <= 1.10 && ourAccuracy >= 0.90;
    std::printf("%s\n", met ? "goal met" : "goal NOT met");
    return met ? 0 : 1;
}
