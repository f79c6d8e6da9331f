<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>Reconocer la selección</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>¡No se pudo eliminar el archivo!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>¡No se pudieron eliminar las imágenes de las páginas!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>¡El nombre es demasiado largo! Como máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>¡No se pudo cambiar el nombre del archivo! Compruebe si el nombre contiene caracteres especiales.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>¡El nombre de la carpeta es demasiado largo! Como máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>No se pudo eliminar la carpeta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>No se pudo crear la carpeta. Compruebe si el nombre contiene caracteres especiales.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>Importar uno o varios archivos</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>Importar carpeta</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>No se pudo importar la subcarpeta</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>¿Reemplazar el archivo con el mismo nombre?</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>¡El nombre es demasiado largo! Como máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>¡No se pudo eliminar!</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>¡El nombre es demasiado largo! Como máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>¿Reemplazar el archivo con el mismo nombre?</translation>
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
        <translation>No hay espacio suficiente en el disco. ¡Libere espacio!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Combinar imágenes</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>Elementos</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Creando el archivo combinado, ¡espere por favor!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>Altura de imagen errónea: la ruta es incorrecta</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>¡No se encontraron archivos para combinar!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>No hay espacio suficiente en el disco. ¡Libere espacio!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>¡Combinación terminada!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>¡Demasiados archivos para combinar! El límite es 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Pregunta de opción</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Errónea</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Típica</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Dominada</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>No dominada</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Atención especial</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>Opción única</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>Nombre de archivo </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>Un nombre de archivo no puede contener</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>ni símbolos similares.</translation>
    </message>
</context>
<context>
    <name>FolderNameDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>¡No se pudo cargar el idioma elegido!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>Procesando, ¡espere por favor!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>Gestión de documentos</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Ampliar la imagen</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Reducir la imagen</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>Combinar imágenes</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>Combinar varias imágenes, una debajo de otra, en una sola</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>Combinación libre</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>Combinar libremente varias imágenes en una sola</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>Resaltar texto</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>Dibujar a lápiz</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Dibujar una línea</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Dibujar un rectángulo</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Dibujar una elipse</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>Dibujar una flecha</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Escribir texto</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>Anotación con flecha y texto</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>Eliminar la forma</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>Borrar las anotaciones</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>Definir el color del lápiz</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>Definir la fuente del texto</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>Abrir la ventana Acerca de</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>Insertar notas y respuestas</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>Texto con línea</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>Anotación con línea y texto</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>Tipo de lápiz</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>Definir el tipo de lápiz</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>Reconocimiento de código de barras</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>Reconocer el código de barras de la imagen</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>Definir los parámetros del sistema </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>Mover toda la carpeta a la carpeta elegida</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>Tomar una foto ahora e imprimirla</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>Barra de herramientas básica</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>Barra de herramientas de edición</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>Barra de herramientas de restauración</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>Panel de carpetas 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>Panel de archivos</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>Imágenes (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>¡No se pudo elegir este idioma!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>Envío de imágenes</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (chino)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English (inglés)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (árabe)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch (alemán)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (japonés)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα (Grecia)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska (Polonia)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык (ruso)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française (francés)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (coreano)</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa (Portugal)</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige (Suecia)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (Taiwán)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>Herramientas básicas</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>Barra de herramientas de tratamiento de imagen</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>Barra de herramientas de vídeo</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>Grabación con cámara auxiliar</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>Grabar con la cámara auxiliar</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>Barra de herramientas avanzadas</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>Reconocimiento de texto avanzado (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>Barra de herramientas de exportación</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>Herramientas de combinación y exportación</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>Herramientas de edición</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>Herramientas de anotación</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>Herramientas de edición 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>Herramientas de restauración</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>Imágenes (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Documento de Word (*.doc);;Archivo de texto (*.txt);;Libro de Excel (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Combinar imágenes</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>Eliminar espacio vacío</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Creando el archivo combinado, ¡espere por favor!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>¡Seleccione primero el espacio vacío que desea eliminar!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>¡No se encontraron archivos para combinar!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>No hay espacio suficiente en el disco. ¡Libere espacio!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>¡Combinación terminada!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>Salto de página</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>¡Demasiados archivos para combinar! El límite es 50.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>tishi</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>No se pudo abrir el documento</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>Aviso 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>¡Demasiados archivos! El límite es 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>Filtro de propiedades</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Errónea</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Típica</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Dominada</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>A repasar</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Vigilar</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>Archivos recortados</translation>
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
        <translation>No se pudo guardar el archivo. ¡Compruebe si el nombre contiene caracteres especiales!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>¡No se pudo guardar el archivo!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>Vista previa de vídeo</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° derecha</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° izquierda</translation>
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
        <translation>Marco</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>Enderezar</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>Quitar bordes negros</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>Ráfaga</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>No se pudo iniciar la vista previa. ¡Compruebe el dispositivo!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>Nombre manual</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>No se pudo detener la vista previa. ¡Compruebe el dispositivo!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>¡El nombre es demasiado largo! Como máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>La carpeta de captura actual no existe. ¡Créela primero!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>Enderezar y recortar:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>Tamaño del papel:</translation>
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
        <translation>Combinar documento de identidad (capturar dos veces según se indique)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>Imprimir tal cual (sin procesado en blanco y negro)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>Exposición:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copias:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>Tarjeta de calibración:</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>Insertar notas y respuestas</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>Insertar respuesta</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>Capturar respuesta</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.tiff )</source>
        <translation>Imágenes (*.png *.bmp *.jpg *.tiff )</translation>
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
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>Escanear el examen completo</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>Clasificar y recortar</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>Archivos recortados</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>Restaurar las preguntas</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>Preguntas originales</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>Anotar y editar</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>Archivos editados</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>Combinar y exportar</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>Archivos combinados</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>Explorar archivos</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Abrir la carpeta que la contiene</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>¿Reemplazar el archivo con el mismo nombre?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>No hay espacio suficiente en el disco. ¡Libere espacio!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>No se pudo cargar</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>¡No se encontró ningún dispositivo!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>Error de BindToStorage</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>Error:

Otro programa está usando el dispositivo.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>El vídeo se ha interrumpido. ¡Compruebe el dispositivo!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>No se detectó ningún dispositivo</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Carpeta de guardado</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>Ajuste de impresión:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>Seleccionar todas las imágenes</translation>
    </message>
</context>
</TS>
