/*
 * Gives each test a server of its own with two players, and helpers that collect one member from a
 * JSON list and build progress data.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/TestServer.h"

using nlohmann::json;
using namespace std::chrono_literals;

class ServerTest : public testing::Test {
protected:
    static std::vector<std::string> Column(const json& list, const char* member) {
        std::vector<std::string> values;
        for (const json& item : list) values.push_back(item[member]);
        return values;
    }

    static json Progress(int revision, int regrabs) {
        return {{"SyncData", {{"Revision", revision}}}, {"MoneyData", {{"RegrabsCount", regrabs}}}};
    }

    /* Declared first because both players are made from it. */
    TestServer server;
    RemotePlayer ada = server.Player("ada's secret");
    RemotePlayer ben = server.Player();
};
