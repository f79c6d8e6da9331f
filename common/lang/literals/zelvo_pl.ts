<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>Rozpoznaj zaznaczenie</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>Nazwy</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>Nie można usunąć pliku!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>Nie można usunąć obrazów stron!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Nazwa jest za długa! Najwyżej 20 znaków.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>Nie można zmienić nazwy pliku! Sprawdź, czy nazwa nie zawiera znaków specjalnych.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>Nazwa folderu jest za długa! Najwyżej 20 znaków.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>Nie można usunąć folderu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>Nie można utworzyć folderu. Sprawdź, czy nazwa nie zawiera znaków specjalnych.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>Importuj jeden lub więcej plików</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>Importuj folder</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>Nie można zaimportować podfolderu</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Zastąpić plik o tej samej nazwie?</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Nazwa jest za długa! Najwyżej 20 znaków.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>Usuwanie nie powiodło się!</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Nazwa jest za długa! Najwyżej 20 znaków.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Zastąpić plik o tej samej nazwie?</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>Za mało miejsca na dysku. Zwolnij trochę miejsca!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Łączenie obrazów</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>Elementy</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Trwa tworzenie połączonego pliku, proszę czekać!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>Błędna wysokość obrazu: błędna ścieżka</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Nie znaleziono plików do połączenia!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Za mało miejsca na dysku. Zwolnij trochę miejsca!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Łączenie zakończone!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>Za dużo plików do połączenia! Limit to 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Pytanie wyboru</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Trudne</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Błędne</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typowe</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Opanowane</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Nieopanowane</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Ważne</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>Jednokrotny wybór</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>Wielokrotny wybór</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>Nazwa pliku </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>Nazwa pliku nie może zawierać</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>ani podobnych symboli!</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>Nie można wczytać wybranego języka!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>Trwa przetwarzanie, proszę czekać!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>Zarządzanie dokumentami</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Powiększ obraz</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Pomniejsz obraz</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>Łączenie obrazów</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>Połącz kilka obrazów jeden pod drugim w jeden</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>Swobodne łączenie</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>Swobodnie połącz kilka obrazów w jeden</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>Wyróżnij tekst</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>Rysuj ołówkiem</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Rysuj linię</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Rysuj prostokąt</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Rysuj elipsę</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>Rysuj strzałkę</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Wpisz tekst</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>Opis ze strzałką i tekstem</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>Usuń kształt</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>Wyczyść adnotacje</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>Ustaw kolor pióra</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>Ustaw czcionkę tekstu</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>Otwórz okno „O programie”</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>Wstaw uwagi i odpowiedzi</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>Tekst z linią</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>Opis z linią i tekstem</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>Rodzaj pióra</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>Ustaw rodzaj pióra</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>Rozpoznawanie kodów kreskowych</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>Rozpoznaj kod kreskowy na obrazie</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>Ustaw parametry systemu </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>Przenieś cały folder do wybranego folderu</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>Zrób zdjęcie teraz i wydrukuj je</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>Podstawowy pasek narzędzi</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>Pasek narzędzi edycji</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>Pasek narzędzi przywracania</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>Panel folderów 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>Panel plików</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>Obrazy (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>Nie można wybrać tego języka!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>Wysyłanie obrazów</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (chiński)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English (angielski)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (arabski)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch (niemiecki)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (japoński)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα (Grecja)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык (rosyjski)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française (francuski)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (koreański)</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa (Portugalia)</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España (Hiszpania)</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige (Szwecja)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (Tajwan)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>Narzędzia podstawowe</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>Pasek narzędzi obróbki obrazu</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>Pasek narzędzi wideo</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>Nagrywanie kamerą pomocniczą</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>Nagrywaj kamerą pomocniczą</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>Pasek narzędzi zaawansowanych</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>Zaawansowane rozpoznawanie tekstu (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>Pasek narzędzi eksportu</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>Narzędzia łączenia i eksportu</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>Narzędzia edycji</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>Narzędzia adnotacji</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>Narzędzia edycji 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>Narzędzia przywracania</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Pozyskiwanie</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>Obrazy (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Dokument Word (*.doc);;Plik tekstowy (*.txt);;Skoroszyt Excel (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Łączenie obrazów</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>Usuń puste miejsce</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Trwa tworzenie połączonego pliku, proszę czekać!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>Najpierw zaznacz puste miejsce do usunięcia!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Nie znaleziono plików do połączenia!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Za mało miejsca na dysku. Zwolnij trochę miejsca!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Łączenie zakończone!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>Podział strony</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>Za dużo plików do połączenia! Limit to 50.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>tishi</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>Nie można otworzyć dokumentu</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>Uwaga 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>Za dużo plików! Limit to 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>Filtr właściwości</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Błędne</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Trudne</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typowe</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Umiem</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Do nauki</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Ważne</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>Przycięte pliki</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>Nie można zapisać pliku. Sprawdź, czy nazwa nie zawiera znaków specjalnych!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>Nie można zapisać pliku!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>Podgląd wideo</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° w prawo</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° w lewo</translation>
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
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Ekspozycja</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>Prostuj</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>Usuń czarne brzegi</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Rodzaj obrazu</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>Nazywanie</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefiks</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>Seria zdjęć</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>Nie można uruchomić podglądu. Sprawdź urządzenie!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Czarno-biały</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>Numerowanie</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>Nie można zatrzymać podglądu. Sprawdź urządzenie!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Nazwa jest za długa! Najwyżej 20 znaków.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>Bieżący folder zdjęć nie istnieje. Najpierw go utwórz!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>Prostowanie i przycinanie:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>Rozmiar papieru:</translation>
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
        <translation>Łączenie dowodu (dwa zdjęcia według wskazówek)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>Drukuj bez zmian (bez przetwarzania na czarno-białe)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>Automatyczna ekspozycja</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>Ekspozycja:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kopie:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>Karta kalibracyjna:</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>Wstaw uwagi i odpowiedzi</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>Wstaw obraz odpowiedzi</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>Zrób zdjęcie odpowiedzi</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.tiff )</source>
        <translation>Obrazy (*.png *.bmp *.jpg *.tiff )</translation>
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
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>Skanowanie całej pracy</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>Sortowanie i przycinanie</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>Przycięte pliki</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>Przywracanie zadań</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>Oryginalne zadania</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>Adnotacje i edycja</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>Edytowane pliki</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>Łączenie i eksport</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>Połączone pliki</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>Przeglądanie plików</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Otwórz folder zawierający</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Zastąpić plik o tej samej nazwie?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Za mało miejsca na dysku. Zwolnij trochę miejsca!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Wczytywanie nie powiodło się</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>Nie znaleziono urządzenia!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>Błąd BindToStorage</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>Błąd:

Urządzenie jest używane przez inny program.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>Obraz wideo został przerwany. Sprawdź urządzenie!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>Nie wykryto urządzenia</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Folder zapisu</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>Regulacja wydruku:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>Zaznacz wszystkie obrazy</translation>
    </message>
</context>
</TS>
