<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>التعرف على التحديد</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>أسماء</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>تعذر حذف الملف!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>تعذر حذف صور الصفحات!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>الاسم طويل جدًا! 20 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>تعذرت إعادة تسمية الملف! تحقق من خلو الاسم من الرموز الخاصة.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>اسم المجلد طويل جدًا! 20 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>تعذر حذف المجلد</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>تعذر إنشاء المجلد. تحقق من خلو الاسم من الرموز الخاصة.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>استيراد ملف واحد أو أكثر</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>استيراد مجلد</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>تعذر استيراد المجلد الفرعي</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>هل تريد استبدال الملف الذي يحمل الاسم نفسه؟</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>الاسم طويل جدًا! 20 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>فشل الحذف!</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>الاسم طويل جدًا! 20 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>هل تريد استبدال الملف الذي يحمل الاسم نفسه؟</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>لا توجد مساحة كافية على القرص. يرجى تحرير بعض المساحة!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>دمج الصور</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>العناصر</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>جارٍ إنشاء الملف المدمج، يرجى الانتظار!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>ارتفاع الصورة خاطئ: المسار غير صحيح</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>لم يُعثر على ملفات للدمج!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>لا توجد مساحة كافية على القرص. يرجى تحرير بعض المساحة!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>اكتمل الدمج!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>عدد ملفات الدمج كبير جدًا! الحد الأقصى 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>سؤال اختيار</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>صعب</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>خاطئ</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>نموذجي</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>متقن</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>غير متقن</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>متابعة خاصة</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>اختيار واحد</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>اختيار متعدد</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>اسم الملف </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>no</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>لا يمكن أن يحتوي اسم الملف على</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>أو رموزًا مشابهة!</translation>
    </message>
</context>
<context>
    <name>FolderNameDlg</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>تعذر تحميل اللغة المختارة!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>جارٍ المعالجة، يرجى الانتظار!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>إدارة المستندات</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>تكبير الصورة</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>تصغير الصورة</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>دمج الصور</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>دمج عدة صور بعضها تحت بعض في صورة واحدة</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>دمج حر</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>ترتيب عدة صور بحرية في صورة واحدة</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>تمييز النص</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>الرسم بالقلم</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>رسم خط مستقيم</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>رسم مستطيل</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>رسم شكل بيضوي</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>رسم سهم</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>كتابة نص</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>تعليق بسهم ونص</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>حذف الشكل</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>مسح التعليقات</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>تعيين لون القلم</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>تعيين خط النص</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>فتح نافذة حول البرنامج</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>إدراج تعليقات وإجابات</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>خط ونص</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>تعليق بخط ونص</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>نوع القلم</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>تعيين نوع القلم</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>التعرف على الباركود</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>التعرف على الباركود في الصورة</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>تعيين معلمات النظام </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>نقل المجلد بأكمله إلى المجلد الذي تختاره</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>التقاط صورة الآن وطباعتها</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>شريط الأدوات الأساسي</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>شريط أدوات التحرير</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>شريط أدوات الاستعادة</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>لوحة المجلدات 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>لوحة الملفات</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>صور (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>تعذر اختيار هذه اللغة!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>إرسال صور</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (الصينية)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English (الإنجليزية)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. </translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch (الألمانية)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (اليابانية)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα (اليونان)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska (بولندا)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык (الروسية)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française (الفرنسية)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (الكورية)</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa (البرتغال)</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España (إسبانيا)</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige (السويد)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (تايوان)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>الأدوات الأساسية</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>شريط أدوات معالجة الصور</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>شريط أدوات الفيديو</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>تسجيل بالكاميرا الإضافية</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>التسجيل بالكاميرا الإضافية</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>شريط الأدوات المتقدمة</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>التعرف المتقدم على النصوص (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>شريط أدوات التصدير</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>أدوات الدمج والتصدير</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>أدوات التحرير</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>أدوات التعليق</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>أدوات التحرير 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>أدوات الاستعادة</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>الالتقاط</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>صور (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>مستند Word (*.doc);;ملف نصي (*.txt);;مصنف Excel (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>دمج الصور</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>حذف الصورة</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>حذف الفراغ</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>جارٍ إنشاء الملف المدمج، يرجى الانتظار!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>حدد أولًا المساحة الفارغة التي تريد حذفها!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>لم يُعثر على ملفات للدمج!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>لا توجد مساحة كافية على القرص. يرجى تحرير بعض المساحة!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>اكتمل الدمج!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>فاصل الصفحات</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>عدد ملفات الدمج كبير جدًا! الحد الأقصى 50.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>tishi</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>تعذر فتح المستند</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>تنبيه 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>عدد الملفات كبير جدًا! الحد الأقصى 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>تصفية الخصائص</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>خاطئ</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>صعب</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>نموذجي</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>متقن</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>غير متقن</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>متابعة خاصة</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>الملفات المقصوصة</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>تعذر حفظ الملف. تحقق من خلو اسم الملف من الرموز الخاصة!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>تعذر حفظ الملف!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>معاينة الفيديو</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° يمينًا</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° يسارًا</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>الحدة</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>التعريض</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>تقويم</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>إزالة الحواف السوداء</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>العتبة</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>نوع الصورة</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>نوع الملف</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>البادئة</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>الخطوة</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>التقاط متتابع</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>تعذر بدء المعاينة. يرجى التحقق من الجهاز!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>ملون</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>أبيض وأسود</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>ترقيم تلقائي</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>تسمية يدوية</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>حسب الباركود</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>تعذر إيقاف المعاينة. يرجى التحقق من الجهاز!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>الاسم طويل جدًا! 20 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>مجلد الالتقاط الحالي غير موجود. يرجى إنشاؤه أولًا!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>التقويم والقص:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>حجم الورق:</translation>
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
        <translation>دمج بطاقة الهوية (التقط مرتين حسب التنبيه)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>الطباعة كما التُقطت (دون معالجة بالأبيض والأسود)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>تعريض تلقائي</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>التعريض:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;عدد النسخ:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>الحفظ في:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>بطاقة المعايرة:</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>إدراج تعليقات وإجابات</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>إدراج صورة الإجابة</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>التقاط صورة الإجابة</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.tiff )</source>
        <translation>صور (*.png *.bmp *.jpg *.tiff )</translation>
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
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>مسح الورقة كاملة</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>التصنيف والقص</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>الملفات المقصوصة</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>استعادة الأسئلة الأصلية</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>الأسئلة الأصلية</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>التعليق والتحرير</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>الملفات المحررة</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>الدمج والتصدير</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>الملفات المدمجة</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>استعراض الملفات</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>فتح الصورة</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>إزالة من القائمة</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>فتح المجلد الذي يحتويها</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>هل تريد استبدال الملف الذي يحمل الاسم نفسه؟</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>لا توجد مساحة كافية على القرص. يرجى تحرير بعض المساحة!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>فشل التحميل</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>لم يُعثر على أي جهاز!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>خطأ BindToStorage</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>خطأ:

الجهاز قيد الاستخدام من برنامج آخر.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>توقف الفيديو. يرجى التحقق من الجهاز!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>لم يُكتشف أي جهاز</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>مجلد الحفظ</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>بدء القص</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>ضبط الطباعة:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>تحديد كل الصور</translation>
    </message>
</context>
</TS>
