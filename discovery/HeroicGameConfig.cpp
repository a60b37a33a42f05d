/*
 * Collects the winePrefix strings from a launcher's per-game JSON. Each top-level member whose
 * object has a non-empty string there gives one prefix, in QJsonObject's key order.
 */
#include "HeroicGameConfig.h"

#include <QJsonDocument>
#include <QJsonObject>

std::vector<std::string> heroicWinePrefixes(std::string_view json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size())), &error);
    // A parse error, or a top level that is not an object, gives no prefixes at all.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    std::vector<std::string> prefixes;
    const QJsonObject games = document.object();
    for (auto game = games.begin(); game != games.end(); ++game) {
        const QJsonValue prefix = game.value().toObject().value(QLatin1StringView("winePrefix"));
        if (prefix.isString() && !prefix.toString().isEmpty())
            prefixes.push_back(prefix.toString().toStdString());
    }
    return prefixes;
}
