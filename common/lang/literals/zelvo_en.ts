<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>Recognise selection</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>The file could not be deleted!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>The page pictures could not be deleted!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>The name is too long! At most 20 characters.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>The file could not be renamed! Check the name for special characters.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>The folder name is too long! At most 20 characters.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>The folder could not be deleted</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>The folder could not be created. Check the name for special characters.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>Import one or more files</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>Import folder</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>The subfolder could not be imported</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Replace the file of the same name?</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>The name is too long! At most 20 characters.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>Deleting failed!</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>The name is too long! At most 20 characters.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Replace the file of the same name?</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>Not enough disk space. Please free some space!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Compose pictures</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Compose</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>Parts</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Composing the file, please wait!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>Wrong picture height: the path is wrong</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>No files to compose were found!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Not enough disk space. Please free some space!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Composing finished!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>Too many files to compose! The limit is 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Choice question</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typical</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Mastered</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Not mastered</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>Single choice</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>Multiple choice</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>File name </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>A file name cannot contain</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>or similar symbols!</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>The chosen language could not be loaded!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>Working, please wait!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>Document management</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Zoom in on the picture</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Zoom out of the picture</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>Compose pictures</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>Put several pictures one below the other into one</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>Free composition</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>Arrange several pictures freely into one</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>Highlight text</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>Draw with a pencil</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Draw a line</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Draw a rectangle</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Draw an ellipse</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>Draw an arrow</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Write text</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>Label with an arrow and text</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>Delete the shape</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>Clear the annotations</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>Set the pen colour</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>Set the text font</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>Open the About window</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Compose</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>Insert remarks and answers</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>Line text</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>Label with a line and text</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>Pen type</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>Set the pen type</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>Barcode recognition</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>Recognise the barcode in the picture</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>Set the system parameters </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>Move the whole folder to the folder you browse to</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>Take a picture now and print it</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>Basic tool bar</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>Editing tool bar</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>Restore tool bar</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>Folder panel 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>File panel</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>Images (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>This language could not be chosen!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>Sending pictures</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (Chinese)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (Arabic)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch (German)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (Japanese)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα (Greece)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska (Poland)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык (Russian)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française (French)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (Korean)</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa (Portugal)</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España (Spain)</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige (Sweden)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (Taiwan)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>Basic tools</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>Picture processing tool bar</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>Video tool bar</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>Auxiliary camera recording</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>Record with the auxiliary camera</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>Advanced tool bar</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>Advanced text recognition (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>Export tool bar</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>Compose &amp; export tools</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>Editing tools</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>Annotation tools</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>Editing tools 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>Restore tools</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>Images (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Word document (*.doc);;Text file (*.txt);;Excel workbook (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Compose pictures</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Compose</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Delete picture</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>Delete blank</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Composing the file, please wait!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>First select the blank area to delete!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>No files to compose were found!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Not enough disk space. Please free some space!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Composing finished!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>Page break</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>Too many files to compose! The limit is 50.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>tishi</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>The document could not be opened</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>Note 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>Too many files! The limit is 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>Property filter</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typical</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Mastered</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>To learn</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Watch</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>Cropped files</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>The file could not be saved. Check the file name for special characters!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>The file could not be saved!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>Video preview</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° right</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° left</translation>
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
        <translation>Select</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>Deskew</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>Remove black edges</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Picture type</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>Naming</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>The preview could not start. Please check the device!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>Auto-numbered</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>By hand</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>By barcode</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>The preview could not stop. Please check the device!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>The name is too long! At most 20 characters.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>The current capture folder does not exist. Please create it first!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>Deskew and crop:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>Paper size:</translation>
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
        <translation>Combine ID card (capture twice as prompted)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>Print as captured (no black-and-white processing)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>Automatic exposure</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>Exposure:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copies:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save to:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>Calibration card:</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>Insert remarks and answers</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>Insert answer picture</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>Capture answer picture</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.tiff )</source>
        <translation>Images (*.png *.bmp *.jpg *.tiff )</translation>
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
        <translation>Help</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>Whole-paper scan</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>Sort and crop</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>Cropped files</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>Restore questions</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>Original questions</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>Annotate &amp; edit</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>Edited files</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>Compose &amp; export</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>Composed files</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>Browse files</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remove from list</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Open containing folder</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Replace the file of the same name?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Not enough disk space. Please free some space!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Loading failed</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>No device was found!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>BindToStorage error</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>Error:

The device is in use by another program.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>The video stopped. Please check the device!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>No device detected</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Save folder</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>Start cropping</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>Print adjustment:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>Select all pictures</translation>
    </message>
</context>
</TS>
