<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>Распознать выделение</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>Не удалось удалить файл!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>Не удалось удалить изображения страниц!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Слишком длинное имя! Не более 20 символов.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>Не удалось переименовать файл! Проверьте, нет ли в имени специальных символов.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>Слишком длинное имя папки! Не более 20 символов.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>Не удалось удалить папку</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>Не удалось создать папку. Проверьте, нет ли в имени специальных символов.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>Импорт одного или нескольких файлов</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>Импорт папки</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>Не удалось импортировать вложенную папку</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Заменить файл с тем же именем?</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Слишком длинное имя! Не более 20 символов.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>Не удалось удалить!</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Слишком длинное имя! Не более 20 символов.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Заменить файл с тем же именем?</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>Недостаточно места на диске. Освободите место!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Объединение картинок</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>Элементы</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Создаётся объединённый файл, подождите!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>Неверная высота картинки: неверный путь</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Не найдено файлов для объединения!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Недостаточно места на диске. Освободите место!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Объединение завершено!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>Слишком много файлов для объединения! Предел — 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Вопрос с выбором</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Трудный</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Типовой</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Освоен</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Не освоен</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Особое внимание</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>Один ответ</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>Несколько ответов</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>Имя файла </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>Имя файла не может содержать</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>и подобные символы!</translation>
    </message>
</context>
<context>
    <name>FolderNameDlg</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>Не удалось загрузить выбранный язык!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>Идёт обработка, подождите!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>Управление документами</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Увеличить картинку</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Уменьшить картинку</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>Объединение картинок</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>Объединить несколько картинок одну под другой в одну</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>Свободное объединение</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>Свободно объединить несколько картинок в одну</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>Выделить текст цветом</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>Рисовать карандашом</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Нарисовать линию</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Нарисовать прямоугольник</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Нарисовать эллипс</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>Нарисовать стрелку</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Написать текст</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>Пометка стрелкой с текстом</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>Удалить фигуру</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>Очистить пометки</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>Задать цвет пера</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>Задать шрифт текста</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>Открыть окно «О программе»</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>Вставить пометки и ответы</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>Линия с текстом</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>Пометка линией с текстом</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>Тип пера</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>Задать тип пера</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>Распознавание штрихкода</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>Распознать штрихкод на картинке</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>Задать параметры системы </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>Переместить всю папку в выбранную папку</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>Снять сейчас и напечатать снимок</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>Основная панель инструментов</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>Панель правки</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>Панель восстановления</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>Панель папок 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>Панель файлов</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>Изображения (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>Не удалось выбрать этот язык!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>Отправка картинок</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (китайский)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English (английский)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (арабский)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch (немецкий)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (японский)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα (Греция)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska (Польша)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française (французский)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (корейский)</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa (Португалия)</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España (Испания)</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige (Швеция)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (Тайвань)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>Основные инструменты</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>Панель обработки изображений</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>Панель видео</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>Запись с дополнительной камеры</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>Записывать с дополнительной камеры</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>Панель дополнительных функций</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>Расширенное распознавание текста (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>Панель экспорта</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>Объединение и экспорт</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>Инструменты правки</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>Инструменты пометок</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>Инструменты правки 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>Инструменты восстановления</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>Изображения (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Документ Word (*.doc);;Текстовый файл (*.txt);;Книга Excel (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Объединение картинок</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Удалить картинку</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>Удалить пустое место</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>Создаётся объединённый файл, подождите!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>Сначала выберите пустую область для удаления!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Не найдено файлов для объединения!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Недостаточно места на диске. Освободите место!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Объединение завершено!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>Разрыв страницы</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>Слишком много файлов для объединения! Предел — 50.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>tishi</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>Не удалось открыть документ</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>Сообщение 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>Слишком много файлов! Предел — 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>Отбор по свойствам</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Трудный</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>Типовой</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>Освоен</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>Не освоен</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Важное</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>Обрезанные файлы</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>Не удалось сохранить файл. Проверьте, нет ли в имени специальных символов!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>Не удалось сохранить файл!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>Просмотр видео</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° вправо</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° влево</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Зум +</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Зум −</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Насыщ.</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>Убрать чёрные края</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Тип снимка</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>Именование</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>Цифр</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>Не удалось запустить просмотр. Проверьте устройство!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Цветной</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Чёрно-белый</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>Автонумерация</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>По штрихкоду</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>Не удалось остановить просмотр. Проверьте устройство!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>Слишком длинное имя! Не более 20 символов.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>Текущая папка съёмки не существует. Сначала создайте её!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>Выравнивание и обрезка:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>Формат бумаги:</translation>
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
        <translation>Объединить удостоверение (снять дважды по подсказке)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>Печатать как снято (без чёрно-белой обработки)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>Экспозиция:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Копии:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>Калибровочная карта:</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>Вставить пометки и ответы</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>Вставить ответ</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>Снять ответ</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.tiff )</source>
        <translation>Изображения (*.png *.bmp *.jpg *.tiff )</translation>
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
        <translation>Справка</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>Съёмка всей работы</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>Сортировка и обрезка</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>Обрезанные файлы</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>Восстановление заданий</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>Исходные задания</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>Пометки и правка</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>Изменённые файлы</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>Объединение и экспорт</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>Объединённые файлы</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>Просмотр файлов</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>Открыть картинку</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Открыть папку с файлом</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Заменить файл с тем же именем?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Недостаточно места на диске. Освободите место!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>Устройство не найдено!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>Ошибка BindToStorage</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>Ошибка:

Устройство занято другой программой.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>Видео прервалось. Проверьте устройство!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>Устройство не обнаружено</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Папка сохранения</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>Настройка печати:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Просмотр печати</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>Выбрать все картинки</translation>
    </message>
</context>
</TS>
