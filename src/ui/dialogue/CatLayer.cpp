/*
 * Loads the chat-box dialogues from one packed XML file into two maps keyed by dialogue id: one
 * with the attributes as text, one with the numbers for layout and timing. Conf_File starts the
 * read, readxml passes the root element on to ReadDialogs, and the free functions turn one element
 * each into a record. ChatSprite looks an id up in both maps and needs a record in each.
 */
#include "ui/dialogue/CatLayer.h"

#include "data/CConfigFileMgr.h"
#include "data/xml/XmlElement.h"
#include "engine/services/KeyValueStore.h"

namespace {

Config_Chat ReadRole(const XmlElement& role)
{
    return {.res = role.Text("res"),
            .pos = role.Text("pos"),
            .scale = role.Text("scale"),
            .R_Type = role.Text("R_Type"),
            .ArmRes = role.Text("ArmRes"),
            .time = role.Text("time"),
            .zOrder = role.Text("zOrder"),
            .playIndex = role.Text("playIndex"),
            .main_flag = role.Text("main_flag")};
}

Config_info ReadContent(const XmlElement& content)
{
    return {.word = content.Text("word"),
            .Pos = content.Text("Pos"),
            .w_zOrder = content.Text("w_zOrder"),
            .char_len = content.Text("char_len"),
            .char_pos = content.Text("char_pos"),
            .font_size = content.Text("font_size"),
            .move_width = content.Text("move_width")};
}

Chat_Information_Config ReadDialog(const XmlElement& dialog)
{
    return {.Dialog = {.ID = dialog.Text("ID"), .bg = dialog.Text("bg"), .bg_pos = dialog.Text("bg_pos")},
            .Roles = dialog.Child("Roles").Table("Role", "RNum", ReadRole),
            .Contents = dialog.Child("Contents").Table("Content", "CNum", ReadContent)};
}

Index ReadNumbers(const XmlElement& dialog)
{
    const XmlElement contents = dialog.Child("Contents");
    // Kept as a list beside the `Roles` map, because a map sorts by key while ChatSprite creates
    // the roles in the order of this list.
    const std::vector<int> roles =
        dialog.Child("Roles").List("Role", [](const XmlElement& role) { return role.Int("RNum"); });
    return {.RoleCount = static_cast<int>(roles.size()),
            .Show_Type = contents.Int("Show_Type"),
            .Content_Size_x = contents.Int("Content_Size_x"),
            .Content_Size_y = contents.Int("Content_Size_y"),
            .Time_speed = contents.Real("Time_speed"),
            .col_space = contents.Real("col_space"),
            .RoleNumbers = roles};
}

} // namespace

bool CatLayer::Conf_File()
{
    readxml();
    engine::GetStore().SetInt(kPositionKey, 0);
    engine::GetStore().SetInt(kCountKey, m_nDialogCount);
    return true;
}

bool CatLayer::readxml()
{
    // Emptied before the load, so that a file which cannot be read leaves no ids and a count of 0,
    // which Conf_File then stores.
    vec_num.clear();
    m_nDialogCount = 0;
    CConfigFileMgr::LoadPackedXml("config/ChatBox_Conf_Chat.xml", [this](XmlElement root) { ReadDialogs(root); });
    return true;
}

void CatLayer::ReadDialogs(const XmlElement& root)
{
    vec_num = root.List("Dialog", [](const XmlElement& dialog) { return dialog.Int("ID"); });
    // Repeated ids count too, so this can exceed the number of records: ids 3, 3 and 5 give a
    // count of 3 but two records.
    m_nDialogCount = static_cast<int>(vec_num.size());
    root.Insert("Dialog", "ID", index_num, ReadNumbers);
    root.Insert("Dialog", "ID", info, ReadDialog);
}
