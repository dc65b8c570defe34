/*
 * Posts a text, with facts about the app and the learner, to the server's log route and passes no
 * reply handler.
 */
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "server/game/ServerConnector.h"
#include "server/http/WebLoader.h"
#include "storage/DBBehaviour.h"
#include "storage/DBController.h"

#include <nlohmann/json.hpp>

void ServerConnector::sendEventToOurServer(const QString& eventData)
{
    nlohmann::ordered_json report{
        {"client_version", Application::version().toStdString()},
        {"platform", "android"},
        {"data", eventData.toStdString()},
    };
    // The facts are added one by one, so those read before an exception stay in the report: when
    // getStrSave throws, user_id and user_name are still sent.
    try {
        report["user_id"] = sw().getServerId();
        report["user_name"] = sw().getPlayerName().toStdString();
        report["user_save"] = DBController::Instance()->getStrSave().toStdString();
    } catch (const std::exception& error) {
        // The report may be about the very database that cannot be read.
        Log::info("sendEventToOurServer | sent without the learner's facts: {0}", error);
    }
    WebLoader::sendRequestPost(url() + "/logs", report, {});
}
