<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>Reconnaître la sélection</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>Impossible de supprimer le fichier !</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>Impossible de supprimer les images des pages !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Le nom est trop long ! 20 caractères au plus.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>Impossible de renommer le fichier ! Vérifiez que le nom ne contient pas de caractères spéciaux.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>Le nom du dossier est trop long ! 20 caractères au plus.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>Impossible de supprimer le dossier</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>Impossible de créer le dossier. Vérifiez que le nom ne contient pas de caractères spéciaux.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>Importer un ou plusieurs fichiers</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>Impossible d&apos;importer le sous-dossier</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Remplacer le fichier du même nom ?</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Le nom est trop long ! 20 caractères au plus.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>La suppression a échoué !</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Le nom est trop long ! 20 caractères au plus.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Remplacer le fichier du même nom ?</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>Espace disque insuffisant. Libérez de la place !</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Assembler des images</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>Éléments</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Création du fichier assemblé, veuillez patienter !</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>Hauteur d&apos;image incorrecte : le chemin est faux</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Aucun fichier à assembler n&apos;a été trouvé !</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Espace disque insuffisant. Libérez de la place !</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Assemblage terminé !</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>Trop de fichiers à assembler ! La limite est de 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Question à choix</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typique</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Maîtrisée</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Non maîtrisée</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>Choix unique</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>Nom de fichier </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>Un nom de fichier ne peut pas contenir</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>ou des symboles semblables !</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>Impossible de charger la langue choisie !</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>Traitement en cours, veuillez patienter !</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>Gestion des documents</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Agrandir l&apos;image</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Réduire l&apos;image</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>Assembler des images</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>Assembler plusieurs images l&apos;une sous l&apos;autre en une seule</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>Assemblage libre</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>Assembler librement plusieurs images en une seule</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>Surligner le texte</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>Dessiner au crayon</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Tracer une ligne</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Tracer un rectangle</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Tracer une ellipse</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>Tracer une flèche</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Écrire du texte</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>Annotation par flèche et texte</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>Supprimer la forme</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>Effacer les annotations</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>Choisir la couleur du crayon</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>Choisir la police du texte</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>Ouvrir la fenêtre « À propos »</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>Insérer remarques et réponses</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>Ligne et texte</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>Annotation par ligne et texte</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>Type de crayon</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>Choisir le type de crayon</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>Lecture de code-barres</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>Lire le code-barres de l&apos;image</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>Régler les paramètres du système </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>Déplacer tout le dossier dans le dossier choisi</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>Prendre une photo maintenant et l&apos;imprimer</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>Barre d&apos;outils de base</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>Barre d&apos;outils d&apos;édition</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>Barre d&apos;outils de restauration</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>Panneau des dossiers 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>Panneau des fichiers</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>Images (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>Impossible de choisir cette langue !</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>Envoi d&apos;images</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (chinois)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English (anglais)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (arabe)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch (allemand)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (japonais)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα (Grèce)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska (Pologne)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык (russe)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (coréen)</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa (Portugal)</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España (Espagne)</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige (Suède)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (Taïwan)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>Outils de base</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>Barre d&apos;outils de traitement d&apos;image</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>Barre d&apos;outils vidéo</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>Enregistrement par caméra auxiliaire</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>Enregistrer avec la caméra auxiliaire</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>Barre d&apos;outils avancée</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>Reconnaissance de texte avancée (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>Barre d&apos;outils d&apos;exportation</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>Outils d&apos;assemblage et d&apos;exportation</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>Outils d&apos;édition</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>Outils d&apos;annotation</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>Outils d&apos;édition 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>Outils de restauration</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>Images (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Document Word (*.doc);;Fichier texte (*.txt);;Classeur Excel (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Assembler des images</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>Supprimer le blanc</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Création du fichier assemblé, veuillez patienter !</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>Sélectionnez d&apos;abord la zone vide à supprimer !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Aucun fichier à assembler n&apos;a été trouvé !</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Espace disque insuffisant. Libérez de la place !</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Assemblage terminé !</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>Saut de page</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>Trop de fichiers à assembler ! La limite est de 50.</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>Impossible d&apos;ouvrir le document</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>Information 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>Trop de fichiers ! La limite est de 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>Filtre des propriétés</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Typique</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Maîtrisée</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>À suivre</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>Fichiers recadrés</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>Impossible d&apos;enregistrer le fichier. Vérifiez que le nom ne contient pas de caractères spéciaux !</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>Impossible d&apos;enregistrer le fichier !</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>Aperçu vidéo</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° à droite</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° à gauche</translation>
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
        <translation>Cadre</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Bouger</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>Redresser</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>Supprimer les bords noirs</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>Nommage</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photographier</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>Rafale</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>Impossible de démarrer l&apos;aperçu. Vérifiez l&apos;appareil !</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>Nom manuel</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>Impossible d&apos;arrêter l&apos;aperçu. Vérifiez l&apos;appareil !</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Le nom est trop long ! 20 caractères au plus.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>Le dossier d&apos;acquisition actuel n&apos;existe pas. Créez-le d&apos;abord !</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>Redresser et rogner :</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>Format du papier :</translation>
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
        <translation>Assembler la carte d&apos;identité (deux prises selon l&apos;invite)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>Imprimer tel quel (sans traitement noir et blanc)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>Exposition :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copies :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>Carte de calibrage :</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>Insérer remarques et réponses</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>Insérer l&apos;image de la réponse</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>Photographier la réponse</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>Numériser la copie entière</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>Trier et recadrer</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>Fichiers recadrés</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>Restaurer les questions</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>Questions d&apos;origine</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>Annoter et modifier</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>Fichiers modifiés</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>Assembler et exporter</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>Fichiers assemblés</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>Parcourir les fichiers</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>Ouvrir l&apos;image</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Remplacer le fichier du même nom ?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Espace disque insuffisant. Libérez de la place !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>Aucun appareil trouvé !</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>Erreur BindToStorage</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>Erreur :

L&apos;appareil est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>La vidéo s&apos;est interrompue. Vérifiez l&apos;appareil !</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>Aucun appareil détecté</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>Réglage de l&apos;impression :</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photographier</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>Sélectionner toutes les images</translation>
    </message>
</context>
</TS>
