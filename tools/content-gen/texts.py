"""Names and texts of the default content, in Chinese and English, and the localisation catalogue."""


class Catalogue:
    """Localisation rows in the order they are first named; a key named twice must keep its texts."""

    def __init__(self):
        self.rows = {}

    def add(self, key, cn, en):
        if key in self.rows and self.rows[key] != (cn, en):
            raise ValueError(f"localisation key {key} given two texts")
        self.rows[key] = (cn, en)
        return key

    def table(self):
        return [{"Key": k, "OriginText": cn, "TextCn": cn, "TextEn": en} for k, (cn, en) in self.rows.items()]


# One instrument per producer, ten per world, in producer id order.
INSTRUMENTS = [
    ("铃鼓", "Tambourine"), ("架子鼓", "Drum"), ("贝斯", "Bass"), ("吉他", "Guitar"), ("键盘", "Keyboard"),
    ("尤克里里", "Ukulele"), ("口琴", "Harmonica"), ("小号", "Trumpet"), ("萨克斯", "Saxophone"),
    ("钢琴", "Piano"),
    ("小提琴", "Violin"), ("中提琴", "Viola"), ("大提琴", "Cello"), ("低音提琴", "Double Bass"),
    ("长笛", "Flute"), ("单簧管", "Clarinet"), ("双簧管", "Oboe"), ("圆号", "French Horn"), ("竖琴", "Harp"),
    ("定音鼓", "Timpani"),
    ("合成器", "Synthesizer"), ("电吉他", "Electric Guitar"), ("打碟机", "Turntable"), ("鼓机", "Drum Machine"),
    ("特雷门琴", "Theremin"), ("琵琶", "Pipa"), ("古筝", "Guzheng"), ("二胡", "Erhu"), ("管风琴", "Organ"),
    ("合唱团", "Choir"),
]

CONDUCTORS = [("车库指挥猫", "Garage Conductor"), ("音乐厅指挥猫", "Hall Conductor"),
              ("巡演指挥猫", "Tour Conductor")]

WORLDS = [
    ("车库录音室", "Garage Studio", "一切从一间小车库开始。", "It all starts in a small garage."),
    ("音乐厅", "Concert Hall", "交响乐团等着你的猫咪们。", "An orchestra waits for your cats."),
    ("世界巡演", "World Tour", "把猫咪乐队带上世界舞台。", "Take the cat band to the world's stages."),
]

# Texts the windows look up by fixed keys; {0} and {1} are the values the window fills in.
UI = [
    ("升级界面/等级", "等级 {0}", "Lv. {0}"),
    ("升级界面/时间", "{0}秒", "{0}s"),
    ("升级界面/广告按钮", "<sprite name=T_广告> 免费升级", "<sprite name=T_广告> Free upgrade"),
    ("升级界面/增益信息", "收益 {0}%", "Income {0}%"),
    ("升级界面/跳过广告按钮", "<sprite name=T_广告> 跳过等待", "<sprite name=T_广告> Skip wait"),
    ("升级界面/指挥加成", "指挥加成 {0}%", "Conductor bonus {0}%"),
    ("升级界面/指挥额外加成", "每级 +{0}%", "+{0}% per level"),
    ("升级界面/标题", "升级", "Upgrades"),
    ("升级界面/解锁", "新的音乐猫想加入", "A new cat wants to join"),
    ("升级界面/准备中", "准备中", "Getting ready"),
    ("升级界面/获取星星", "+5 星星", "+5 stars"),
    ("升级界面/猫咪广告", "+1 猫咪", "+1 cat"),
    ("升级界面/重置条件", "需要星星", "Stars needed"),
    ("通用/广告票按钮", "<sprite name=T_广告票> 使用广告票", "<sprite name=T_广告票> Use ticket"),
    ("通用/带图标免费", "<sprite name=T_广告> 免费", "<sprite name=T_广告> Free"),
    ("货币栏/每秒货币", "{0}/秒", "{0}/s"),
    ("通用/领取", "领取", "Claim"),
    ("通用/确定", "好的", "OK"),
    ("通用/免费", "免费", "Free"),
    ("通用/购买", "购买", "Buy"),
    ("通用/重置", "重置", "Reset"),
    ("通用/满级", "满级", "Max"),
    ("通用/不用了", "不用了", "No thanks"),
    ("通用/跳过等待", "跳过等待", "Skip wait"),
    ("货币不足界面/标题", "乐器币不足", "Not Enough Coins"),
    ("货币不足界面/描述", "乐器币不够了，去完成任务或看广告赚取更多吧。",
     "You are short of musical coins. Earn more from tasks and ads."),
    ("广告未就绪/提示", "暂时没有可以观看的广告，请稍后再试。", "No ad is ready right now. Please try again later."),
    ("插屏提示/描述", "休息一下，马上回来！", "Short break coming up!"),
    ("休息界面/标题", "休息一下", "Take a Break"),
    ("休息界面/描述", "猫咪们辛苦啦！歇口气，领取钻石奖励吧。", "The cats worked hard! Take a breather and collect your gems."),
    ("休息界面/看广告", "看广告", "Watch ad"),
    ("图鉴界面/等级", "等级 {0}", "Lv. {0}"),
    ("图鉴界面/条件限制", "{0}达到{1}级解锁", "Unlocks when {0} reaches level {1}"),
    ("图鉴界面/内购解锁说明", "在商店中解锁", "Unlock it in the store"),
    ("图鉴界面/标题", "礼物图鉴", "Gift Collection"),
    ("点赞机界面/等级", "等级 {0}", "Lv. {0}"),
    ("点赞机界面/点赞间隔", "每{0}秒点赞一次", "A like every {0}s"),
    ("点赞机界面/标题", "自动点赞机", "Auto-Like Machine"),
    ("点赞机界面/描述", "每升一级，点赞来得更快。", "Every level brings the likes faster."),
    ("点赞机界面/满级描述", "点赞机已经满级啦！", "The machine is at its best!"),
    ("背包界面/标题", "背包", "Backpack"),
    ("背包界面/说明", "赢得的礼物和道具都放在这里", "Gifts and items you win are kept here"),
    ("背包界面/使用", "使用", "Use"),
    ("背包界面/道具说明", "道具", "Item"),
    ("背包界面/使用道具", "使用道具", "Use Items"),
    ("背包界面/礼物说明", "礼物", "Gift"),
    ("转盘界面/广告按钮", "<sprite name=T_广告> 再转一次", "<sprite name=T_广告> Spin again"),
    ("离线收益界面/广告", "<sprite name=T_广告> 双倍领取", "<sprite name=T_广告> Collect double"),
    ("离线收益界面/描述", "你不在的时候，猫咪们赚了 {0}", "While you were away your cats earned {0}"),
    ("闪光物品界面/描述", "换成这个音符，价格提升{0}%", "Switch to this note for {0}% more"),
    ("获取星星界面/广告按钮", "<sprite name=T_广告> 获取星星", "<sprite name=T_广告> Get stars"),
    ("生产者升级/等级", "等级 {0}", "Lv. {0}"),
    ("生产者重置/广告按钮", "<sprite name=T_广告> 免费重置", "<sprite name=T_广告> Free reset"),
    ("生产者重置/当前重置等级", "当前阶段 {0}", "Stage {0}"),
    ("生产者重置/下个重置等级", "下一阶段 {0}", "Next stage {0}"),
    ("生产者重置/收益倍数", "收益 {0}%", "Income {0}%"),
    ("生产者重置/标题", "重置生产者", "Reset Producer"),
    ("生产者重置/说明", "回到 1 级，收益倍数永久提升", "Back to level 1 for a lasting income boost"),
    ("获取星星界面/标题", "获取星星", "Get Stars"),
    ("获取星星界面/描述", "星星用来重置生产者", "Stars let you reset producers"),
    ("离线收益界面/标题", "离线收益", "While You Were Away"),
    ("主界面/收钱", "收钱", "Collect"),
    ("主界面/升级", "升级", "Upgrade"),
    ("主界面/新生产线", "新生产线!", "New line!"),
    ("主界面/直播每分钟增加人数", "+{0}/分钟", "+{0}/min"),
    ("榜一大佬界面/广告按钮", "<sprite name=T_广告> 开始", "<sprite name=T_广告> Start"),
    ("榜一大佬界面/标题", "榜一大佬", "Number One Fan"),
    ("榜一大佬界面/描述", "你的头号粉丝要来刷礼物啦！直播期间最好的礼物会源源不断。",
     "Your top fan is here! While it lasts, your best gift keeps pouring in."),
    ("续时界面/标题", "再来一会儿？", "Keep It Going?"),
    ("续时界面/描述", "头号粉丝还想再送一会儿礼物！", "Your top fan wants to send gifts a little longer!"),
    ("高级礼物界面/标题", "超级礼物", "Big Gift!"),
    ("飞行物界面/倒计时", "持续 {0}", "Lasts {0}"),
    ("飞行物界面/免费广告", "<sprite name=T_广告> 领取", "<sprite name=T_广告> Claim"),
    ("续时界面/广告按钮", "<sprite name=T_广告> 延长", "<sprite name=T_广告> Extend"),
    ("高级礼物界面/描述", "{0} 送出了礼物：{1}", "{0} sent you a gift: {1}"),
    ("高级礼物界面/广告按钮", "<sprite name=T_广告> 三倍领取", "<sprite name=T_广告> Collect triple"),
    ("点赞界面/直播每分钟增加点赞", "+{0} 赞/分钟", "+{0} likes/min"),
    ("点赞界面/总点赞", "总点赞 {0}", "Total likes {0}"),
    ("点赞界面/等级标签", "等级", "Lv."),
    ("点赞界面/标题", "点赞奖励", "Like rewards"),
    ("点赞说明界面/标题", "点赞来啦", "Likes are here"),
    ("点赞说明界面/副标题", "观众为你的音乐点赞", "Your audience likes your music"),
    ("点赞说明界面/说明1", "直播时观众会不断点赞", "Viewers keep liking while you stream"),
    ("点赞说明界面/说明2", "快速点击屏幕，连击送出更多赞", "Tap the screen quickly: a combo sends more likes"),
    ("点赞说明界面/说明3", "点赞等级提升可领取钻石奖励", "Each like level you reach pays a reward"),
    ("直播说明界面/标题", "开始直播", "Go live"),
    ("直播说明界面/副标题", "你的乐队上线啦", "Your band is on air"),
    ("直播说明界面/说明1", "直播吸引观众，观众越来越多", "Streaming draws an audience that keeps growing"),
    ("直播说明界面/说明2", "观众会为你点赞和送礼", "Viewers send you likes and gifts"),
    ("直播说明界面/说明3", "升级工作室让直播更热闹", "Upgrade the studio to liven up the stream"),
    ("排行说明界面/标题", "礼物与排行", "Gifts and ranking"),
    ("排行说明界面/副标题", "粉丝开始送礼物了", "Your fans start sending gifts"),
    ("排行说明界面/说明1", "观众送出的礼物会带来收入", "Every gift a viewer sends brings money"),
    ("排行说明界面/说明2", "送礼最多的三位粉丝登上排行", "The three biggest givers top the ranking"),
    ("排行说明界面/说明3", "头号粉丝出现时收益翻倍", "When your top fan appears, gifts pay more"),
    ("侧边选择界面/广告按钮", "<sprite name=T_广告> 启动", "<sprite name=T_广告> Activate"),
    ("新礼物界面/额外奖励项等级", "升到 {0} 级", "Up to level {0}"),
    ("新礼物界面/标题", "新礼物", "New Gift!"),
    ("新礼物界面/额外奖励", "见面礼", "Welcome bonus"),
    ("特殊广告界面/广告按钮", "<sprite name=T_广告> 启动", "<sprite name=T_广告> Activate"),
    ("特殊广告界面/时间", "持续 {0} 秒", "Lasts {0}s"),
    ("疯狂制作界面/时间", "持续 {0} 秒", "Lasts {0}s"),
    ("金猪界面/广告免费", "<sprite name=T_广告> 免费打开", "<sprite name=T_广告> Open for free"),
    ("金猪界面/标题", "存钱猪", "Piggy Bank"),
    ("钻石猪界面/标题", "钻石猪", "Gem Pig"),
    ("钻石猪界面/描述", "钻石猪会慢慢存下钻石。", "The gem pig saves up gems over time."),
    ("通用/已满", "满", "Full"),
    ("讯息界面/免费广告按钮", "<sprite name=T_广告> 领取", "<sprite name=T_广告> Claim"),
    ("环境奖励界面/广告按钮", "<sprite name=T_广告> 多倍领取", "<sprite name=T_广告> Claim more"),
    ("奖励界面/标题", "恭喜获得", "You Got"),
    ("随机礼物界面/标题", "随机礼物", "Random Gift"),
    ("设置界面/标题", "设置", "Settings"),
    ("设置界面/音乐", "音乐", "Music"),
    ("设置界面/音效", "音效", "Sound"),
    ("设置界面/震动", "震动", "Vibration"),
    ("评价界面/标题", "喜欢我们的游戏吗？", "Enjoying the Game?"),
    ("评价界面/描述", "给猫咪乐团打个分吧，你的鼓励是我们最好的音乐！",
     "Rate the cat band: your cheers are the best music to us!"),
    ("评价界面/好的", "去评分", "Rate now"),
    ("评价界面/不了", "以后再说", "Not now"),
    ("研究引导界面/标题", "研究", "Research"),
    ("研究引导界面/描述", "新的研究可以开始了，去让乐团赚得更多吧！",
     "A new research can start: make the band earn more!"),
    ("研究界面/标题", "研究", "Research"),
    ("研究界面/全部完成", "这一页的研究都完成了", "Every research of this page is done"),
    ("成就界面/标题", "成就", "Achievements"),
    ("研究界面/宝石购买", "钱不够？用宝石立即研究", "Short of money? Research it now with gems"),
    ("转盘引导界面/标题", "幸运转盘", "Lucky Wheel"),
    ("转盘引导界面/描述", "今天还能转转盘，快来试试手气！", "You still have spins today: try your luck!"),
    ("转盘界面/标题", "幸运转盘", "Lucky Wheel"),
    ("飞行物界面/标题", "惊喜礼物", "Surprise Gift"),
    ("飞行物界面/续时标题", "再来一段", "More Time"),
    ("转盘界面/转动", "转动", "Spin"),
    ("转盘界面/描述", "每天的第一次转动都是免费的！", "The first spin of every day is free!"),
    ("主界面/转盘", "转盘", "Spin"),
    ("通用/前往", "前往", "Go"),
    ("商店界面/标题", "商店", "Store"),
    ("商店界面/礼包", "礼包", "Packs"),
    ("商店界面/钻石", "宝石", "Gems"),
    ("商店界面/装饰", "装饰", "Decor"),
    ("商店界面/道具", "道具", "Props"),
    ("商店界面/去广告", "去除广告", "No more ads"),
    ("商店界面/指挥礼包", "高级指挥", "Star conductors"),
    ("商店界面/礼物礼包", "直播礼物礼包", "Live gift packs"),
    ("商店界面/其他礼包", "超值礼包", "Value packs"),
    ("商店界面/宝石", "宝石", "Gems"),
    ("商店界面/乐器币", "乐器币", "Musical coins"),
    ("商店界面/闹钟", "闹钟", "Alarm clocks"),
    ("商店界面/其他道具", "道具", "Props"),
    ("商店界面/获取", "获取", "Get"),
    ("商店界面/售罄", "今日已售罄", "Sold out today"),
    ("商店界面/今日次数", "今日", "Today"),
    ("商店界面/折扣", "超值", "Deal"),
    ("商店界面/热卖", "热卖", "Hot"),
    ("商店界面/广告券礼包", "广告券礼包", "Ad ticket bundle"),
    ("商店界面/礼物礼包描述", "直播间送礼更有面子", "Gifts for the live stream"),
    ("商店界面/首充礼包", "首充礼包", "First purchase gift"),
    ("商店界面/首充礼包描述", "任意购买后免费领取", "Free after any purchase"),
    ("商店界面/新手礼包", "新手礼包", "Starter pack"),
    ("商店界面/新手礼包描述", "只能购买一次", "Once per player"),
    ("去广告界面/标题", "去除广告", "No ads"),
    ("去广告界面/永久去除", "永久去除所有广告", "No ads ever again"),
    ("去广告界面/全部", "全部广告", "All ads"),
    ("去广告界面/去插屏", "去除插屏广告", "No pop-up ads"),
    ("去广告界面/插屏说明", "不再打断演出", "Shows go on uninterrupted"),
    ("去广告界面/永久", "永久有效", "For good"),
    ("去广告界面/去激励", "免看广告领奖励", "Ad rewards without ads"),
    ("通行证界面/标题", "通行证", "Battle Pass"),
    ("通行证界面/任务", "通行证任务", "Pass Tasks"),
    ("通行证界面/高级通行证", "高级通行证", "Premium Pass"),
    ("通行证界面/高级通行证简介", "解锁全部高级奖励", "Every premium reward"),
    ("通行证界面/高级通行证说明", "解锁每一级的高级奖励！", "Unlock the premium reward of every tier!"),
    ("通行证界面/高级奖励", "还能立即获得乐器币、宝石和自动点赞机！", "Plus musical coins, gems and an auto-like machine at once!"),
    ("通行证界面/点数礼包", "通行证点数", "Pass Points"),
    ("通行证界面/点数礼包简介", "立即获得点数", "Points at once"),
    ("通行证界面/商店", "商店", "Shop"),
    ("通行证商店界面/标题", "通行证商店", "Pass Shop"),
    ("通行证商店界面/小礼包", "小份礼包", "Small Pack"),
    ("通行证商店界面/大礼包", "大份礼包", "Great Pack"),
    ("通行证商店界面/豪华礼包", "豪华礼包", "Luxury Pack"),
    ("通用/售罄", "今日售罄", "Sold out"),
    ("世界/开始经营", "开张营业", "Open the studio"),
    ("世界重置/描述", "重置世界，收益倍数大增！", "Reset the world to multiply its income!"),
    ("世界解锁界面/标题", "新世界", "A New World"),
    ("世界解锁界面/描述", "带着猫咪乐队去新的舞台。", "Take the cat band to a new stage."),
    ("世界解锁界面/解锁", "解锁", "Unlock"),
    ("新生产者界面/开工", "开工", "Start work"),
    ("指挥解锁界面/标题", "指挥加入", "A Conductor Joins"),
    ("指挥解锁界面/说明1", "指挥让整个世界的音符更值钱。", "The conductor makes every note of the world worth more."),
    ("指挥解锁界面/说明2", "在升级界面里为指挥升级。", "Level the conductor up in the upgrade window."),
]

ACHIEVEMENTS = [("第一笔版税", "First Royalties"), ("俱乐部演出", "Club Gig"), ("金唱片", "Gold Record"),
                ("传奇乐队", "Legendary Band")]

SENDERS = ["MeowFan88", "PurrfectPitch", "WhiskerBeats", "TunaTunes", "CatnipDJ", "PawsomeBass", "KittyChorus",
           "NineLivesRock"]

SPECIAL_AD = {
    "SuperAdvertise": (("超级宣传", "Super Promotion"),
                       ("直播观众增长加快。", "The live stream gains audience faster."),
                       ("再延长超级宣传的时间？", "Keep the super promotion going?")),
    "EasyLike": (("轻松点赞", "Easy Likes"),
                 ("直播每秒自动获得点赞。", "The live stream gets likes every second."),
                 ("再延长轻松点赞的时间？", "Keep the easy likes coming?")),
    "HotLive": (("热门直播", "Hot Stream"),
                ("直播礼物来得更快。", "Live gifts arrive faster."),
                ("再延长热门直播的时间？", "Keep the stream hot?")),
    "SeniorConductor": (("资深指挥", "Senior Conductor"),
                        ("指挥发挥更大作用，所有收入提升。", "The conductor raises every income."),
                        ("再延长资深指挥的时间？", "Keep the senior conductor on stage?")),
}

SELECTIVE = {
    "DoubleIncome": (("疯狂收入", "Income Rush"), ("选中的猫咪收入翻倍。", "The chosen cats earn double."),
                     ("再延长疯狂收入的时间？", "Keep the income rush going?")),
    "ReduceTimes": (("疯狂制作", "Production Rush"), ("选中的猫咪制作时间减半。", "The chosen cats work twice as fast."),
                    ("再延长疯狂制作的时间？", "Keep the production rush going?")),
}

INFORMATION = {
    "ApplauseAndCheers": (("掌声与欢呼", "Applause and Cheers"),
                          ("观众为乐队喝彩，送上一笔收入。", "The crowd cheers the band and tips them.")),
    "AdvancedProgram": (("高级节目", "Prime Time Show"),
                        ("电视台想播出你们的演出。", "A TV channel wants to air your show.")),
    "SpecialGuest": (("特邀嘉宾", "Special Guest"),
                     ("一位明星想和乐队合作。", "A star wants to play with the band.")),
    "MasterConductor": (("大师指挥", "Master Conductor"),
                        ("大师愿意指挥一场演出。", "A master offers to conduct a show.")),
    "Common": (("粉丝来信", "Fan Mail"), ("粉丝们寄来了支持。", "Fans send their support.")),
}

TASKS = {
    "CatGrowth": (("猫咪成长", "Cat Growth"), ("升级任意生产者", "Level up any producer")),
    "NumberOfMusicalCats": (("音乐猫咪", "Musical Cats"), ("让更多猫咪加入演奏", "Bring more cats to play")),
    "ClickBigNote": (("点击大音符", "Tap Big Notes"), ("点击闪光音符", "Tap shiny notes")),
    "LikeCount": (("点赞达人", "Like Collector"), ("在直播中获得点赞", "Gain likes on the live stream")),
    "GiftsReceived": (("礼物收集", "Gift Collector"), ("在直播中收到礼物", "Receive live gifts")),
    "GainStars": (("星星收集", "Star Collector"), ("为生产者获得星星", "Earn producer stars")),
}

FLYING = {
    "FreeMoney": (("领取一大笔收入！", "Grab a pile of money!"), ("再领一次收入？", "Grab some more money?")),
    "SpeedUp": (("所有猫咪演奏加速。", "Every cat plays faster."), ("继续加速？", "Keep the speed-up going?")),
    "AutomaticCollectionNote": (("自动收集闪光音符。", "Shiny notes collect themselves."),
                                ("继续自动收集音符？", "Keep collecting notes?")),
    "AutomaticCollection": (("自动收取销售金钱。", "Sales money collects itself."),
                            ("继续自动收钱？", "Keep collecting money?")),
}

SCENE_REWARD = {
    "Money": (("掉落的钱袋", "Dropped Purse"), ("有人在录音室落下了钱袋。", "Someone left a purse in the studio.")),
    "Gem": (("闪亮的宝石", "Shiny Gem"), ("角落里有颗宝石在闪光。", "A gem sparkles in the corner.")),
}

_RESEARCH = {
    "ThePriceOfAllTheItems": (("更好的音响", "Better Acoustics"), ("所有音符售价提高{p}。", "All notes sell for {p} more.")),
    "UnlockLive": (("开始直播", "Go Live"), ("开启直播，迎接观众和礼物。", "Start the live stream: audience and gifts.")),
    "ProductionLinePrice": (("舞台灯光", "Stage Lights"),
                            ("第{n}条生产线的音符售价提高{p}。", "Notes of line {n} sell for {p} more.")),
    "SpecialConductor": (("聘请指挥", "Hire a Conductor"), ("解锁这个世界的指挥。", "Unlock this world's conductor.")),
    "TheProductionSpeedOfAllItems": (("节拍器", "Metronome"), ("所有猫咪制作速度提高{p}。", "Every cat works {p} faster.")),
    "TheProbabilityOfAnItemFlashing": (("灵感", "Inspiration"),
                                       ("闪光音符出现概率提高{p}。", "Shiny notes are {p} more likely.")),
    "ProductionLineSpeed": (("排练", "Rehearsal"),
                            ("第{n}条生产线的制作速度提高{p}。", "Line {n} works {p} faster.")),
    "AddTicketValue": (("贵宾票", "VIP Tickets"), ("观众付费提高{p}。", "The audience pays {p} more.")),
    "AudiencesListensMoreTimes": (("安可", "Encore"), ("每位观众多听一轮。", "Every listener stays one more round.")),
    "AddAudiencesSpeed": (("快节奏", "Up-tempo"), ("观众每轮聆听时间缩短{p}。", "Listening rounds are {p} shorter.")),
}


def research_text(kind, size, line_index):
    """((title cn, en), (description cn, en)) of a research item."""
    (t_cn, t_en), (d_cn, d_en) = _RESEARCH[kind]
    fill = {"p": f"{round(size * 100)}%", "n": (line_index or 0) + 1}
    return (t_cn, t_en), (d_cn.format(**fill), d_en.format(**fill))


def short_number(value):
    """A whole amount written with the game's unit symbols: 5000 -> 5K, 5e10 -> 50B."""
    symbols = ["", "K", "M", "B", "T"] + ["a" + c for c in "abcdefghijklmnopqrstuvwxyz"]
    units = 0
    while value >= 1000:
        value /= 1000
        units += 1
    return f"{value:g}{symbols[units]}"
