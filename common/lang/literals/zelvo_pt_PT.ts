<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>Reconhecer a seleção</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>Não foi possível eliminar o ficheiro!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>Não foi possível eliminar as imagens das páginas!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>O nome é demasiado longo! No máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>Não foi possível mudar o nome do ficheiro! Verifique se o nome contém caracteres especiais.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>O nome da pasta é demasiado longo! No máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>Não foi possível eliminar a pasta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>Não foi possível criar a pasta. Verifique se o nome contém caracteres especiais.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>Importar um ou mais ficheiros</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>Importar pasta</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>Não foi possível importar a subpasta</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Substituir o ficheiro com o mesmo nome?</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>O nome é demasiado longo! No máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>Falha ao eliminar!</translation>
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
        <translation>O nome é demasiado longo! No máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Substituir o ficheiro com o mesmo nome?</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>Espaço em disco insuficiente. Liberte algum espaço!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Combinar imagens</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Limpar</translation>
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
        <translation>A criar o ficheiro combinado, aguarde!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>Altura da imagem errada: o caminho está errado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Não foram encontrados ficheiros para combinar!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Espaço em disco insuficiente. Liberte algum espaço!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Combinação concluída!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>Demasiados ficheiros para combinar! O limite é 100.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>Pergunta de escolha</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Errada</translation>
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
        <translation>Não dominada</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>Atenção especial</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>Escolha única</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>Escolha múltipla</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>Nome do ficheiro </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>Um nome de ficheiro não pode conter</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>nem símbolos semelhantes!</translation>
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
        <translation>Não foi possível carregar o idioma escolhido!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>A processar, aguarde!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>Gestão de documentos</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Ampliar a imagem</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Reduzir a imagem</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>Combinar imagens</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>Combinar várias imagens, umas por baixo das outras, numa só</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>Combinação livre</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>Combinar livremente várias imagens numa só</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>Realçar texto</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>Desenhar a lápis</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Desenhar uma linha</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Desenhar um retângulo</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Desenhar uma elipse</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>Desenhar uma seta</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Escrever texto</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>Anotação com seta e texto</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>Eliminar a forma</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>Limpar as anotações</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>Definir a cor da caneta</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>Definir o tipo de letra do texto</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>Abrir a janela Acerca de</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>Inserir notas e respostas</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>Texto com linha</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>Anotação com linha e texto</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>Tipo de caneta</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>Definir o tipo de caneta</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>Reconhecimento de código de barras</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>Reconhecer o código de barras na imagem</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>Definir os parâmetros do sistema </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>Mover a pasta inteira para a pasta escolhida</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>Cópia</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>Captar uma imagem agora e imprimi-la</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>Barra de ferramentas básica</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>Barra de ferramentas de edição</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>Barra de ferramentas de restauro</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>Painel de pastas 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>Painel de ficheiros</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>Imagens (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>Não foi possível escolher este idioma!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Ficheiro PDF (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>Envio de imagens</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (chinês)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English (inglês)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (árabe)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch (alemão)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご (japonês)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα (Grécia)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska (Polónia)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык (russo)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française (francês)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어 (coreano)</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España (Espanha)</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige (Suécia)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文 (Taiwan)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>Ferramentas básicas</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>Barra de ferramentas de tratamento de imagem</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>Barra de ferramentas de vídeo</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>Gravação com câmara auxiliar</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>Gravar com a câmara auxiliar</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>Barra de ferramentas avançadas</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>Reconhecimento de texto avançado (OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>Barra de ferramentas de exportação</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>Ferramentas de combinação e exportação</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>Ferramentas de edição</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>Ferramentas de anotação</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>Ferramentas de edição 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>Ferramentas de restauro</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Ficheiro</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>Imagens (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Documento Word (*.doc);;Ficheiro de texto (*.txt);;Livro Excel (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>Combinar imagens</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Eliminar imagem</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>Eliminar espaço vazio</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>A criar o ficheiro combinado, aguarde!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>Selecione primeiro o espaço vazio a eliminar!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>Não foram encontrados ficheiros para combinar!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Espaço em disco insuficiente. Liberte algum espaço!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>Combinação concluída!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>Quebra de página</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>Demasiados ficheiros para combinar! O limite é 50.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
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
        <translation>Não foi possível abrir o documento</translation>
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
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>Demasiados ficheiros! O limite é 100.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>Filtro de propriedades</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>Errada</translation>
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
        <translation>A rever</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>A seguir</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>Ficheiros recortados</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>Não foi possível guardar o ficheiro. Verifique se o nome contém caracteres especiais!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>Não foi possível guardar o ficheiro!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>Pré-visualização de vídeo</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>90° à direita</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>90° à esquerda</translation>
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
        <translation>Seleção</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>Endireitar</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>Remover margens pretas</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>Nomeação</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Tipo de ficheiro</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefixo</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Captar</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>Não foi possível iniciar a pré-visualização. Verifique o dispositivo!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Tons de cinzento</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>Numeração</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>Nome manual</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>Não foi possível parar a pré-visualização. Verifique o dispositivo!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>O nome é demasiado longo! No máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>A pasta de captura atual não existe. Crie-a primeiro!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>Endireitar e recortar:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>Tamanho do papel:</translation>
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
        <translation>Combinar cartão de cidadão (captar duas vezes conforme indicado)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>Imprimir como captado (sem tratamento a preto e branco)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>Exposição:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cópias:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Guardar em:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>Cartão de calibração:</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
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
        <translation>%1 já existe.
Quer substituí-lo?</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>Inserir notas e respostas</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>Inserir imagem da resposta</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>Captar imagem da resposta</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.tiff )</source>
        <translation>Imagens (*.png *.bmp *.jpg *.tiff )</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>Digitalizar a prova inteira</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>Classificar e recortar</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>Ficheiros recortados</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>Restaurar as perguntas</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>Perguntas originais</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>Anotar e editar</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>Ficheiros editados</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>Combinar e exportar</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>Ficheiros combinados</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>Navegar nos ficheiros</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Abrir a pasta que a contém</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>Substituir o ficheiro com o mesmo nome?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>Espaço em disco insuficiente. Liberte algum espaço!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Falha ao carregar</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>Nenhum dispositivo encontrado!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>Erro de BindToStorage</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>Erro:

O dispositivo está a ser usado por outro programa.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>O vídeo foi interrompido. Verifique o dispositivo!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>Nenhum dispositivo detetado</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Pasta de gravação</translation>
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
        <translation>Definições</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>Ajuste da impressão:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Captar</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Pré-visualizar impressão</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>Selecionar todas as imagens</translation>
    </message>
</context>
</TS>
