// Printing and picture turns without their libraries (libzelvoPrinting.so and libzelvoImaging.so
// missing from the program folder): the print and preview commands say that printing failed and
// which file is missing, open no dialog, and the window goes on working; a turn says that the
// picture was not saved and which file is missing, and leaves the file as it was.
#include "CVxListView.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "Language.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestPrintingMissing : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedProgramFolder> program;
    QTemporaryDir pictures;

private slots:
    void initTestCase()
    {
        program = std::make_unique<ScopedProgramFolder>(QStringList { QStringLiteral("lang.xml") });
        QVERIFY(QFile::remove(program->file(QStringLiteral("libzelvoPrinting.so"))));
        QVERIFY(QFile::remove(program->file(QStringLiteral("libzelvoImaging.so"))));
        QVERIFY(LoadLanguage(QStringLiteral("1")));
        StartPath = pictures.path();
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(pictures.filePath(QStringLiteral("a.png"))));
    }

    void commandsSayWhatIsMissing()
    {
        ScriptedPrompts prompts;
        Folivant w;
        CurFolderPath = pictures.path();
        CVxListView* list = w.FileListPanel->FirstList;
        list->SetFileFolder(pictures.path());
        QCOMPARE(list->Count(), 1);
        list->SetSelected(0, true);
        w.CentralView->SetCurItemData2(pictures.filePath(QStringLiteral("a.png")));

        for (QAction* command : { w.PrintAction, w.PrintPreviewAction }) {
            prompts.clear();
            command->trigger();
            QCOMPARE(prompts.count(Prompts::Kind::Dialog), 0);
            QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
            const QString said = prompts.asked.last().text;
            QVERIFY2(said.startsWith(LanguageText(QStringLiteral("STRING_DAYIN_SHIBAI"))),
                qPrintable(said));
            QVERIFY2(
                said.contains(QStringLiteral("libzelvoPrinting.so is missing")), qPrintable(said));
        }
        QVERIFY(!w.GetPrinter());

        const QByteArray before = ReadFile(pictures.filePath(QStringLiteral("a.png")));
        prompts.clear();
        w.RotateRightAction->trigger();
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        const QString said = prompts.asked.last().text;
        QVERIFY2(said.startsWith(LanguageText(QStringLiteral("STRING_WENJIAN_BAOCUN_SHIBAI"))),
            qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("libzelvoImaging.so is missing")), qPrintable(said));
        QCOMPARE(ReadFile(pictures.filePath(QStringLiteral("a.png"))), before);
        // The window still shows pictures.
        QVERIFY(!w.CentralView->GetCurItemPath().isEmpty());
    }
};

QTEST_MAIN(TestPrintingMissing)
#include "tst_printingmissing.moc"
