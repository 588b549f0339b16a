#pragma once
// The JSON data lists of events, items and NPCs: the file is opened at load
// and parsed by the first user that finds the document empty.
#include <nlohmann/json.hpp>

#include "Resource/Resource.h"

namespace res {

class EventData : public Resource {
public:
    EventData() : EventData("/json_data/event_list.json") {}

    void init() override { document_ = nullptr; }
    void load() override;
    void release() override { document_ = nullptr; }

    // Reads and parses the opened file into the document, then closes it.
    void parse();
    const nlohmann::json& getDocument() const { return document_; }
    nlohmann::json& getDocument() { return document_; }
    // Parses first when the document is empty.
    const nlohmann::json& getParsed();
    // The file held text that is not a JSON object (the document is then null).
    bool isUnreadable() const { return unreadable_; }

protected:
    explicit EventData(const char* path) : path_(path) {}

private:
    const char* path_;
    int file_ = 0;
    bool unreadable_ = false;
    nlohmann::json document_;
};

class ItemData : public EventData {
public:
    ItemData() : EventData("/json_data/item_list.json") {}
    void release() override {}
};

class NpcData : public EventData {
public:
    NpcData() : EventData("/json_data/npc_list.json") {}
};

}  // namespace res
