#pragma once

#include "base/Singleton.h"

#include <map>
#include <string>
#include <vector>

class XmlElement;

/// The attributes of a dialogue (the first three) or of one of its roles (the rest), as written.
struct Config_Chat {
    std::string ID{};
    std::string bg{};
    std::string bg_pos{};
    std::string res{};
    std::string pos{};
    std::string scale{};
    std::string R_Type{};
    std::string ArmRes{};
    std::string time{};
    std::string zOrder{};
    std::string playIndex{};
    std::string main_flag{};
};

/// The attributes of a dialogue's text, as written.
struct Config_info {
    std::string word;
    std::string Pos;
    std::string w_zOrder;
    std::string char_len;
    std::string char_pos;
    std::string font_size;
    std::string move_width;
};

struct Chat_Information_Config {
    Config_Chat Dialog;
    std::map<int, Config_Chat> Roles;
    std::map<int, Config_info> Contents;
};

/// The numbers of a dialogue.
struct Index {
    int RoleCount = 0;
    int Show_Type = 0; ///< 0 shows the text at once; anything else reveals it.
    int Content_Size_x = 0;
    int Content_Size_y = 0;
    float Time_speed = 0; ///< Seconds a reveal step.
    float col_space = 0;  ///< Between lines.
    std::vector<int> RoleNumbers;
};

/// Holds the chat-box dialogues by id. It is no screen, despite its name.
class CatLayer : public Singleton<CatLayer> {
public:
    static constexpr const char* kPositionKey = "ToTal"; ///< The test mode's place in `vec_num`.
    static constexpr const char* kCountKey = "MAX";

    static CatLayer* getInstance() { return instance(); }

    /// Reads the file and resets the test mode's two keys. A bad file gives no dialogues and does not stop the launch.
    bool Conf_File();
    bool readxml();
    /// Reads the dialogues under `root`. The first record of an id stays.
    void ReadDialogs(const XmlElement& root);

    std::map<int, Chat_Information_Config>& getInfo() { return info; }
    std::map<int, Index>& getIndex_num() { return index_num; }

    std::vector<int> vec_num; ///< The ids in file order, duplicates included.
    int m_nDialogCount = 0;

private:
    std::map<int, Chat_Information_Config> info;
    std::map<int, Index> index_num;
};
