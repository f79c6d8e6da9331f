<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>Auswahl erkennen</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>Die Datei konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>Die Seitenbilder konnten nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Der Name ist zu lang! Höchstens 20 Zeichen.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>Die Datei konnte nicht umbenannt werden! Enthält der Name Sonderzeichen?</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>Der Ordnername ist zu lang! Höchstens 20 Zeichen.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>Der Ordner konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>Der Ordner konnte nicht angelegt werden. Enthält der Name Sonderzeichen?</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>Eine oder mehrere Dateien importieren</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>Der Unterordner konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Gleichnamige Datei ersetzen?</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Der Name ist zu lang! Höchstens 20 Zeichen.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Der Name ist zu lang! Höchstens 20 Zeichen.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Gleichnamige Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>Nicht genug Speicherplatz. Bitte Platz freigeben!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Bilder zusammenfügen</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>Bestandteile</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Die zusammengefügte Datei wird erstellt, bitte warten!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>Falsche Bildhöhe: der Pfad ist falsch</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Keine Dateien zum Zusammenfügen gefunden!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Nicht genug Speicherplatz. Bitte Platz freigeben!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Zusammenfügen abgeschlossen!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>Zu viele Dateien zum Zusammenfügen! Höchstens 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Auswahlfrage</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typisch</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Ungelöst</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Beachten</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>Einfachauswahl</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>Mehrfachauswahl</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>Dateiname </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>Ein Dateiname darf nicht enthalten:</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>oder ähnliche Zeichen!</translation>
    </message>
</context>
<context>
    <name>FolderNameDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>Die gewählte Sprache konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>Wird verarbeitet, bitte warten!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>Dokumentverwaltung</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Bild vergrößern</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Bild verkleinern</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>Bilder zusammenfügen</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>Mehrere Bilder untereinander zu einem zusammenfügen</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>Frei zusammenfügen</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>Mehrere Bilder frei zu einem zusammenfügen</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>Text hervorheben</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>Mit dem Stift zeichnen</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Ellipse zeichnen</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>Pfeil zeichnen</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Text schreiben</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>Beschriftung mit Pfeil und Text</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>Form löschen</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>Anmerkungen leeren</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>Stiftfarbe festlegen</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>Schriftart festlegen</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>Fenster „Über“ öffnen</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>Anmerkungen und Antworten einfügen</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>Linientext</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>Beschriftung mit Linie und Text</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>Stiftart</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>Stiftart festlegen</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>Barcode-Erkennung</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>Barcode im Bild erkennen</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>Systemparameter festlegen </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>Den ganzen Ordner in den gewählten Ordner verschieben</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>Jetzt aufnehmen und das Bild drucken</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>Basis-Werkzeugleiste</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>Bearbeitungsleiste</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>Wiederherstellungsleiste</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>Ordnerleiste 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>Dateileiste</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>Bilder (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>Diese Sprache konnte nicht gewählt werden!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>Bilder senden</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (Chinesisch)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English (Englisch)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (Arabisch)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (Japanisch)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα (Griechenland)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska (Polen)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык (Russisch)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française (Französisch)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (Koreanisch)</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa (Portugal)</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España (Spanien)</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige (Schweden)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (Taiwan)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>Basiswerkzeuge</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>Werkzeugleiste Bildbearbeitung</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>Werkzeugleiste Video</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>Aufnahme mit Zusatzkamera</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>Mit der Zusatzkamera aufnehmen</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>Werkzeugleiste Erweitert</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>Erweiterte Texterkennung (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>Werkzeugleiste Export</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>Zusammenfügen &amp; Export</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>Bearbeitungswerkzeuge</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>Anmerkungswerkzeuge</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>Bearbeitungswerkzeuge 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>Wiederherstellungswerkzeuge</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Erfassung</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>Bilder (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Word-Dokument (*.doc);;Textdatei (*.txt);;Excel-Arbeitsmappe (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Bilder zusammenfügen</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>Leerraum löschen</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Die zusammengefügte Datei wird erstellt, bitte warten!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>Wählen Sie zuerst den Leerraum, der gelöscht werden soll!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Keine Dateien zum Zusammenfügen gefunden!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Nicht genug Speicherplatz. Bitte Platz freigeben!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Zusammenfügen abgeschlossen!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>Seitenumbruch</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>Zu viele Dateien zum Zusammenfügen! Höchstens 50.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>tishi</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>Das Dokument konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>Hinweis 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>Zu viele Dateien! Höchstens 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>Eigenschaftsfilter</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typisch</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Ungelöst</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Beachten</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>Zugeschnittene Dateien</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>Die Datei konnte nicht gespeichert werden. Enthält der Dateiname Sonderzeichen?</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>Die Datei konnte nicht gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>Videovorschau</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° rechts</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° links</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom −</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>Begradigen</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>Schwarze Ränder entfernen</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>Benennung</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>Serienaufnahme</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>Die Vorschau konnte nicht starten. Bitte das Gerät prüfen!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>Per Barcode</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>Die Vorschau konnte nicht anhalten. Bitte das Gerät prüfen!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Der Name ist zu lang! Höchstens 20 Zeichen.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>Der aktuelle Aufnahmeordner existiert nicht. Bitte zuerst anlegen!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>Begradigen und zuschneiden:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>二代证合成(根据提示点击拍照两次)</source>
        <translation>Ausweis zusammenfügen (nach Hinweis zweimal aufnehmen)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>Wie aufgenommen drucken (ohne Schwarzweiß-Bearbeitung)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>Belichtung:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Exemplare:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>Kalibrierkarte:</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll es ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>Anmerkungen und Antworten einfügen</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>Antwortbild einfügen</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>Antwortbild aufnehmen</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.tiff )</source>
        <translation>Bilder (*.png *.bmp *.jpg *.tiff )</translation>
    </message>
</context>
<context>
    <name>SelectUseView</name>
    <message>
        <source>Folivant</source>
        <translation>Folivant</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>Ganze Arbeit scannen</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>Sortieren und zuschneiden</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>Zugeschnittene Dateien</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>Aufgaben wiederherstellen</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>Originalaufgaben</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>Anmerken &amp; bearbeiten</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>Bearbeitete Dateien</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>Zusammenfügen &amp; exportieren</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>Zusammengefügte Dateien</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>Dateien durchsuchen</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Gleichnamige Datei ersetzen?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Nicht genug Speicherplatz. Bitte Platz freigeben!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>Kein Gerät gefunden!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>BindToStorage-Fehler</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>Fehler:

Das Gerät wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>Das Video wurde unterbrochen. Bitte das Gerät prüfen!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>Kein Gerät erkannt</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Speicherordner</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>Druckanpassung:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>Alle Bilder wählen</translation>
    </message>
</context>
</TS>
