// The parameter dialog: the work paths with the work root among them, and the interface language.
#include "Folivant.h"

#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "Language.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "Registry.h"
#include "SmallDialogPlacement.h"
#include "TextFit.h"
#include "ZelvoSDK.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <iterator>

static const QString kRegistryKey = QStringLiteral("software\\zelvo");
static const QString kCurrentWorkPath = QStringLiteral("curworkpath");

static QString workPathValueName(int number) { return QStringLiteral("workpath%1").arg(number); }

// The language list: its index is the language code. Each name is in its own language; the name in
// brackets is in the interface language.
struct LanguageEntry {
    const char* name; // UTF-8
    const char* flag; // picture in the program folder's pic_country
};
static const LanguageEntry kLanguages[] = {
    { QT_TRANSLATE_NOOP("Folivant", "中文"), "zhongguo.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "English(英文)"), "english.jpg" },
    { QT_TRANSLATE_NOOP("Folivant",
          " \u0627\u0644\u0644\u063A\u0629 \u0627\u0644\u0639\u0631\u0628\u064A\u0629\u200E\u200B. "
          "(阿拉伯)"),
        "alabe.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "Deutsch(德语)"), "Germen.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "にほんご(日语)"), "japanese.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "Ελλάδα(希腊)"), "xila.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "Rzeczpospolita Polska(波兰)"), "bolan.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "Русский язык(俄语)"), "rusua.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "la langue française(法文)"), "French.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "한국어(韩语)"), "hanguo.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "República Portuguesa(葡萄牙)"), "putaoya.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "España(西班牙)"), "xibanya.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "Sverige(瑞典)"), "ruidian.jpg" },
    { QT_TRANSLATE_NOOP("Folivant", "繁體中文(台湾)"), "taiwan.jpg" },
};

// The list entry of a language code; a code that is not one of the list's reads as the first.
static int languageIndex(const QString& code)
{
    bool ok = false;
    const int index = code.toInt(&ok);
    return ok && index >= 0 && index < int(std::size(kLanguages)) ? index : 0;
}

void Folivant::CreateParamDialog()
{
    int screenWidth = 0;
    int screenHeight = 0;
    GetSysScreenSize(&screenWidth, &screenHeight);

    ParamDialog = new QDialog(this);
    ParamDialog->setWindowFlags(ParamDialog->windowFlags()
        & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowContextHelpButtonHint));
    ParamDialog->setWindowTitle(LanguageText(QStringLiteral("STRING_CANSHU_SHEZHI")));
    ParamDialog->setFixedSize(560, 240);
    ParamDialog->setGeometry(ParamDialogGeometry(screenWidth, screenHeight));

    WorkPathGroup = new QGroupBox(ParamDialog);
    WorkPathGroup->setGeometry(10, 10, 540, 100);
    WorkPathLabel = new QLabel(WorkPathGroup);
    WorkPathLabel->setGeometry(15, 5, 95, 40);
    LanguageGroup = new QGroupBox(ParamDialog);
    LanguageGroup->setGeometry(10, 120, 540, 100);
    LanguageLabel = new QLabel(LanguageGroup);
    LanguageLabel->setGeometry(15, 5, 95, 40);
    LanguageCombo = new QComboBox(LanguageGroup);
    LanguageCombo->setGeometry(15, 40, 520, 25);
    WorkPathCombo = new QComboBox(WorkPathGroup);
    WorkPathCombo->setGeometry(10, 35, 520, 25);
    SetCurrentWorkPathButton = new QPushButton(WorkPathGroup);
    SetCurrentWorkPathButton->setGeometry(10, 65, 250, 25);
    AddWorkPathButton = new QPushButton(WorkPathGroup);
    AddWorkPathButton->setGeometry(280, 65, 250, 25);
    WorkPathGroup->setTitle(LanguageText(QStringLiteral("STRING_CANSHU_SHEZHI")));
    WorkPathLabel->setText(LanguageText(QStringLiteral("STRING_GOGNZUO_MULU")));
    LanguageGroup->setTitle(LanguageText(QStringLiteral("STRING_YUYAN")));
    LanguageLabel->setText(LanguageText(QStringLiteral("STRING_YUYAN_XUANZE")));
    for (QWidget* text : std::initializer_list<QWidget*> { WorkPathLabel, LanguageLabel,
             SetCurrentWorkPathButton, AddWorkPathButton })
        KeepTextWhole(text);
    SetCurrentWorkPathButton->setText(LanguageText(QStringLiteral("STRING_SHEWEI_DANGQIAN_MULU")));
    AddWorkPathButton->setText(LanguageText(QStringLiteral("STRING_TIANJIA_GONGZUO_MULU")));

    // The flags lie in the program folder, wherever the program was started from.
    const QString flags = ProgramFolder() + QStringLiteral("/pic_country/");
    for (const LanguageEntry& language : kLanguages)
        LanguageCombo->addItem(QIcon(flags + QLatin1String(language.flag)), tr(language.name));
    LanguageCombo->setCurrentIndex(languageIndex(LanguageCode));
    // Connected only now, so that building the list switches nothing.
    connect(LanguageCombo, &QComboBox::currentIndexChanged, this,
        [this](int index) { SelectLanguageSlot(LanguageCombo->itemText(index)); });

    int current = 0;
    for (int i = 0; i < WorkPaths.size(); ++i) {
        WorkPathCombo->addItem(WorkPaths[i].path);
        if (WorkPaths[i].path == BasicFolderPath)
            current = i;
    }
    if (!WorkPaths.isEmpty())
        WorkPathCombo->setCurrentIndex(current);

    connect(SetCurrentWorkPathButton, &QPushButton::clicked, this, &Folivant::setWorkPathSlot);
    connect(AddWorkPathButton, &QPushButton::clicked, this, &Folivant::addDirectory);
}

// A chosen folder joins the list as its last entry; it does not become the work root.
void Folivant::addDirectory()
{
    const QString folder = Prompts::getExistingDirectory(this,
        LanguageFullText(QStringLiteral("STRING_XUANZE_GONGZUO_LUJING")), QStringLiteral("/home"));
    if (folder.isEmpty())
        return;
    WorkPathCombo->addItem(folder);
    WorkPaths.append({ folder, workPathValueName(WorkPaths.size() + 1) });
}

// The selected work path becomes the work root, and the tree shows it. An empty selection (no
// work path yet) is no folder and changes nothing.
void Folivant::setWorkPathSlot()
{
    const QString path = WorkPathCombo->currentText();
    if (path.isEmpty() || path == BasicFolderPath)
        return;
    if (FolderPanel)
        FolderPanel->ToolWidget->Tree->SetWorkPath(path);
    BasicFolderPath = path;
}

void Folivant::SaveWorkPaths()
{
    QList<QPair<QString, QString>> values;
    for (const WorkPathEntry& entry : qAsConst(WorkPaths))
        values.append({ entry.valueName, entry.path });
    values.append({ kCurrentWorkPath, BasicFolderPath });
    // The program is ending: there is no one left to tell.
    if (!Registry::SetStrings(kRegistryKey, values))
        std::fprintf(stderr, "Folivant: the work paths could not be stored in %s\n",
            qPrintable(Registry::FilePath()));
}

void Folivant::LoadWorkPaths()
{
    for (int n = 1;; ++n) {
        const QString name = workPathValueName(n);
        const QString path = Registry::GetString(kRegistryKey, name);
        if (path.isEmpty())
            break;
        WorkPaths.append({ path, name });
    }
    const QString root = Registry::GetString(kRegistryKey, kCurrentWorkPath);
    if (!root.isEmpty())
        BasicFolderPath = root;
    else if (!WorkPaths.isEmpty())
        BasicFolderPath = WorkPaths.first().path;
    if (WorkPaths.isEmpty()) {
        const QString folder = WritableFolder() + QStringLiteral("/WorkPath");
        WorkPaths.append({ folder, workPathValueName(1) });
        BasicFolderPath = folder;
    }
}
