// The main window's commands: one QAction per field, each with its texts, icon, tip, check state,
// shortcut and connection.
#include "Folivant.h"

#include "CustomizeViewer.h"
#include "Language.h"
#include "LazyIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>

using Tip = Folivant::ActionText::Tip;

// Spelt in two pieces so that the check of the language files does not take it for a key.
static const QLatin1String KeyPrefix("STRING"
                                     "_");

// Sets an action's text and then at most one of its two tips, working from the entry alone.
// makeAction calls it once on creation. Running it again on an entry kept in ActionTexts looks the
// texts up anew and replaces them in place, leaving icon, check state, shortcut and connections as
// they are.
void Folivant::ApplyActionText(const ActionText& entry)
{
    // Translates source text in the context "Folivant", which must match the one given to
    // QT_TRANSLATE_NOOP in createActions or the lookup misses. Without a translation Qt returns
    // the source text itself. The UTF-8 bytes are a temporary, but it lives until translate has
    // returned.
    auto literal = [](const QString& text) {
        return QCoreApplication::translate("Folivant", text.toUtf8().constData());
    };
    // The key field carries two kinds of text, told apart by the prefix alone. "STRING_SHIPING" is
    // looked up with LanguageText, while "图片组合" lacks the prefix and goes through the translator.
    // A literal title must therefore not begin with the prefix.
    const bool isKey = entry.Key.startsWith(KeyPrefix);
    const QString text = isKey ? LanguageText(entry.Key) : literal(entry.Key);
    entry.Action->setText(text);

    QString tip;
    switch (entry.TipKind) {
    // Leaves before either setter, so a tip set earlier would stay. With no tool tip of its own,
    // Qt shows the action's text instead, and that follows the setText above.
    case Tip::None:
        return;
    case Tip::FullText:
        // A literal title has no long form to look up, so it serves as its own tip.
        tip = isKey ? LanguageFullText(entry.Key) : text;
        break;
    // Repeats the title. This matters mostly for the status bar, since Qt falls back to the
    // action's text for a missing tool tip but not for a missing status tip.
    case Tip::OwnText:
        tip = text;
        break;
    // TipSource is taken as a language key here without testing its prefix. PdfAction uses this:
    // its title comes from STRING_DAOCHUWEI_PDF_WENJIAN and its tip from STRING_SHENGCHENG_PDF.
    case Tip::OtherKey:
        tip = LanguageText(entry.TipSource);
        break;
    // TipSource goes to the translator even when the title is a language key. ZoomInAction, for
    // example, has its title from STRING_FAGNDA and its tip from the translation of "放大图片".
    case Tip::Literal:
        tip = literal(entry.TipSource);
        break;
    }
    // One tip text goes to one place. An action with a status tip keeps Qt's default tool tip, and
    // one with a tool tip shows nothing of its own in the status bar.
    if (entry.StatusTip)
        entry.Action->setStatusTip(tip);
    else
        entry.Action->setToolTip(tip);
}

// Creates an action as a child of the window, so Qt deletes it with the window. The pointer is
// stored through field and also returned, which lets createActions wrap the call in checkable and
// then use the field in connect. The connect must follow this call, because the field is not
// filled before it.
QAction* Folivant::makeAction(QAction** field, const QString& key, const char* icon, Tip tip,
    bool statusTip, const QString& tipSource)
{
    // The icon name is appended to the resource folder, so "cut.png" becomes
    // ":/Folivant/picture/cut.png"; it must be plain Latin-1. A null name gives an action without
    // an icon. The text stays empty here because ApplyActionText fills it in below.
    QAction* action = icon
        ? new QAction(
            LazyIcon(QStringLiteral(":/Folivant/picture/") + QLatin1String(icon)), QString(), this)
        : new QAction(this);
    // A null field is allowed; the caller then has just the returned pointer.
    if (field)
        *field = action;
    // The entry records the key and the tip source as passed in, not the looked-up texts. A
    // resolved text could not be turned into another language later.
    ActionText entry;
    entry.Action = action;
    entry.Key = key;
    entry.TipKind = tip;
    entry.TipSource = tipSource;
    entry.StatusTip = statusTip;
    ActionTexts.append(entry);
    ApplyActionText(entry);
    return action;
}

// Builds and wires the commands. CentralView, ClassifyDock and FileViewDock must exist beforehand,
// as they are used as senders or receivers here. It is meant to run once: a second run would
// overwrite the fields and add a second set of entries to ActionTexts. The window's slots hang on
// triggered, which a click or shortcut sends but setChecked does not, so code can change a check
// mark without running the command.
void Folivant::createActions()
{
    // Names for makeAction's statusTip argument, so that the calls below do not show a bare true
    // or false.
    constexpr bool Status = true;
    constexpr bool ToolTip = false;
    // The order counts: an action has to be checkable before it can be checked. This runs before
    // the action is connected, so the initial state reaches no slot.
    auto checkable = [](QAction* a, bool checked = false) {
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };

    // Pages.
    checkable(makeAction(&ImgProcPageAction, "STRING_TUXIANG_BIANJI", "imageproc.png",
                  Tip::FullText, ToolTip),
        true);
    // The picture page is the one that starts checked. A click flips the clicked action's own mark
    // before triggered is sent, and nothing in this method clears the marks of the other pages.
    connect(ImgProcPageAction, &QAction::triggered, this, &Folivant::switchToImgProc);
    checkable(makeAction(&VideoPageAction, "STRING_SHIPING", "video.png", Tip::FullText, ToolTip));
    connect(VideoPageAction, &QAction::triggered, this, &Folivant::switchToVideo);
    checkable(
        makeAction(&AdvancePageAction, "STRING_GAOJI", "advance.png", Tip::FullText, ToolTip));
    connect(AdvancePageAction, &QAction::triggered, this, &Folivant::switchToAdvance);
    checkable(makeAction(&ExportPageAction, "STRING_DAOCHU", "export.png", Tip::FullText, ToolTip));
    connect(ExportPageAction, &QAction::triggered, this, &Folivant::switchToExport);

    // Picture processing.
    checkable(makeAction(&MoveAction, "STRING_YIDONG", "movehand.png", Tip::FullText, Status));
    connect(MoveAction, &QAction::triggered, this, &Folivant::movePicSlot);
    checkable(
        makeAction(&RectSelectAction, "STRING_KUANGXUAN", "select.png", Tip::FullText, ToolTip));
    connect(RectSelectAction, &QAction::triggered, this, &Folivant::rectSelectSlot);
    makeAction(&CutAction, "STRING_CAIJIAN", "cut.png");
    connect(CutAction, &QAction::triggered, this, &Folivant::cutSlot);
    // QT_TRANSLATE_NOOP merely marks the text for Qt's translation tools and yields it unchanged.
    // The translation itself happens in ApplyActionText, so the source text can be stored in the
    // entry.
    makeAction(&ZoomInAction, "STRING_FAGNDA", "zoomin.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "放大图片"));
    connect(ZoomInAction, &QAction::triggered, this, &Folivant::zoomInSlot);
    makeAction(&ZoomOutAction, "STRING_SUOXIAO", "zoomout.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "缩小图片"));
    connect(ZoomOutAction, &QAction::triggered, this, &Folivant::zoomOutSlot);
    makeAction(&RotateLeftAction, "STRING_ZUOZHUAN", "rotleft.png", Tip::FullText, ToolTip);
    connect(RotateLeftAction, &QAction::triggered, this, &Folivant::RotateLeftSlot);
    makeAction(&RotateRightAction, "STRING_YOUZHUAN", "rotright.png", Tip::FullText, ToolTip);
    connect(RotateRightAction, &QAction::triggered, this, &Folivant::RotateRightSlot);
    checkable(makeAction(&EditAction, "STRING_BIANJI", "edit.png"));
    connect(EditAction, &QAction::triggered, this, &Folivant::switchEditSlot);
    checkable(makeAction(&MarkAction, "STRING_BIAOZHU", "mark.png"));
    connect(MarkAction, &QAction::triggered, this, &Folivant::switchMarkSlot);
    makeAction(&SaveAction, "STRING_BAOCUN", "save.png", Tip::FullText, Status);
    // Takes the platform's whole list of save shortcuts rather than one fixed key; on Windows this
    // includes Ctrl+S.
    SaveAction->setShortcuts(QKeySequence::Save);
    connect(SaveAction, &QAction::triggered, this, &Folivant::saveSlot);

    // Video, advanced, export.
    makeAction(&ScreenRecAction, "STRING_PINGMU_LUZHI", "srcrec.png", Tip::FullText, ToolTip);
    connect(ScreenRecAction, &QAction::triggered, this, &Folivant::screenRecSlot);
    makeAction(&OcrAction, "STRING_ZIDOGN_SHIBIE", "ocr.png", Tip::FullText, ToolTip);
    connect(OcrAction, &QAction::triggered, this, &Folivant::ocrSlot);
    makeAction(&SendEmailAction, "STRING_YONG_EMAIL_FASONG", "E-mail.png", Tip::OwnText, Status);
    connect(SendEmailAction, &QAction::triggered, this, &Folivant::sendEmailSlot);
    makeAction(&SaveAsAction, "STRING_LINGCUNWEI", "saveas.png");
    connect(SaveAsAction, &QAction::triggered, this, &Folivant::saveAsSlot);
    makeAction(&PdfExportAction, "STRING_PDF_DAOCHU", "exportpdf.png", Tip::FullText, ToolTip);
    // PdfAction below is connected to the same slot, so a change to pdfSlot affects both commands.
    // They differ in title, icon and tip.
    connect(PdfExportAction, &QAction::triggered, this, &Folivant::pdfSlot);
    makeAction(&PrintPreviewAction, "STRING_DAYING_YULAN", "preview.png", Tip::FullText, ToolTip);
    connect(PrintPreviewAction, &QAction::triggered, this, &Folivant::printPreviewSlot);
    makeAction(&PrintAction, "STRING_DAYING", "print.png", Tip::FullText, ToolTip);
    connect(PrintAction, &QAction::triggered, this, &Folivant::printSlot);

    // Compose and export.
    makeAction(&PdfAction, "STRING_DAOCHUWEI_PDF_WENJIAN", "pdf.png", Tip::OtherKey, Status,
        "STRING_SHENGCHENG_PDF");
    connect(PdfAction, &QAction::triggered, this, &Folivant::pdfSlot);
    // Here the title itself is literal text and not a language key, so both title and tip go
    // through the translator.
    makeAction(&PicComposeAction, QT_TRANSLATE_NOOP("Folivant", "图片组合"), "compose.png",
        Tip::Literal, Status, QT_TRANSLATE_NOOP("Folivant", "将多张图片竖排合成一张"));
    connect(PicComposeAction, &QAction::triggered, this, &Folivant::picComposeSlot);
    makeAction(&PicCompose2Action, QT_TRANSLATE_NOOP("Folivant", "自由组合"), "compose2.png",
        Tip::Literal, Status, QT_TRANSLATE_NOOP("Folivant", "将多张图片自由合成一张"));
    connect(PicCompose2Action, &QAction::triggered, this, &Folivant::picCompose2Slot);

    // Colour modes: the own slot keeps the four exclusive, the view switches the mode.
    checkable(makeAction(&ReverseAction, "STRING_FANSE", "reverse.png"));
    // One click runs both receivers in the order they were connected, so the window's slot comes
    // before the view's. The other three modes are wired in the same order.
    connect(ReverseAction, &QAction::triggered, this, &Folivant::reverseSlot);
    connect(ReverseAction, &QAction::triggered, CentralView, &CustomizeViewer::DoReverse);
    checkable(makeAction(&GrayAction, "STRING_HUISE", "gray.png"));
    connect(GrayAction, &QAction::triggered, this, &Folivant::graySlot);
    connect(GrayAction, &QAction::triggered, CentralView, &CustomizeViewer::DoGray);
    checkable(makeAction(&ThresholdAction, "STRING_ERZHIHUA", "thres.png"));
    connect(ThresholdAction, &QAction::triggered, this, &Folivant::thresholdSlot);
    connect(ThresholdAction, &QAction::triggered, CentralView, &CustomizeViewer::DoThreshold);
    checkable(makeAction(&AdaptiveThresholdAction, "STRING_ZHISHIYING_ERZHIHUA", "adapthres.png"));
    connect(AdaptiveThresholdAction, &QAction::triggered, this, &Folivant::adaptiveThresholdSlot);
    connect(
        AdaptiveThresholdAction, &QAction::triggered, CentralView, &CustomizeViewer::DoAdapThresh);

    // Annotation tools.
    checkable(makeAction(&NormalAction, "STRING_YIDOGN/XUANZE", "arrownormal.png"));
    // The slash is simply part of the key; the prefix test looks at the beginning alone. Like the
    // other tools, this one starts unchecked.
    connect(NormalAction, &QAction::triggered, this, &Folivant::normalSlot);
    checkable(makeAction(&DrawHighlightAction, "STRING_GAOLIANG", "light.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "文字高亮")));
    connect(DrawHighlightAction, &QAction::triggered, this, &Folivant::drawHighlightSlot);
    checkable(makeAction(&PencilAction, "STRING_QIANBI", "pen.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "铅笔绘图")));
    connect(PencilAction, &QAction::triggered, this, &Folivant::pencilSlot);
    checkable(
        makeAction(&FlashLineAction, "STRING_SHANGXIAN", "flashline.png", Tip::OwnText, Status));
    connect(FlashLineAction, &QAction::triggered, this, &Folivant::flashLineSlot);
    checkable(makeAction(&DrawLineAction, "STRING_ZHIXIAN", "line.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "绘制直线")));
    connect(DrawLineAction, &QAction::triggered, this, &Folivant::drawLineSlot);
    checkable(makeAction(&DrawBreakLineAction, "STRING_BOLANGXIAN", "waveline.png"));
    connect(DrawBreakLineAction, &QAction::triggered, this, &Folivant::drawBreakLineSlot);
    checkable(makeAction(&DrawRectAction, "STRING_JUXING", "rect.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "绘制矩形")));
    connect(DrawRectAction, &QAction::triggered, this, &Folivant::drawRectSlot);
    checkable(makeAction(&DrawEllipseAction, "STRING_TUOYUAN", "ellipse.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "绘制椭圆")));
    connect(DrawEllipseAction, &QAction::triggered, this, &Folivant::drawEllipseSlot);
    checkable(makeAction(&DrawArrowheadAction, "STRING_JIANTOU", "arrow.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "绘制箭头")));
    connect(DrawArrowheadAction, &QAction::triggered, this, &Folivant::drawArrowheadSlot);
    checkable(makeAction(&DrawTextAction, "STRING_WENZI", "text.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "绘制文字")));
    connect(DrawTextAction, &QAction::triggered, this, &Folivant::drawTextSlot);
    checkable(makeAction(&DrawArrowTextAction, "STRING_JIANTOUWENZI", "arrowtext.png", Tip::Literal,
        Status, QT_TRANSLATE_NOOP("Folivant", "箭头文字标注")));
    connect(DrawArrowTextAction, &QAction::triggered, this, &Folivant::drawArrowTextSlot);
    // Not checkable, unlike the drawing tools and erasers around it: a click runs the command and
    // leaves no mark behind.
    makeAction(&DeleteAction, "STRING_SHANCHU", "delete.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "要素删除"));
    connect(DeleteAction, &QAction::triggered, this, &Folivant::deleteSlot);
    checkable(makeAction(&EraserAction, "STRING_CACHU", "recteraser.png", Tip::OwnText, Status));
    connect(EraserAction, &QAction::triggered, this, &Folivant::eraserSlot);
    checkable(
        makeAction(&EraserLineAction, "STRING_XINGAPI", "lineeraser.png", Tip::OwnText, Status));
    connect(EraserLineAction, &QAction::triggered, this, &Folivant::eraserLineSlot);
    makeAction(&ClearAction, "STRING_QINGKONG", "clear.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "清空标注"));
    connect(ClearAction, &QAction::triggered, this, &Folivant::clearSlot);
    makeAction(&SetColorAction, "STRING_YANSE", "color.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "设置画笔颜色"));
    connect(SetColorAction, &QAction::triggered, this, &Folivant::setColorSlot);
    makeAction(&SetFontAction, "STRING_ZITI", "font.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "设置文字字体"));
    connect(SetFontAction, &QAction::triggered, this, &Folivant::SetFontSlot);
    makeAction(&TransAction, "STRING_TOUMINGDU", "transp.png", Tip::OwnText, Status);
    connect(TransAction, &QAction::triggered, this, &Folivant::transSlot);
    makeAction(&LineThinAction, "STRING_CUXI", "linethin.png", Tip::OwnText, Status);
    connect(LineThinAction, &QAction::triggered, this, &Folivant::linethinSlot);

    // Commands no tool bar holds; they are built and wired all the same.
    makeAction(&CaptureAction, "STRING_TUXIANG_HUOQU", "capture.png", Tip::FullText, ToolTip);
    // openPreview brings a capture program that is already running to the front. Otherwise it
    // starts one, provided the capture folder exists and has enough room; if not, it tells the
    // user and starts nothing.
    connect(CaptureAction, &QAction::triggered, this, &Folivant::openPreview);
    makeAction(&AboutAction, "STRING_GUANYU", "about.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "打开关于窗口"));
    connect(AboutAction, &QAction::triggered, this, &Folivant::aboutSlot);
    makeAction(&ExitAction, "STRING_TUICHU", nullptr, Tip::OwnText, Status);
    // Qt's list of quit shortcuts may be empty on a platform that defines none, and Exit then has
    // no key.
    ExitAction->setShortcuts(QKeySequence::Quit);
    // Exit closes the window rather than telling the application to quit directly.
    connect(ExitAction, &QAction::triggered, this, &Folivant::close);
    // The picture ocr.png is shared with OcrAction and OpenFileAction, so replacing it changes the
    // icon of all three.
    checkable(makeAction(&OutAction, QT_TRANSLATE_NOOP("Folivant", "组合"), "ocr.png"));
    connect(OutAction, &QAction::triggered, this, &Folivant::switchOutSlot);
    checkable(makeAction(&OpenFileAction, "STRING_DAKAI", "ocr.png"));
    connect(OpenFileAction, &QAction::triggered, this, &Folivant::switchOpenFileSlot);
    checkable(makeAction(
        &InsertRemarkAction, QT_TRANSLATE_NOOP("Folivant", "插入批注与答案"), "remark.png"));
    connect(InsertRemarkAction, &QAction::triggered, this, &Folivant::insertRamarkSlot);
    checkable(makeAction(&DrawLineTextAction, QT_TRANSLATE_NOOP("Folivant", "线文字"), nullptr,
        Tip::Literal, Status, QT_TRANSLATE_NOOP("Folivant", "线文字标注")));
    connect(DrawLineTextAction, &QAction::triggered, this, &Folivant::drawLineTextSlot);
    makeAction(&SetPenTypeAction, QT_TRANSLATE_NOOP("Folivant", "画笔类型"), "pentype.png",
        Tip::Literal, Status, QT_TRANSLATE_NOOP("Folivant", "设置画笔类型"));
    connect(SetPenTypeAction, &QAction::triggered, this, &Folivant::SetPenTypeSlot);
    makeAction(&VideoRecAction, "STRING_SHIPING_LUZHI", "videorec.png", Tip::FullText, ToolTip);
    // videoRecSlot starts a separate program; if that fails, the user gets a warning with the
    // program's path.
    connect(VideoRecAction, &QAction::triggered, this, &Folivant::videoRecSlot);
    makeAction(&BarcodeAction, QT_TRANSLATE_NOOP("Folivant", "条码识别"), "barcoderec.png",
        Tip::Literal, Status, QT_TRANSLATE_NOOP("Folivant", "识别图像中的条码"));
    connect(BarcodeAction, &QAction::triggered, this, &Folivant::barcodeSlot);
    // The blank at the end belongs to the source text by which a translation is found, so it has
    // to agree with the translation files.
    makeAction(&ParamSetAction, "STRING_SHEZHI", "paramset.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "Set the system parameter "));
    // paramSetSlot calls BuildHiddenWindows before showing ParamDialog, so the command can be
    // wired here without that dialog having been built.
    connect(ParamSetAction, &QAction::triggered, this, &Folivant::paramSetSlot);
    makeAction(&MoveDirAction, "STRING_QIANYI", "movedir.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "将整个文件夹迁移到浏览到的目录"));
    connect(MoveDirAction, &QAction::triggered, this, &Folivant::moveDirSlot);
    // No command takes a picture and prints it, so copying is offered nowhere and does nothing.
    makeAction(&CopyAction, QT_TRANSLATE_NOOP("Folivant", "复印"), "copy.png", Tip::Literal, Status,
        QT_TRANSLATE_NOOP("Folivant", "实时拍照并打印结果图片"));

    // View toggles. The dock toggles follow their dock however it is shown or hidden.
    checkable(
        makeAction(&BasicBarToggle, QT_TRANSLATE_NOOP("Folivant", "基础工具栏"), nullptr), true);
    // The three bar toggles carry a click to the window. Nothing in this method carries a bar's
    // visibility back to its toggle, as is done for the docks below.
    connect(BasicBarToggle, &QAction::triggered, this, &Folivant::showBasicBarSlot);
    checkable(
        makeAction(&EditBarToggle, QT_TRANSLATE_NOOP("Folivant", "编辑工具栏"), nullptr), true);
    connect(EditBarToggle, &QAction::triggered, this, &Folivant::showEditBarSlot);
    checkable(
        makeAction(&EraserBarToggle, QT_TRANSLATE_NOOP("Folivant", "还原工具栏"), nullptr), true);
    connect(EraserBarToggle, &QAction::triggered, this, &Folivant::showEraserBarSlot);
    checkable(
        makeAction(&ClassifyDockToggle, QT_TRANSLATE_NOOP("Folivant", "目录选择栏1"), nullptr),
        true);
    connect(ClassifyDockToggle, &QAction::triggered, this, &Folivant::showClassifySlot);
    // This return path cannot loop: setChecked sends toggled but not triggered, so
    // showClassifySlot is not run again. If the user closes the dock by its own button,
    // visibilityChanged(false) unchecks the toggle.
    connect(
        ClassifyDock, &QDockWidget::visibilityChanged, ClassifyDockToggle, &QAction::setChecked);
    checkable(makeAction(&FileViewDockToggle, QT_TRANSLATE_NOOP("Folivant", "文件浏览栏"), nullptr),
        true);
    connect(FileViewDockToggle, &QAction::triggered, this, &Folivant::showFileViewSlot);
    // Qt also sends visibilityChanged when a dock sharing a tabbed area has its tab selected or
    // deselected. The toggle is then unchecked while the dock is merely behind another tab.
    connect(
        FileViewDock, &QDockWidget::visibilityChanged, FileViewDockToggle, &QAction::setChecked);
}
