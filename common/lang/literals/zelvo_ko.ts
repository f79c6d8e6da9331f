<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>AnnotationLayerWidget</name>
    <message>
        <source>剪切</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>识别选区</source>
        <translation>선택 영역 인식</translation>
    </message>
</context>
<context>
    <name>CVxListView</name>
    <message>
        <source>图片模式</source>
        <translation>그림 보기</translation>
    </message>
    <message>
        <source>文字模式</source>
        <translation>이름 보기</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>文件删除失败！</source>
        <translation>파일을 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>分页图片删除失败！</source>
        <translation>페이지 그림을 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>이름이 너무 깁니다! 최대 20자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>修改文件名失败！请检查名称中是否包含特殊字符！</source>
        <translation>파일 이름을 바꾸지 못했습니다! 이름에 특수 문자가 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>ClassifyWidget</name>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>目录名称过长！最多只能输入20个字符！</source>
        <translation>폴더 이름이 너무 깁니다! 최대 20자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>删除目录失败</source>
        <translation>폴더를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>创建目录失败，请检查名称中是否含有特殊字符！</source>
        <translation>폴더를 만들지 못했습니다. 이름에 특수 문자가 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>导入一个或多个文件</source>
        <translation>파일 하나 이상 가져오기</translation>
    </message>
    <message>
        <source>导入目录</source>
        <translation>폴더 가져오기</translation>
    </message>
    <message>
        <source>导入子目录失败</source>
        <translation>하위 폴더를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>같은 이름의 파일을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>이름이 너무 깁니다! 최대 20자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>删除失败！</source>
        <translation>삭제하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>이름이 너무 깁니다! 최대 20자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>같은 이름의 파일을 덮어쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ComposePreImgW</name>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>磁盘空间不够， 请整理磁盘！</source>
        <translation>디스크 공간이 부족합니다. 공간을 확보하십시오!</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
</context>
<context>
    <name>ComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>그림 합치기</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>합치기</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>组合元素</source>
        <translation>합칠 그림</translation>
    </message>
</context>
<context>
    <name>ComposeWidget</name>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>합친 파일을 만드는 중입니다. 잠시 기다려 주십시오!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>图片高度错误,路径有误</source>
        <translation>그림 높이가 잘못되었습니다. 경로가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>합칠 파일을 찾지 못했습니다!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>디스크 공간이 부족합니다. 공간을 확보하십시오!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>합치기를 마쳤습니다!</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为100个</source>
        <translation>합칠 파일이 너무 많습니다! 최대 100개입니다.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
</context>
<context>
    <name>FilePropertyDlg</name>
    <message>
        <source>属性</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>선택형 문제</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>어려운 문제</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>틀린 문제</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>대표 문제</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>해결함</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>해결 못 함</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>특별 관심</translation>
    </message>
    <message>
        <source>单项选择</source>
        <translation>단일 선택</translation>
    </message>
    <message>
        <source>多项选择</source>
        <translation>다중 선택</translation>
    </message>
    <message>
        <source>File name </source>
        <translation>파일 이름 </translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>no</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>文件名不能为包含</source>
        <translation>파일 이름에 다음 기호를 쓸 수 없습니다:</translation>
    </message>
    <message>
        <source>等符号！</source>
        <translation>등</translation>
    </message>
</context>
<context>
    <name>FolderNameDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Folivant</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>选择语言初始化失败！</source>
        <translation>선택한 언어를 불러오지 못했습니다!</translation>
    </message>
    <message>
        <source>正在处理，请您稍侯！</source>
        <translation>처리 중입니다. 잠시 기다려 주십시오!</translation>
    </message>
    <message>
        <source>完毕</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>文档管理</source>
        <translation>문서 관리</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>그림 확대</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>그림 축소</translation>
    </message>
    <message>
        <source>图片组合</source>
        <translation>그림 합치기</translation>
    </message>
    <message>
        <source>将多张图片竖排合成一张</source>
        <translation>여러 그림을 세로로 이어 하나로 합치기</translation>
    </message>
    <message>
        <source>自由组合</source>
        <translation>자유 합치기</translation>
    </message>
    <message>
        <source>将多张图片自由合成一张</source>
        <translation>여러 그림을 자유롭게 배치해 하나로 합치기</translation>
    </message>
    <message>
        <source>文字高亮</source>
        <translation>글자 강조</translation>
    </message>
    <message>
        <source>铅笔绘图</source>
        <translation>연필로 그리기</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>직선 그리기</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>사각형 그리기</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>타원 그리기</translation>
    </message>
    <message>
        <source>绘制箭头</source>
        <translation>화살표 그리기</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>글자 쓰기</translation>
    </message>
    <message>
        <source>箭头文字标注</source>
        <translation>화살표와 글자로 표시</translation>
    </message>
    <message>
        <source>要素删除</source>
        <translation>도형 삭제</translation>
    </message>
    <message>
        <source>清空标注</source>
        <translation>주석 모두 지우기</translation>
    </message>
    <message>
        <source>设置画笔颜色</source>
        <translation>펜 색 설정</translation>
    </message>
    <message>
        <source>设置文字字体</source>
        <translation>글꼴 설정</translation>
    </message>
    <message>
        <source>打开关于窗口</source>
        <translation>정보 창 열기</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>합치기</translation>
    </message>
    <message>
        <source>插入批注与答案</source>
        <translation>메모와 답 넣기</translation>
    </message>
    <message>
        <source>线文字</source>
        <translation>선 글자</translation>
    </message>
    <message>
        <source>线文字标注</source>
        <translation>선과 글자로 표시</translation>
    </message>
    <message>
        <source>画笔类型</source>
        <translation>펜 종류</translation>
    </message>
    <message>
        <source>设置画笔类型</source>
        <translation>펜 종류 설정</translation>
    </message>
    <message>
        <source>条码识别</source>
        <translation>바코드 인식</translation>
    </message>
    <message>
        <source>识别图像中的条码</source>
        <translation>그림 속 바코드 인식</translation>
    </message>
    <message>
        <source>Set the system parameter </source>
        <translation>시스템 매개 변수 설정 </translation>
    </message>
    <message>
        <source>将整个文件夹迁移到浏览到的目录</source>
        <translation>폴더 전체를 찾아본 폴더로 옮기기</translation>
    </message>
    <message>
        <source>复印</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>实时拍照并打印结果图片</source>
        <translation>바로 촬영하여 그림 인쇄</translation>
    </message>
    <message>
        <source>基础工具栏</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>编辑工具栏</source>
        <translation>편집 도구 모음</translation>
    </message>
    <message>
        <source>还原工具栏</source>
        <translation>복원 도구 모음</translation>
    </message>
    <message>
        <source>目录选择栏1</source>
        <translation>폴더 창 1</translation>
    </message>
    <message>
        <source>文件浏览栏</source>
        <translation>파일 창</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.tif)</source>
        <translation>그림 (*.jpg *.bmp *.png *.tif)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>此种语言选择失败！</source>
        <translation>이 언어를 선택하지 못했습니다!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>发送图片</source>
        <translation>그림 보내기</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文(중국어)</translation>
    </message>
    <message>
        <source>English(英文)</source>
        <translation>English(영어)</translation>
    </message>
    <message>
        <source> اللغة العربية‎​. (阿拉伯)</source>
        <translation> اللغة العربية‎​. (아랍어)</translation>
    </message>
    <message>
        <source>Deutsch(德语)</source>
        <translation>Deutsch(독일어)</translation>
    </message>
    <message>
        <source>にほんご(日语)</source>
        <translation>にほんご(일본어)</translation>
    </message>
    <message>
        <source>Ελλάδα(希腊)</source>
        <translation>Ελλάδα(그리스)</translation>
    </message>
    <message>
        <source>Rzeczpospolita Polska(波兰)</source>
        <translation>Rzeczpospolita Polska(폴란드)</translation>
    </message>
    <message>
        <source>Русский язык(俄语)</source>
        <translation>Русский язык(러시아어)</translation>
    </message>
    <message>
        <source>la langue française(法文)</source>
        <translation>la langue française(프랑스어)</translation>
    </message>
    <message>
        <source>한국어(韩语)</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>República Portuguesa(葡萄牙)</source>
        <translation>República Portuguesa(포르투갈)</translation>
    </message>
    <message>
        <source>España(西班牙)</source>
        <translation>España(스페인)</translation>
    </message>
    <message>
        <source>Sverige(瑞典)</source>
        <translation>Sverige(스웨덴)</translation>
    </message>
    <message>
        <source>繁體中文(台湾)</source>
        <translation>繁體中文(타이완)</translation>
    </message>
    <message>
        <source>基础工具箱</source>
        <translation>기본 도구</translation>
    </message>
    <message>
        <source>图像处理功能工具条</source>
        <translation>그림 처리 도구 모음</translation>
    </message>
    <message>
        <source>视频功能工具条</source>
        <translation>비디오 도구 모음</translation>
    </message>
    <message>
        <source>辅头录像</source>
        <translation>보조 카메라 녹화</translation>
    </message>
    <message>
        <source>打开辅摄像头进行录像</source>
        <translation>보조 카메라를 열어 녹화</translation>
    </message>
    <message>
        <source>高级功能工具条</source>
        <translation>고급 도구 모음</translation>
    </message>
    <message>
        <source>高级OCR文字识别功能</source>
        <translation>고급 문자 인식(OCR)</translation>
    </message>
    <message>
        <source>导出功能工具条</source>
        <translation>내보내기 도구 모음</translation>
    </message>
    <message>
        <source>组合&amp;导出工具箱</source>
        <translation>합치기 및 내보내기 도구</translation>
    </message>
    <message>
        <source>编辑工具箱</source>
        <translation>편집 도구</translation>
    </message>
    <message>
        <source>标注工具箱</source>
        <translation>주석 도구</translation>
    </message>
    <message>
        <source>编辑工具箱2</source>
        <translation>편집 도구 2</translation>
    </message>
    <message>
        <source>还原工具箱</source>
        <translation>복원 도구</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg)</source>
        <translation>그림 (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)</source>
        <translation>Word 문서 (*.doc);;텍스트 파일 (*.txt);;Excel 통합 문서 (*.xls)</translation>
    </message>
</context>
<context>
    <name>FreeComposeView</name>
    <message>
        <source>组合图片</source>
        <translation>그림 합치기</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>합치기</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>그림 삭제</translation>
    </message>
    <message>
        <source>删除空白</source>
        <translation>빈 공간 삭제</translation>
    </message>
</context>
<context>
    <name>FreeComposeWidget</name>
    <message>
        <source>文件名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>正在生成组合文件，请您稍侯！</source>
        <translation>합친 파일을 만드는 중입니다. 잠시 기다려 주십시오!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>请先选择您要删除的空白区域！</source>
        <translation>먼저 삭제할 빈 영역을 선택하십시오!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>没有找到待组合文件！</source>
        <translation>합칠 파일을 찾지 못했습니다!</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>디스크 공간이 부족합니다. 공간을 확보하십시오!</translation>
    </message>
    <message>
        <source>组合完毕！</source>
        <translation>합치기를 마쳤습니다!</translation>
    </message>
    <message>
        <source>分页线</source>
        <translation>페이지 구분선</translation>
    </message>
    <message>
        <source>待组合文件超出数量！上限为50个</source>
        <translation>합칠 파일이 너무 많습니다! 최대 50개입니다.</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>tishi</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>打开文档失败</source>
        <translation>문서를 열지 못했습니다</translation>
    </message>
    <message>
        <source>提示1</source>
        <translation>알림 1</translation>
    </message>
</context>
<context>
    <name>MakePDFView</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MakePDFWidget</name>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>文件超出数量！上限为100个</source>
        <translation>파일이 너무 많습니다! 최대 100개입니다.</translation>
    </message>
</context>
<context>
    <name>PixListToolWidget</name>
    <message>
        <source>属性选择</source>
        <translation>속성 선택</translation>
    </message>
    <message>
        <source>错题</source>
        <translation>틀린 문제</translation>
    </message>
    <message>
        <source>难题</source>
        <translation>어려운 문제</translation>
    </message>
    <message>
        <source>典型题</source>
        <translation>대표 문제</translation>
    </message>
    <message>
        <source>已攻克</source>
        <translation>해결함</translation>
    </message>
    <message>
        <source>未攻克</source>
        <translation>해결 못 함</translation>
    </message>
    <message>
        <source>特别关注</source>
        <translation>특별 관심</translation>
    </message>
</context>
<context>
    <name>PixListViewer</name>
    <message>
        <source>裁剪后文件</source>
        <translation>자른 파일</translation>
    </message>
</context>
<context>
    <name>PixWidget</name>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>文件保存失败，请检查文件名是否含有特殊字符！</source>
        <translation>파일을 저장하지 못했습니다. 파일 이름에 특수 문자가 있는지 확인하십시오!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The file save failed！</source>
        <translation>파일을 저장하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>PreVideoDlg</name>
    <message>
        <source>视频预览</source>
        <translation>비디오 미리 보기</translation>
    </message>
    <message>
        <source>顺时针转90度</source>
        <translation>오른쪽 90°</translation>
    </message>
    <message>
        <source>逆时针转90度</source>
        <translation>왼쪽 90°</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>영역 선택</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>拍摄质量</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>纠偏</source>
        <translation>기울기 보정</translation>
    </message>
    <message>
        <source>去黑边</source>
        <translation>검은 테두리 제거</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>图像类型</source>
        <translation>그림 종류</translation>
    </message>
    <message>
        <source>命名规则</source>
        <translation>이름 규칙</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>접두어</translation>
    </message>
    <message>
        <source>后缀长度</source>
        <translation>자릿수</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>증분</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>连拍</source>
        <translation>연속 촬영</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>开始预览失败，请检查设备！</source>
        <translation>미리 보기를 시작하지 못했습니다. 장치를 확인하십시오!</translation>
    </message>
    <message>
        <source>彩色</source>
        <translation>컬러</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>흑백</translation>
    </message>
    <message>
        <source>自动递增命名</source>
        <translation>자동 번호 매기기</translation>
    </message>
    <message>
        <source>手动命名</source>
        <translation>직접 이름 지정</translation>
    </message>
    <message>
        <source>按条码识别结果命名</source>
        <translation>바코드로 이름 지정</translation>
    </message>
    <message>
        <source>停止预览失败，请检查设备！</source>
        <translation>미리 보기를 멈추지 못했습니다. 장치를 확인하십시오!</translation>
    </message>
    <message>
        <source>名称过长！最多只能输入20个字符！</source>
        <translation>이름이 너무 깁니다! 최대 20자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>当前扫描路径不存在, 请先创建扫描路径！</source>
        <translation>현재 촬영 폴더가 없습니다. 먼저 만드십시오!</translation>
    </message>
</context>
<context>
    <name>PrintConfigDlg</name>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>纠偏裁编：</source>
        <translation>기울기 보정 및 자르기:</translation>
    </message>
    <message>
        <source>自动纠裁</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>打印幅面：</source>
        <translation>용지 크기:</translation>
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
        <translation>신분증 합치기(안내에 따라 두 번 촬영)</translation>
    </message>
    <message>
        <source>原图打印(图片不做黑白效果的处理)</source>
        <translation>촬영한 그대로 인쇄(흑백 처리 안 함)</translation>
    </message>
    <message>
        <source>自动曝光</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>曝光值:</source>
        <translation>노출 값:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印份数：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;인쇄 매수:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>选择路径</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>标定卡尺寸：</source>
        <translation>보정 카드:</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RemarkWidget</name>
    <message>
        <source>插入批注与答案</source>
        <translation>메모와 답 넣기</translation>
    </message>
    <message>
        <source>插入答案图片</source>
        <translation>답 그림 넣기</translation>
    </message>
    <message>
        <source>拍摄答案图片</source>
        <translation>답 그림 촬영</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.tiff )</source>
        <translation>그림 (*.png *.bmp *.jpg *.tiff )</translation>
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
        <translation>도움말</translation>
    </message>
    <message>
        <source>全卷扫描</source>
        <translation>시험지 전체 스캔</translation>
    </message>
    <message>
        <source>分类裁剪</source>
        <translation>분류 및 자르기</translation>
    </message>
    <message>
        <source>裁剪后文件</source>
        <translation>자른 파일</translation>
    </message>
    <message>
        <source>恢复原题</source>
        <translation>원래 문제 복원</translation>
    </message>
    <message>
        <source>原题文件</source>
        <translation>원래 문제 파일</translation>
    </message>
    <message>
        <source>批注&amp;编辑</source>
        <translation>메모 및 편집</translation>
    </message>
    <message>
        <source>已编辑文件</source>
        <translation>편집한 파일</translation>
    </message>
    <message>
        <source>合成&amp;导出</source>
        <translation>합치기 및 내보내기</translation>
    </message>
    <message>
        <source>合成文件</source>
        <translation>합친 파일</translation>
    </message>
    <message>
        <source>文件浏览</source>
        <translation>파일 찾아보기</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Open picture</source>
        <translation>그림 열기</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>포함 폴더 열기</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>是否要覆盖同名文件？</source>
        <translation>같은 이름의 파일을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>磁盘空间不够，请整理磁盘！</source>
        <translation>디스크 공간이 부족합니다. 공간을 확보하십시오!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>불러오지 못했습니다</translation>
    </message>
    <message>
        <source>找不到设备！</source>
        <translation>장치를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>BindToStorage 错误</source>
        <translation>BindToStorage 오류</translation>
    </message>
    <message>
        <source>错误信息:

设备已经被其他程序使用.</source>
        <translation>오류:

다른 프로그램이 장치를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>视频已中断，请检查设备！</source>
        <translation>비디오가 끊겼습니다. 장치를 확인하십시오!</translation>
    </message>
</context>
<context>
    <name>ZelvoPrint</name>
    <message>
        <source>未检测到设备</source>
        <translation>장치가 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>저장 폴더</translation>
    </message>
</context>
<context>
    <name>zelvoprint</name>
    <message>
        <source>打印</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>启动裁剪</source>
        <translation>자르기 시작</translation>
    </message>
    <message>
        <source>打印效果调整：</source>
        <translation>인쇄 효과 조정:</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>图片全选</source>
        <translation>모든 그림 선택</translation>
    </message>
</context>
</TS>
