<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>Αναγνώριση επιλογής</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>Ονόματα</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του αρχείου!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>Δεν ήταν δυνατή η διαγραφή των εικόνων σελίδων!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Το όνομα είναι πολύ μεγάλο! Έως 20 χαρακτήρες.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>Δεν ήταν δυνατή η μετονομασία του αρχείου! Ελέγξτε αν το όνομα έχει ειδικούς χαρακτήρες.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>Το όνομα του φακέλου είναι πολύ μεγάλο! Έως 20 χαρακτήρες.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του φακέλου</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου. Ελέγξτε αν το όνομα έχει ειδικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>Εισαγωγή ενός ή περισσότερων αρχείων</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>Εισαγωγή φακέλου</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>Δεν ήταν δυνατή η εισαγωγή του υποφακέλου</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Αντικατάσταση του αρχείου με το ίδιο όνομα;</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Το όνομα είναι πολύ μεγάλο! Έως 20 χαρακτήρες.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>Η διαγραφή απέτυχε!</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Το όνομα είναι πολύ μεγάλο! Έως 20 χαρακτήρες.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Αντικατάσταση του αρχείου με το ίδιο όνομα;</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>Δεν υπάρχει αρκετός χώρος στον δίσκο. Ελευθερώστε χώρο!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Σύνθεση εικόνων</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Σύνθεση</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>Στοιχεία</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Δημιουργία του σύνθετου αρχείου, περιμένετε!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>Λάθος ύψος εικόνας: η διαδρομή είναι λάθος</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Δεν βρέθηκαν αρχεία για σύνθεση!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Δεν υπάρχει αρκετός χώρος στον δίσκο. Ελευθερώστε χώρο!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Η σύνθεση ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>Πάρα πολλά αρχεία για σύνθεση! Το όριο είναι 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Ερώτηση επιλογής</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Δύσκολη</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Λάθος</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Τυπική</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Κατακτήθηκε</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Δεν κατακτήθηκε</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Προσοχή</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>Μία επιλογή</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>Πολλαπλή επιλογή</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>Όνομα αρχείου </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>Ένα όνομα αρχείου δεν μπορεί να περιέχει</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>ή παρόμοια σύμβολα!</translation>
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
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>Δεν ήταν δυνατή η φόρτωση της επιλεγμένης γλώσσας!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>Γίνεται επεξεργασία, περιμένετε!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>Διαχείριση εγγράφων</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Μεγέθυνση εικόνας</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Σμίκρυνση εικόνας</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>Σύνθεση εικόνων</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>Σύνθεση πολλών εικόνων τη μία κάτω από την άλλη σε μία</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>Ελεύθερη σύνθεση</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>Ελεύθερη σύνθεση πολλών εικόνων σε μία</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>Επισήμανση κειμένου</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>Σχεδίαση με μολύβι</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Σχεδίαση γραμμής</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Σχεδίαση ορθογωνίου</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Σχεδίαση έλλειψης</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>Σχεδίαση βέλους</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Γραφή κειμένου</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>Σημείωση με βέλος και κείμενο</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>Διαγραφή σχήματος</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>Εκκαθάριση σημειώσεων</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>Ορισμός χρώματος πένας</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>Ορισμός γραμματοσειράς κειμένου</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>Άνοιγμα παραθύρου «Σχετικά»</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Σύνθεση</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>Εισαγωγή σχολίων και απαντήσεων</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>Γραμμή με κείμενο</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>Σημείωση με γραμμή και κείμενο</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>Τύπος πένας</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>Ορισμός τύπου πένας</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>Αναγνώριση γραμμωτού κώδικα</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>Αναγνώριση του γραμμωτού κώδικα στην εικόνα</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>Ορισμός παραμέτρων συστήματος </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>Μετακίνηση ολόκληρου του φακέλου στον φάκελο που επιλέγετε</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>Φωτοαντίγραφο</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>Λήψη εικόνας τώρα και εκτύπωσή της</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>Βασική γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>Γραμμή εργαλείων επεξεργασίας</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>Γραμμή εργαλείων επαναφοράς</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>Πλαίσιο φακέλων 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>Πλαίσιο αρχείων</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>Εικόνες (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>Δεν ήταν δυνατή η επιλογή αυτής της γλώσσας!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Αρχείο PDF (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>Αποστολή εικόνων</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (Κινεζικά)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English (Αγγλικά)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (Αραβικά)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch (Γερμανικά)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (Ιαπωνικά)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska (Πολωνία)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык (Ρωσικά)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française (Γαλλικά)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (Κορεατικά)</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa (Πορτογαλία)</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España (Ισπανία)</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige (Σουηδία)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (Ταϊβάν)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>Βασικά εργαλεία</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>Γραμμή εργαλείων επεξεργασίας εικόνας</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>Γραμμή εργαλείων βίντεο</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>Εγγραφή με βοηθητική κάμερα</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>Εγγραφή με τη βοηθητική κάμερα</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>Γραμμή εργαλείων για προχωρημένους</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>Προηγμένη αναγνώριση κειμένου (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>Γραμμή εργαλείων εξαγωγής</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>Εργαλεία σύνθεσης &amp; εξαγωγής</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>Εργαλεία επεξεργασίας</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>Εργαλεία σημειώσεων</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>Εργαλεία επεξεργασίας 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>Εργαλεία επαναφοράς</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>Εικόνες (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Έγγραφο Word (*.doc);;Αρχείο κειμένου (*.txt);;Βιβλίο εργασίας Excel (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Σύνθεση εικόνων</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Σύνθεση</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Διαγραφή εικόνας</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>Διαγραφή κενού</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Δημιουργία του σύνθετου αρχείου, περιμένετε!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>Επιλέξτε πρώτα την κενή περιοχή που θα διαγραφεί!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Δεν βρέθηκαν αρχεία για σύνθεση!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Δεν υπάρχει αρκετός χώρος στον δίσκο. Ελευθερώστε χώρο!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Η σύνθεση ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>Αλλαγή σελίδας</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>Πάρα πολλά αρχεία για σύνθεση! Το όριο είναι 50.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>tishi</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του εγγράφου</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>Σημείωση 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>Πάρα πολλά αρχεία! Το όριο είναι 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>Φίλτρο ιδιοτήτων</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Λάθος</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Δύσκολη</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Τυπική</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Λυμένα</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Άλυτα</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Προσοχή</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>Περικομμένα αρχεία</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου. Ελέγξτε αν το όνομα έχει ειδικούς χαρακτήρες!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>Προεπισκόπηση βίντεο</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° δεξιά</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° αριστερά</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ζουμ +</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Ζουμ −</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Αναστροφή</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Φωτειν.</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Αντίθεση</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Κορεσμός</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Οξύτητα</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Έκθεση</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>Ίσιωμα</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>Αφαίρεση μαύρων άκρων</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Κατώφλι</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Τύπος εικόνας</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>Ονομασία</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Τύπος αρχείου</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Πρόθεμα</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>Ψηφία</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Βήμα</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>Διαδοχικές λήψεις</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>Δεν ήταν δυνατή η έναρξη της προεπισκόπησης. Ελέγξτε τη συσκευή!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Έγχρωμη</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Ασπρόμαυρη</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>Αρίθμηση</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>Με barcode</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>Δεν ήταν δυνατή η διακοπή της προεπισκόπησης. Ελέγξτε τη συσκευή!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Το όνομα είναι πολύ μεγάλο! Έως 20 χαρακτήρες.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>Ο τρέχων φάκελος λήψης δεν υπάρχει. Δημιουργήστε τον πρώτα!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>Ίσιωμα και περικοπή:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>Μέγεθος χαρτιού:</translation>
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
        <translation>Σύνθεση ταυτότητας (δύο λήψεις κατά την υπόδειξη)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>Εκτύπωση όπως λήφθηκε (χωρίς ασπρόμαυρη επεξεργασία)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>Αυτόματη έκθεση</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>Έκθεση:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Αντίτυπα:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Αποθήκευση σε:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>Κάρτα βαθμονόμησης:</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να το αντικαταστήσετε;</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>Εισαγωγή σχολίων και απαντήσεων</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>Εισαγωγή απάντησης</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>Λήψη απάντησης</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.tiff )</source>
        <translation>Εικόνες (*.png *.bmp *.jpg *.tiff )</translation>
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
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>Σάρωση ολόκληρου του γραπτού</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>Ταξινόμηση και περικοπή</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>Περικομμένα αρχεία</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>Επαναφορά ερωτήσεων</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>Αρχικές ερωτήσεις</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>Σχολιασμός &amp; επεξεργασία</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>Επεξεργασμένα αρχεία</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>Σύνθεση &amp; εξαγωγή</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>Σύνθετα αρχεία</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>Περιήγηση αρχείων</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>Άνοιγμα εικόνας</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Αφαίρεση από τη λίστα</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Εκκαθάριση λίστας</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Άνοιγμα φακέλου προέλευσης</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Αντικατάσταση του αρχείου με το ίδιο όνομα;</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Δεν υπάρχει αρκετός χώρος στον δίσκο. Ελευθερώστε χώρο!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Η φόρτωση απέτυχε</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>Δεν βρέθηκε συσκευή!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>Σφάλμα BindToStorage</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>Σφάλμα:

Η συσκευή χρησιμοποιείται από άλλο πρόγραμμα.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>Το βίντεο διακόπηκε. Ελέγξτε τη συσκευή!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>Δεν εντοπίστηκε συσκευή</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Φάκελος αποθήκευσης</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>Έναρξη περικοπής</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>Ρύθμιση εκτύπωσης:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>Επιλογή όλων των εικόνων</translation>
    </message>
</context>
</TS>
