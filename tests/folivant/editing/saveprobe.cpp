// Runs one of the program's own saves once, for tests that run it under a file size limit.
//   saveprobe editor PICTURE   inverts the picture in the editor and saves it over its own file,
//                              answering Yes; prints every message shown ("prompt: <text>") and
//                              exits 0 when the save reported success, else 1.
//   saveprobe walk FOLDER      brings the side files under FOLDER up to date, as listing it does.
#include "CustomizeViewer.h"
#include "Language.h"
#include "PicDataItem.h"
#include "ScriptedPrompts.h"

#include <QApplication>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    if (args.at(1) == QLatin1String("walk")) {
        UpdateSideFilePaths(args.at(2));
        return 0;
    }
    if (!LoadLanguage(QStringLiteral("1")))
        return 2;
    QImageReader::setAllocationLimit(1024);
    ScriptedPrompts prompts;
    prompts.answer(QMessageBox::Yes);
    CustomizeViewer view;
    view.resize(1000, 800);
    view.SetCurItemData2(args.at(2));
    view.DoReverse(true);
    const bool saved = view.SaveCurrent();
    for (const ScriptedPrompts::Entry& entry : prompts.asked)
        std::printf("prompt: %s\n",
            qPrintable(QString(entry.text).replace(QLatin1Char('\n'), QLatin1String(" / "))));
    return saved ? 0 : 1;
}
