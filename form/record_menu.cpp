#include "record_menu.h"

Message AboutMessage() {
    return {Message::Icon::Information, kAboutCaption,
            "Vardelin 1.00\n"
            "玻璃幕墙结构硅酮密封胶计算\n"
            "依据《玻璃幕墙工程技术规范》JGJ 102-2003\n"
            "\n"
            "Copyright (c) 2026 The Vardelin developers. 保留所有权利。\n"
            "许可：可安装和使用本程序设计、校核结构胶，并可原样复制供此用途；不得出售或修改。"};
}
