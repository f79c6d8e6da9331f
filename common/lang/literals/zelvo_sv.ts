<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>Känn igen markeringen</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>Filen kunde inte tas bort!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>Sidbilderna kunde inte tas bort!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Namnet är för långt! Högst 20 tecken.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>Filen kunde inte byta namn! Kontrollera om namnet innehåller specialtecken.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>Mappnamnet är för långt! Högst 20 tecken.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>Mappen kunde inte tas bort</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>Mappen kunde inte skapas. Kontrollera om namnet innehåller specialtecken.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>Importera en eller flera filer</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>Importera mapp</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>Undermappen kunde inte importeras</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Ersätta filen med samma namn?</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Namnet är för långt! Högst 20 tecken.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>Borttagningen misslyckades!</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Namnet är för långt! Högst 20 tecken.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Ersätta filen med samma namn?</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>Inte tillräckligt med diskutrymme. Frigör utrymme!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Sätt ihop bilder</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Sätt ihop</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Töm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>Delar</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Den sammansatta filen skapas, vänta!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>Fel bildhöjd: sökvägen är fel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Inga filer att sätta ihop hittades!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Inte tillräckligt med diskutrymme. Frigör utrymme!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Sammansättningen är klar!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>För många filer att sätta ihop! Gränsen är 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Flervalsfråga</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Svår</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typisk</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Klarad</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Ej klarad</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Bevaka</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>Ett svar</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>Flera svar</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>Filnamn </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>Ett filnamn får inte innehålla</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>eller liknande tecken!</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>Det valda språket kunde inte läsas in!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>Bearbetar, vänta!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>Dokumenthantering</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Förstora bilden</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Förminska bilden</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>Sätt ihop bilder</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>Sätt ihop flera bilder under varandra till en</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>Fri sammansättning</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>Sätt fritt ihop flera bilder till en</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>Markera text</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>Rita med penna</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Rita en linje</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Rita en rektangel</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Rita en ellips</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>Rita en pil</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Skriv text</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>Etikett med pil och text</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>Ta bort formen</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>Töm anteckningarna</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>Ställ in pennans färg</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>Ställ in textens teckensnitt</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>Öppna fönstret Om</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Sätt ihop</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>Infoga kommentarer och svar</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>Linjetext</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>Etikett med linje och text</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>Penntyp</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>Ställ in penntyp</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>Streckkodsigenkänning</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>Känn igen streckkoden i bilden</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>Ställ in systemparametrarna </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>Flytta hela mappen till den valda mappen</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>Ta en bild nu och skriv ut den</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>Grundverktygsfält</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>Redigeringsverktygsfält</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>Återställningsverktygsfält</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>Mappanel 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>Filpanel</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>Bilder (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>Det här språket kunde inte väljas!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>Skickar bilder</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (kinesiska)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English (engelska)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (arabiska)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch (tyska)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (japanska)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα (Grekland)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska (Polen)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык (ryska)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française (franska)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (koreanska)</translation>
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
        <translation>Sverige</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (Taiwan)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>Grundverktyg</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>Verktygsfält för bildbehandling</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>Verktygsfält för video</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>Inspelning med extrakamera</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>Spela in med extrakameran</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>Avancerat verktygsfält</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>Avancerad textigenkänning (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>Verktygsfält för export</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>Verktyg för sammansättning och export</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>Redigeringsverktyg</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>Anteckningsverktyg</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>Redigeringsverktyg 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>Återställningsverktyg</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Hämtning</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>Bilder (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Word-dokument (*.doc);;Textfil (*.txt);;Excel-arbetsbok (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Sätt ihop bilder</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Sätt ihop</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Töm</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>Ta bort tomrum</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Den sammansatta filen skapas, vänta!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>Välj först det tomma område som ska tas bort!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Inga filer att sätta ihop hittades!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Inte tillräckligt med diskutrymme. Frigör utrymme!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Sammansättningen är klar!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>Sidbrytning</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>För många filer att sätta ihop! Gränsen är 50.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>tishi</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>Dokumentet kunde inte öppnas</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>Meddelande 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>För många filer! Gränsen är 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>Egenskapsfilter</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Svår</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typisk</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Klarad</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Ej klarad</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Bevaka</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>Beskurna filer</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>Filen kunde inte sparas. Kontrollera om filnamnet innehåller specialtecken!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>Filen kunde inte sparas!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>Förhandsvisning av video</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° höger</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° vänster</translation>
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
        <translation>Markera</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Vänd</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>Räta upp</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>Ta bort svarta kanter</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Tröskel</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>Namngivning</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Filtyp</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>Siffror</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>Bildserie</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>Förhandsvisningen kunde inte starta. Kontrollera enheten!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Svartvitt</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>Numrering</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>Förhandsvisningen kunde inte stoppas. Kontrollera enheten!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Namnet är för långt! Högst 20 tecken.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>Den aktuella bildmappen finns inte. Skapa den först!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>Räta upp och beskär:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>Pappersstorlek:</translation>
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
        <translation>Sätt ihop id-kort (ta två bilder enligt anvisning)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>Skriv ut som tagen (ingen svartvit bearbetning)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>Exponering:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Exemplar:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Kalibrera</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>Kalibreringskort:</translation>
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
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>Infoga kommentarer och svar</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>Infoga svarsbild</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>Ta svarsbild</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Öppna fil</translation>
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
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>Skanna hela provet</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>Sortera och beskär</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>Beskurna filer</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>Återställ uppgifterna</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>Ursprungliga uppgifter</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>Kommentera och redigera</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>Redigerade filer</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>Sätt ihop och exportera</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>Sammansatta filer</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>Bläddra bland filer</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Ta bort från listan</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Öppna mappen den ligger i</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Ersätta filen med samma namn?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Inte tillräckligt med diskutrymme. Frigör utrymme!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Inläsningen misslyckades</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>Ingen enhet hittades!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>BindToStorage-fel</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>Fel:

Enheten används av ett annat program.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>Videon avbröts. Kontrollera enheten!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>Ingen enhet hittades</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Sparmapp</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>Beskär</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>Utskriftsjustering:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>Markera alla bilder</translation>
    </message>
</context>
</TS>
