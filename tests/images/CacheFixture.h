#pragma once

#include "PictureServer.h"
#include "constants/Constants.h"
#include "images/AssetManager.h"
#include "platform/PlatformInfo.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <memory>

// Base of the cache tests: a fresh app storage folder, asset manager and
// picture server per test, with the sport "Football" (id 12) selected.
class CacheFixture : public QObject
{
protected:
    AssetManager *m_assets = nullptr;
    PictureServer *m_server = nullptr;

    void resetFixture()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        PlatformInfo::setAppStorageDir(m_dir->path());
        m_ownAssets = std::make_unique<AssetManager>();
        m_ownServer = std::make_unique<PictureServer>();
        m_assets = m_ownAssets.get();
        m_server = m_ownServer.get();
        Constants::SELECTED_SPORT = QStringLiteral("Football");
        Constants::SELECTED_SPORT_ID = 12;
    }
    QString storageRoot() const { return m_dir->path(); }
    QString storage(const QString &relative) const { return m_dir->path() + QLatin1Char('/') + relative; }

    // The format a file really holds, whatever its name says.
    static QByteArray formatOf(const QString &path)
    {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        return reader.format();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AssetManager> m_ownAssets;
    std::unique_ptr<PictureServer> m_ownServer;
};
