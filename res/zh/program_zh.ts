<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>CAlarmView</name>
    <message>
        <source>Digit alarm</source>
        <translation>数字报警</translation>
    </message>
    <message>
        <source>Analog alarm</source>
        <translation>模拟报警</translation>
    </message>
</context>
<context>
    <name>CAnalogAlarmDlg</name>
    <message>
        <source>Alarm type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm ID type</source>
        <translation>报警ID类型</translation>
    </message>
    <message>
        <source>Alarm ID code</source>
        <translation>报警ID码</translation>
    </message>
    <message>
        <source>Impolite retries</source>
        <translation>非礼貌重发次数</translation>
    </message>
    <message>
        <source>Polite retries</source>
        <translation>礼貌重发次数</translation>
    </message>
    <message>
        <source>Alarm mode</source>
        <translation>报警模式</translation>
    </message>
    <message>
        <source>Revert channel</source>
        <translation>回归信道</translation>
    </message>
    <message>
        <source>Local eme alarm</source>
        <translation>本地紧急报警</translation>
    </message>
    <message>
        <source>Eme alarm duration(s)</source>
        <translation>紧急报警时长(s)</translation>
    </message>
    <message>
        <source>Eme alarm times</source>
        <translation>紧急报警次数</translation>
    </message>
    <message>
        <source>Auto eme call</source>
        <translation>自动紧急呼叫</translation>
    </message>
    <message>
        <source>Eme call times(s)</source>
        <translation>紧急呼叫时长(s)</translation>
    </message>
    <message>
        <source>Hot mic duration(s)</source>
        <translation>热麦时长(s)</translation>
    </message>
    <message>
        <source>Rx duation(s)</source>
        <translation>接收时长(s)</translation>
    </message>
    <message>
        <source>Can not select the item</source>
        <translation>不能选择此项</translation>
    </message>
</context>
<context>
    <name>CAutoContactDlg</name>
    <message>
        <source>Auto contact</source>
        <translation>自动联系</translation>
    </message>
    <message>
        <source>Tx interval(s)</source>
        <translation>发射间隔(s)</translation>
    </message>
    <message>
        <source>Query interval(min)</source>
        <translation>查询间隔(min)</translation>
    </message>
</context>
<context>
    <name>CBasicSettingView</name>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Tone Light</source>
        <translation>提示音与灯</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>CBootInfoView</name>
    <message>
        <source>Work mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Main machine</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>A machine</source>
        <translation>A机</translation>
    </message>
    <message>
        <source>B machine</source>
        <translation>B机</translation>
    </message>
    <message>
        <source>A boot ch</source>
        <translation>A机开机信道</translation>
    </message>
    <message>
        <source>B boot ch</source>
        <translation>B机开机信道</translation>
    </message>
</context>
<context>
    <name>CBootPasswordDlg</name>
    <message>
        <source>Password allow</source>
        <translation>启用开机密码</translation>
    </message>
    <message>
        <source>Power-on passowrd</source>
        <translation>开机密码</translation>
    </message>
</context>
<context>
    <name>CCallRecordDlg</name>
    <message>
        <source>Clear current</source>
        <translation>清除当前</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>清除所有</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>关联</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Confirm that you want to clear all data!</source>
        <translation>确认清除所有数据！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>CChannelEditDlg</name>
    <message>
        <source>Channel edit</source>
        <translation>信道编辑</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>信道号</translation>
    </message>
    <message>
        <source>Rx Freq(MHz)</source>
        <translation>接收频率(MHz)</translation>
    </message>
    <message>
        <source>Tx Freq(MHz)</source>
        <translation>发射频率(MHz)</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Ch type</source>
        <translation>信道类型</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Ch display</source>
        <translation>信道显示</translation>
    </message>
</context>
<context>
    <name>CChannelFields</name>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>倒频</translation>
    </message>
    <message>
        <source>Talk around</source>
        <translation>脱网</translation>
    </message>
    <message>
        <source>Talk Around</source>
        <translation>脱网</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Rx tone</source>
        <translation>接收亚音</translation>
    </message>
    <message>
        <source>Tx tone</source>
        <translation>发射亚音</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Signal type</source>
        <translation>信令类型</translation>
    </message>
    <message>
        <source>Signal system</source>
        <translation>信令系统</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>遇忙禁发</translation>
    </message>
    <message>
        <source>Sql mode</source>
        <translation>静噪模式</translation>
    </message>
    <message>
        <source>PTTID</source>
        <translation>PTT ID</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Rx group list</source>
        <translation>接收组列表</translation>
    </message>
    <message>
        <source>Rx color code</source>
        <translation>接收色码</translation>
    </message>
    <message>
        <source>Tx color code</source>
        <translation>发射色码</translation>
    </message>
</context>
<context>
    <name>CContactListDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>There is no free contact record.</source>
        <translation>没有空闲的联系人记录。</translation>
    </message>
    <message>
        <source>Please enable all code in basic!</source>
        <translation>请先在基本设置中启用全呼码！</translation>
    </message>
</context>
<context>
    <name>CDigitalAlarmDlg</name>
    <message>
        <source>Alarm type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm mode</source>
        <translation>报警模式</translation>
    </message>
    <message>
        <source>Revert channel</source>
        <translation>回归信道</translation>
    </message>
    <message>
        <source>Impolite retries</source>
        <translation>非礼貌重发次数</translation>
    </message>
    <message>
        <source>Polite retries</source>
        <translation>礼貌重发次数</translation>
    </message>
    <message>
        <source>Auto eme call</source>
        <translation>自动紧急呼叫</translation>
    </message>
    <message>
        <source>Eme call times(s)</source>
        <translation>紧急呼叫时长(s)</translation>
    </message>
    <message>
        <source>Hot mic duration(s)</source>
        <translation>热麦时长(s)</translation>
    </message>
    <message>
        <source>Rx duration(s)</source>
        <translation>接收时长(s)</translation>
    </message>
</context>
<context>
    <name>CDpmrBasicDlg</name>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>ID code</source>
        <translation>本机ID码</translation>
    </message>
    <message>
        <source>All code</source>
        <translation>全呼码</translation>
    </message>
    <message>
        <source>Kill code</source>
        <translation>遥毙码</translation>
    </message>
    <message>
        <source>Active code</source>
        <translation>激活码</translation>
    </message>
    <message>
        <source>Eme call code</source>
        <translation>紧急呼叫码</translation>
    </message>
    <message>
        <source>Allow all</source>
        <translation>允许全呼</translation>
    </message>
    <message>
        <source>Kill/active decode</source>
        <translation>遥毙/激活解码</translation>
    </message>
    <message>
        <source>Kill type</source>
        <translation>遥毙类型</translation>
    </message>
    <message>
        <source>Vocoder type</source>
        <translation>声码器类型</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>中继</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Group hold time (s)</source>
        <translation>组呼保持时间(s)</translation>
    </message>
    <message>
        <source>Private hold time (s)</source>
        <translation>个呼保持时间(s)</translation>
    </message>
    <message>
        <source>Pre-carrier time (ms)</source>
        <translation>前置载波时间(ms)</translation>
    </message>
    <message>
        <source>Wake frame (ms)</source>
        <translation>唤醒帧(ms)</translation>
    </message>
    <message>
        <source>ACK reply delay</source>
        <translation>应答回复延时</translation>
    </message>
    <message>
        <source>ACK reply wait</source>
        <translation>应答等待时间</translation>
    </message>
    <message>
        <source>Reply info time</source>
        <translation>回复信息时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>SLD</source>
        <translation>SLD</translation>
    </message>
    <message>
        <source>OACSU</source>
        <translation>OACSU</translation>
    </message>
</context>
<context>
    <name>CDpmrParamView</name>
    <message>
        <source>Basic</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Group rx list</source>
        <translation>接收组列表</translation>
    </message>
    <message>
        <source>Call records</source>
        <translation>呼叫记录</translation>
    </message>
    <message>
        <source>Outbox</source>
        <translation>发件箱</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>收件箱</translation>
    </message>
</context>
<context>
    <name>CDtmfCodeDlg</name>
    <message>
        <source>DTMF tx time (ms)</source>
        <translation>DTMF发码时间(ms)</translation>
    </message>
    <message>
        <source>First digit delay (ms)</source>
        <translation>首位延时(ms)</translation>
    </message>
    <message>
        <source>First digit (ms)</source>
        <translation>首位码时长(ms)</translation>
    </message>
    <message>
        <source>Hold time (s)</source>
        <translation>保持时间(s)</translation>
    </message>
    <message>
        <source>Group code</source>
        <translation>组呼码</translation>
    </message>
    <message>
        <source>Dilimiter</source>
        <translation>分隔码</translation>
    </message>
    <message>
        <source>Side tone</source>
        <translation>侧音</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Self ID</source>
        <translation>本机ID</translation>
    </message>
    <message>
        <source>Decode response</source>
        <translation>解码响应</translation>
    </message>
    <message>
        <source>Kill code</source>
        <translation>遥毙码</translation>
    </message>
    <message>
        <source>Kill type</source>
        <translation>遥毙类型</translation>
    </message>
    <message>
        <source>Auto reset time (s)</source>
        <translation>自动复位时间(s)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
</context>
<context>
    <name>CDtmfView</name>
    <message>
        <source>Code</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>PTTID</source>
        <translation>PTT ID</translation>
    </message>
</context>
<context>
    <name>CEncryptDlg</name>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>密钥</translation>
    </message>
</context>
<context>
    <name>CFreqRangeDlg</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Rx lower</source>
        <translation>接收下限</translation>
    </message>
    <message>
        <source>Rx upper</source>
        <translation>接收上限</translation>
    </message>
    <message>
        <source>Tx lower</source>
        <translation>发射下限</translation>
    </message>
    <message>
        <source>Tx upper</source>
        <translation>发射上限</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>频段范围</translation>
    </message>
    <message>
        <source>Single segment, only one band effective!</source>
        <translation>单段模式，只能有一个频段有效！</translation>
    </message>
</context>
<context>
    <name>CGpsView</name>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Zone Setting</source>
        <translation>时区设置</translation>
    </message>
    <message>
        <source>Speed uint</source>
        <translation>速度单位</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新时间</translation>
    </message>
</context>
<context>
    <name>CGroupRxListDlg</name>
    <message>
        <source>Add &gt;&gt;</source>
        <translation>添加 &gt;&gt;</translation>
    </message>
    <message>
        <source>Del &lt;&lt;</source>
        <translation>删除 &lt;&lt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>list %1</source>
        <translation>列表 %1</translation>
    </message>
    <message>
        <source>Unallocated :</source>
        <translation>未分配 :</translation>
    </message>
    <message>
        <source>Allocated :</source>
        <translation>已分配 :</translation>
    </message>
</context>
<context>
    <name>CInboxDlg</name>
    <message>
        <source>Clear current</source>
        <translation>清除当前</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>清除所有</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
</context>
<context>
    <name>CKeyDlg</name>
    <message>
        <source>Long key(s)</source>
        <translation>长按时间(s)</translation>
    </message>
</context>
<context>
    <name>CLinkProgressDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>All data will be initalized! 
Do you want to continue</source>
        <translation>将清除所有数据，
是否继续？</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读数据</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写数据</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>参数调节</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>编程(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Tree Bar</source>
        <translation>树形栏</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>频段范围</translation>
    </message>
    <message>
        <source>Param Files (*.dat)</source>
        <translation>参数文件 (*.dat)</translation>
    </message>
    <message>
        <source>&amp;New(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open(&amp;O)...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As(&amp;A)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>E&amp;xit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Cascade(&amp;C)</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <source>Tile(&amp;T)</source>
        <translation>平铺(&amp;T)</translation>
    </message>
    <message>
        <source>Arrange(&amp;A)</source>
        <translation>排列图标(&amp;A)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>新建参数文件
新建</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>打开已有的参数文件
打开</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>保存当前的参数文件
保存</translation>
    </message>
    <message>
        <source>Read Data From Radio
Read</source>
        <translation>从对讲机读取数据
读数据</translation>
    </message>
    <message>
        <source>Write Data To Radio
Write</source>
        <translation>将数据写入对讲机
写数据</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>打印信道列表
打印</translation>
    </message>
    <message>
        <source>Communication port
Port</source>
        <translation>通信串口
串口</translation>
    </message>
    <message>
        <source>&amp;Toolbar(&amp;T)</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar(&amp;S)</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>树形视图</translation>
    </message>
    <message>
        <source>Sorry, error not find.</source>
        <translation>抱歉，未找到错误原因。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>CMenuDlg</name>
    <message>
        <source>Menu reset time(s)</source>
        <translation>菜单复位时间(s)</translation>
    </message>
</context>
<context>
    <name>CModeDlg</name>
    <message>
        <source>The settings file %1 could not be written: the mode applies until the program ends.</source>
        <translation>无法写入设置文件 %1：该模式只在程序退出前有效。</translation>
    </message>
</context>
<context>
    <name>CModelView</name>
    <message>
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Last program time</source>
        <translation>最后写频时间</translation>
    </message>
    <message>
        <source>Machine code</source>
        <translation>机器码</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读数据</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写数据</translation>
    </message>
    <message>
        <source>Password(&amp;P)</source>
        <translation>密码(&amp;P)</translation>
    </message>
    <message>
        <source>Read Successfully</source>
        <translation>读数据成功</translation>
    </message>
    <message>
        <source>Write successfully!</source>
        <translation>写数据成功</translation>
    </message>
</context>
<context>
    <name>COneKeyDlg</name>
    <message>
        <source>Call mode</source>
        <translation>呼叫模式</translation>
    </message>
    <message>
        <source>Call list</source>
        <translation>呼叫列表</translation>
    </message>
    <message>
        <source>Call type</source>
        <translation>呼叫类型</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>短消息</translation>
    </message>
</context>
<context>
    <name>COptionDlg</name>
    <message>
        <source>Sql</source>
        <translation>静噪</translation>
    </message>
    <message>
        <source>Battery saver</source>
        <translation>省电</translation>
    </message>
    <message>
        <source>Saver delay(s)</source>
        <translation>省电延时(s)</translation>
    </message>
    <message>
        <source>Lamp mode</source>
        <translation>背光模式</translation>
    </message>
    <message>
        <source>Lamp time(s)</source>
        <translation>背光时间(s)</translation>
    </message>
    <message>
        <source>Lamp brightness</source>
        <translation>背光亮度</translation>
    </message>
    <message>
        <source>Key lock</source>
        <translation>键盘锁</translation>
    </message>
    <message>
        <source>Auto lock time(s)</source>
        <translation>自动锁键时间(s)</translation>
    </message>
    <message>
        <source>APO</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>STE</source>
        <translation>尾音消除</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Power-on type</source>
        <translation>开机显示</translation>
    </message>
    <message>
        <source>Power-on text</source>
        <translation>开机字符</translation>
    </message>
    <message>
        <source>TOT(s)</source>
        <translation>发射限时(s)</translation>
    </message>
    <message>
        <source>TOT pre-alert(s)</source>
        <translation>发射限时预警(s)</translation>
    </message>
    <message>
        <source>TOT rekey(s)</source>
        <translation>发射限时重键(s)</translation>
    </message>
    <message>
        <source>TOT reset(s)</source>
        <translation>发射限时复位(s)</translation>
    </message>
    <message>
        <source>Vox</source>
        <translation>声控</translation>
    </message>
    <message>
        <source>Vox sense</source>
        <translation>声控灵敏度</translation>
    </message>
    <message>
        <source>Vox delay(s)</source>
        <translation>声控延时(s)</translation>
    </message>
    <message>
        <source>FM monitor</source>
        <translation>FM监听</translation>
    </message>
    <message>
        <source>ANI</source>
        <translation>ANI</translation>
    </message>
    <message>
        <source>Daul mode</source>
        <translation>双守模式</translation>
    </message>
    <message>
        <source>Daul tx ch</source>
        <translation>双守发射信道</translation>
    </message>
    <message>
        <source>Daul time (ms)</source>
        <translation>双守时间(ms)</translation>
    </message>
    <message>
        <source>Lock list</source>
        <translation>锁定按键</translation>
    </message>
</context>
<context>
    <name>COutboxDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>清除所有</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
</context>
<context>
    <name>CPageDialogBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>Port setting</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>串口</translation>
    </message>
</context>
<context>
    <name>CProfessionModeDlg</name>
    <message>
        <source>Profession mode</source>
        <translation>专业模式</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>业余</translation>
    </message>
    <message>
        <source>Profession</source>
        <translation>专业</translation>
    </message>
</context>
<context>
    <name>CProgramView</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>A/B switch</source>
        <translation>A/B切换</translation>
    </message>
    <message>
        <source>Could not found default file!</source>
        <translation>找不到默认文件！</translation>
    </message>
</context>
<context>
    <name>CPttIdDlg</name>
    <message>
        <source>PTT ID %1</source>
        <translation>PTT ID %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>On-line code</source>
        <translation>上线码</translation>
    </message>
    <message>
        <source>Off-line code</source>
        <translation>下线码</translation>
    </message>
</context>
<context>
    <name>CRewindDlg</name>
    <message>
        <source>Rewind</source>
        <translation>倒放</translation>
    </message>
    <message>
        <source>Enter delay(s)</source>
        <translation>进入延时(s)</translation>
    </message>
    <message>
        <source>Rewind pre-alert(s)</source>
        <translation>倒放预警(s)</translation>
    </message>
    <message>
        <source>Exit delay(s)</source>
        <translation>退出延时(s)</translation>
    </message>
    <message>
        <source>Rewind angle</source>
        <translation>倒放角度</translation>
    </message>
    <message>
        <source>Recovery angle</source>
        <translation>恢复角度</translation>
    </message>
</context>
<context>
    <name>CScanInfoView</name>
    <message>
        <source>Scan mode</source>
        <translation>扫描模式</translation>
    </message>
    <message>
        <source>Remain time(s)</source>
        <translation>停留时间(s)</translation>
    </message>
    <message>
        <source>Scan tx/rx resume delay(s)</source>
        <translation>扫描收发恢复延时(s)</translation>
    </message>
    <message>
        <source>Scan tx mode</source>
        <translation>扫描发射模式</translation>
    </message>
    <message>
        <source>Special channel</source>
        <translation>指定信道</translation>
    </message>
    <message>
        <source>Priority channel</source>
        <translation>优先信道</translation>
    </message>
    <message>
        <source>Scan begin beep</source>
        <translation>扫描开始提示音</translation>
    </message>
    <message>
        <source>Scan end beep</source>
        <translation>扫描结束提示音</translation>
    </message>
</context>
<context>
    <name>CT2ContactDlg</name>
    <message>
        <source>Double</source>
        <translation>两音</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单音</translation>
    </message>
    <message>
        <source>Tone range: 288 - 3106Hz</source>
        <translation>音频范围：288 - 3106Hz</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一音</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二音</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
</context>
<context>
    <name>CT2SystemDlg</name>
    <message>
        <source>A tone</source>
        <translation>A音</translation>
    </message>
    <message>
        <source>B tone</source>
        <translation>B音</translation>
    </message>
    <message>
        <source>C tone</source>
        <translation>C音</translation>
    </message>
    <message>
        <source>D tone</source>
        <translation>D音</translation>
    </message>
    <message>
        <source>Frist tone duration</source>
        <translation>第一音时长</translation>
    </message>
    <message>
        <source>Second tone duration</source>
        <translation>第二音时长</translation>
    </message>
    <message>
        <source>Long duration</source>
        <translation>长音时长</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <source>Pre-carrier time</source>
        <translation>前置载波时间</translation>
    </message>
    <message>
        <source>Polite reply time</source>
        <translation>礼貌回复时间</translation>
    </message>
    <message>
        <source>Auto reset time</source>
        <translation>自动复位时间</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Idle reply</source>
        <translation>空闲回复</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>响应</translation>
    </message>
    <message>
        <source>Decode 1</source>
        <translation>解码1</translation>
    </message>
    <message>
        <source>Decode 2</source>
        <translation>解码2</translation>
    </message>
    <message>
        <source>Decode 3</source>
        <translation>解码3</translation>
    </message>
    <message>
        <source>Deocde 4</source>
        <translation>解码4</translation>
    </message>
</context>
<context>
    <name>CT2View</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
</context>
<context>
    <name>CT5View</name>
    <message>
        <source>Standard</source>
        <translation>制式</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>音长</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组码</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复码</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔码</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Pre-carreier time(ms)</source>
        <translation>前置载波时间(ms)</translation>
    </message>
    <message>
        <source>First expand(ms)</source>
        <translation>首音延长(ms)</translation>
    </message>
    <message>
        <source>End exit delay(ms)</source>
        <translation>结束退出延时(ms)</translation>
    </message>
    <message>
        <source>Reply delay(ms)</source>
        <translation>回复延时(ms)</translation>
    </message>
    <message>
        <source>Side tone</source>
        <translation>侧音</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>本机</translation>
    </message>
    <message>
        <source>Self ID</source>
        <translation>本机ID</translation>
    </message>
    <message>
        <source>Decode response</source>
        <translation>解码响应</translation>
    </message>
    <message>
        <source>Auto reset time(s)</source>
        <translation>自动复位时间(s)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Info group</source>
        <translation>信息组</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Info ID</source>
        <translation>信息ID</translation>
    </message>
    <message>
        <source>System code</source>
        <translation>系统码</translation>
    </message>
    <message>
        <source>Decode %1</source>
        <translation>解码%1</translation>
    </message>
    <message>
        <source>Begin ID</source>
        <translation>起始ID</translation>
    </message>
    <message>
        <source>End ID</source>
        <translation>结束ID</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>ID type</source>
        <translation>ID类型</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>短消息</translation>
    </message>
</context>
<context>
    <name>CToneLightDlg</name>
    <message>
        <source>Voice broadcast</source>
        <translation>语音播报</translation>
    </message>
    <message>
        <source>Call tone mode</source>
        <translation>呼叫提示音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Signal side</source>
        <translation>信令侧音</translation>
    </message>
    <message>
        <source>Low voltage</source>
        <translation>低电压</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Talk end</source>
        <translation>通话结束</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>呼叫结束</translation>
    </message>
    <message>
        <source>Group call</source>
        <translation>组呼</translation>
    </message>
    <message>
        <source>Private call</source>
        <translation>个呼</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>短消息</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>指示灯</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <translation>振动</translation>
    </message>
</context>
<context>
    <name>CVfoView</name>
    <message>
        <source>Rx Freq(MHz)</source>
        <translation>接收频率(MHz)</translation>
    </message>
    <message>
        <source>Tx Freq(MHz)</source>
        <translation>发射频率(MHz)</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>信道类型</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步进</translation>
    </message>
    <message>
        <source>VFO Scan</source>
        <translation>VFO扫描</translation>
    </message>
    <message>
        <source>Offset Direction</source>
        <translation>差频方向</translation>
    </message>
    <message>
        <source>Offset Freq(MHz)</source>
        <translation>差频频率(MHz)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>CWorkAloneDlg</name>
    <message>
        <source>Work alone</source>
        <translation>单独工作</translation>
    </message>
    <message>
        <source>Work alone time(min)</source>
        <translation>单独工作时间(min)</translation>
    </message>
    <message>
        <source>Pre-alert time(s)</source>
        <translation>预警时间(s)</translation>
    </message>
</context>
<context>
    <name>CWorkModeDlg</name>
    <message>
        <source>Work mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单段</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>双段</translation>
    </message>
</context>
<context>
    <name>ChannelForm</name>
    <message>
        <source>Analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Auto(Digit)</source>
        <translation>自动(数字)</translation>
    </message>
    <message>
        <source>Auto(Ana)</source>
        <translation>自动(模拟)</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>信道号</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>信道名称</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2 Tone</source>
        <translation>两音</translation>
    </message>
    <message>
        <source>5 Tone</source>
        <translation>五音</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>载波</translation>
    </message>
    <message>
        <source>CTC/DCS</source>
        <translation>亚音</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>色码</translation>
    </message>
    <message>
        <source>PTT ID 1</source>
        <translation>PTT ID 1</translation>
    </message>
    <message>
        <source>PTT ID 2</source>
        <translation>PTT ID 2</translation>
    </message>
    <message>
        <source>PTT ID 3</source>
        <translation>PTT ID 3</translation>
    </message>
    <message>
        <source>PTT ID 4</source>
        <translation>PTT ID 4</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>亚音</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信令</translation>
    </message>
    <message>
        <source>Signal and Tone</source>
        <translation>信令与亚音</translation>
    </message>
    <message>
        <source>Signal or Tone</source>
        <translation>信令或亚音</translation>
    </message>
</context>
<context>
    <name>ChannelList</name>
    <message>
        <source>Num</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Rx freq (MHz)</source>
        <translation>接收频率(MHz)</translation>
    </message>
    <message>
        <source>Tx freq (MHz)</source>
        <translation>发射频率(MHz)</translation>
    </message>
    <message>
        <source>Ch type</source>
        <translation>信道类型</translation>
    </message>
    <message>
        <source>Rx tone</source>
        <translation>接收亚音</translation>
    </message>
    <message>
        <source>Tx tone</source>
        <translation>发射亚音</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Auto(Digit)</source>
        <translation>自动(数字)</translation>
    </message>
    <message>
        <source>Auto(Ana)</source>
        <translation>自动(模拟)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中带</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message>
        <source>S-narrow</source>
        <translation>超窄带</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ChannelPrint</name>
    <message>
        <source>Analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Auto(Digit)</source>
        <translation>自动(数字)</translation>
    </message>
    <message>
        <source>Auto(Ana)</source>
        <translation>自动(模拟)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2 Tone</source>
        <translation>两音</translation>
    </message>
    <message>
        <source>5 Tone</source>
        <translation>五音</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>载波</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>色码</translation>
    </message>
    <message>
        <source>PTT ID 1</source>
        <translation>PTT ID 1</translation>
    </message>
    <message>
        <source>PTT ID 2</source>
        <translation>PTT ID 2</translation>
    </message>
    <message>
        <source>PTT ID 3</source>
        <translation>PTT ID 3</translation>
    </message>
    <message>
        <source>PTT ID 4</source>
        <translation>PTT ID 4</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>analog busy lock</comment>
        <translation>关</translation>
    </message>
    <message>
        <source>Carrier</source>
        <comment>analog busy lock</comment>
        <translation>禁发</translation>
    </message>
    <message>
        <source>CTC/DCS</source>
        <comment>analog busy lock</comment>
        <translation>亚音</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Ch No: </source>
        <translation>信道号: </translation>
    </message>
    <message>
        <source>Analog: </source>
        <translation>模拟: </translation>
    </message>
    <message>
        <source>Digit: </source>
        <translation>数字: </translation>
    </message>
    <message>
        <source>Rx Freq (MHz): </source>
        <translation>接收频率(MHz): </translation>
    </message>
    <message>
        <source>Rx Tone: </source>
        <translation>接收亚音: </translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>密钥: </translation>
    </message>
    <message>
        <source>Tx Freq (MHz): </source>
        <translation>发射频率(MHz): </translation>
    </message>
    <message>
        <source>Tx Tone: </source>
        <translation>发射亚音: </translation>
    </message>
    <message>
        <source>Contact: </source>
        <translation>联系人: </translation>
    </message>
    <message>
        <source>Alias: </source>
        <translation>别名: </translation>
    </message>
    <message>
        <source>Bandwidth: </source>
        <translation>带宽: </translation>
    </message>
    <message>
        <source>Rx group list: </source>
        <translation>接收组列表: </translation>
    </message>
    <message>
        <source>Channel type: </source>
        <translation>信道类型: </translation>
    </message>
    <message>
        <source>Signal type: </source>
        <translation>信令类型: </translation>
    </message>
    <message>
        <source>Rx color: </source>
        <translation>接收色码: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>功率: </translation>
    </message>
    <message>
        <source>Signal system: </source>
        <translation>信令系统: </translation>
    </message>
    <message>
        <source>Tx color: </source>
        <translation>发射色码: </translation>
    </message>
    <message>
        <source>Busy: </source>
        <translation>遇忙禁发: </translation>
    </message>
    <message>
        <source>PTTID: </source>
        <translation>PTT ID: </translation>
    </message>
    <message>
        <source>Scan : </source>
        <translation>扫描 : </translation>
    </message>
    <message>
        <source>Reverse : </source>
        <translation>倒频 : </translation>
    </message>
    <message>
        <source>Talk around : </source>
        <translation>脱网 : </translation>
    </message>
    <message>
        <source>Ch name</source>
        <translation>信道名称</translation>
    </message>
    <message>
        <source>Ch num</source>
        <translation>信道号</translation>
    </message>
    <message>
        <source>Display type : </source>
        <translation>显示方式 : </translation>
    </message>
    <message>
        <source>-- Page %1 of %2 --</source>
        <translation>-- 第 %1 页，共 %2 页 --</translation>
    </message>
</context>
<context>
    <name>ChannelPrinting</name>
    <message>
        <source>Print Setup</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>打印预览</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>记忆</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>载波</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Scan enter ch</source>
        <translation>进入扫描的信道</translation>
    </message>
    <message>
        <source>Last Ch</source>
        <translation>最后活动信道</translation>
    </message>
    <message>
        <source>Special Ch</source>
        <translation>指定信道</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>公里/小时</translation>
    </message>
    <message>
        <source>Mile/h</source>
        <translation>英里/小时</translation>
    </message>
    <message>
        <source>Sea mile/h</source>
        <translation>海里/小时</translation>
    </message>
    <message>
        <source>10M</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>30M</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <source>1H</source>
        <translation>1小时</translation>
    </message>
    <message>
        <source>2H</source>
        <translation>2小时</translation>
    </message>
    <message>
        <source>120 degree</source>
        <translation>120度</translation>
    </message>
    <message>
        <source>180 degree</source>
        <translation>180度</translation>
    </message>
    <message>
        <source>240 degree</source>
        <translation>240度</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示语</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选定信道</translation>
    </message>
    <message>
        <source>Recent rx</source>
        <translation>最近接收</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Only digit</source>
        <translation>仅数字</translation>
    </message>
    <message>
        <source>Only analog</source>
        <translation>仅模拟</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>直通</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>中继</translation>
    </message>
    <message>
        <source>Tx inhibit</source>
        <translation>禁止发射</translation>
    </message>
    <message>
        <source>Tx/rx inhibit</source>
        <translation>禁止收发</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>遥毙</translation>
    </message>
    <message>
        <source>Prohibit</source>
        <translation>禁止</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>On-line</source>
        <translation>上线</translation>
    </message>
    <message>
        <source>Off-line</source>
        <translation>下线</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>上线和下线</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>Remin and Reply</source>
        <translation>回复并提醒</translation>
    </message>
    <message>
        <source>Only whistle</source>
        <translation>仅鸣笛</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>秘密</translation>
    </message>
    <message>
        <source>Send alarm id</source>
        <translation>秘密有语音</translation>
    </message>
    <message>
        <source>Eme alarm</source>
        <translation>紧急警报</translation>
    </message>
    <message>
        <source>Alarm call</source>
        <translation>警报呼叫</translation>
    </message>
    <message>
        <source>Eme call</source>
        <translation>紧急呼叫</translation>
    </message>
    <message>
        <source>5 Tone</source>
        <translation>五音</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前频道</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO键</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光灯</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监听键</translation>
    </message>
    <message>
        <source>Noise Ch Tmp delete</source>
        <translation>噪声信道临时删除</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率级别调整</translation>
    </message>
    <message>
        <source>Sql</source>
        <translation>静噪级别调整</translation>
    </message>
    <message>
        <source>Call records</source>
        <translation>呼叫记录</translation>
    </message>
    <message>
        <source>Key lock</source>
        <translation>键盘锁</translation>
    </message>
    <message>
        <source>Eme alarm open</source>
        <translation>紧急报警开启</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系列表</translation>
    </message>
    <message>
        <source>Area switch</source>
        <translation>区域切换</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描键</translation>
    </message>
    <message>
        <source>Vox</source>
        <translation>声控</translation>
    </message>
    <message>
        <source>Talk around</source>
        <translation>脱网</translation>
    </message>
    <message>
        <source>One key call 1</source>
        <translation>一键呼叫1</translation>
    </message>
    <message>
        <source>One key call 2</source>
        <translation>一键呼叫2</translation>
    </message>
    <message>
        <source>One key call 3</source>
        <translation>一键呼叫3</translation>
    </message>
    <message>
        <source>One key call 4</source>
        <translation>一键呼叫4</translation>
    </message>
    <message>
        <source>One key call 5</source>
        <translation>一键呼叫5</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>短消息</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation>频道类型</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>倒频</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待机界面</translation>
    </message>
    <message>
        <source>Auto contact</source>
        <translation>自动联系</translation>
    </message>
    <message>
        <source>Work alone</source>
        <translation>单独工作</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>倒放</translation>
    </message>
    <message>
        <source>Flashlight</source>
        <translation>手电筒</translation>
    </message>
    <message>
        <source>1750 Signaling</source>
        <translation>1750信令</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>放音</translation>
    </message>
    <message>
        <source>SK1 short</source>
        <translation>SK1短按</translation>
    </message>
    <message>
        <source>SK1 long</source>
        <translation>SK1长按</translation>
    </message>
    <message>
        <source>SK2 short</source>
        <translation>SK2短按</translation>
    </message>
    <message>
        <source>SK2 long</source>
        <translation>SK2长按</translation>
    </message>
    <message>
        <source>P1 short</source>
        <translation>P1短按</translation>
    </message>
    <message>
        <source>P1 long</source>
        <translation>P1长按</translation>
    </message>
    <message>
        <source>P2 short</source>
        <translation>P2短按</translation>
    </message>
    <message>
        <source>P2 long</source>
        <translation>P2长按</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>PTT</source>
        <translation>PTT</translation>
    </message>
    <message>
        <source>SK1</source>
        <translation>SK1</translation>
    </message>
    <message>
        <source>SK2</source>
        <translation>SK2</translation>
    </message>
    <message>
        <source>SK3</source>
        <translation>SK3</translation>
    </message>
    <message>
        <source>TK</source>
        <translation>TK</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Knobs</source>
        <translation>旋钮</translation>
    </message>
    <message>
        <source>AMBE+2C</source>
        <translation>AMBE+2C</translation>
    </message>
    <message>
        <source>ASELP 2</source>
        <translation>ASELP 2</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>个呼</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组呼</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全呼</translation>
    </message>
    <message>
        <source>Called</source>
        <translation>已呼出</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>未接</translation>
    </message>
    <message>
        <source>Non related</source>
        <translation>无关联</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>关联</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已读</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>ANI</source>
        <translation>ANI</translation>
    </message>
    <message>
        <source>Remind and reply</source>
        <translation>回复并提醒</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单音</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>两音</translation>
    </message>
    <message>
        <source>USER DEFINDE</source>
        <translation>用户自定义</translation>
    </message>
</context>
<context>
    <name>FiveToneFunction</name>
    <message>
        <source>Select</source>
        <translation>选呼</translation>
    </message>
    <message>
        <source>Stun</source>
        <translation>遥晕</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>遥毙</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>唤醒</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>PageTree</name>
    <message>
        <source>Model</source>
        <translation>对讲机信息</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描信息</translation>
    </message>
    <message>
        <source>DPMR</source>
        <translation>DPMR参数</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道设置</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2 Tone</source>
        <translation>两音</translation>
    </message>
    <message>
        <source>5 Tone</source>
        <translation>五音</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>开机信息</translation>
    </message>
    <message>
        <source>Dtmf</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>Gps</source>
        <translation>GPS</translation>
    </message>
</context>
<context>
    <name>TwoToneResponse</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>Remind and select</source>
        <translation>回复并提醒</translation>
    </message>
</context>
<context>
    <name>VfoForm</name>
    <message>
        <source>1MHz</source>
        <translation>1MHz</translation>
    </message>
    <message>
        <source>2MHz</source>
        <translation>2MHz</translation>
    </message>
    <message>
        <source>5MHz</source>
        <translation>5MHz</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
</TS>
