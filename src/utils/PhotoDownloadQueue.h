#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class LoaderCustom;

// Downloads the photos of an opened album one at a time and hands the decoded
// pictures over through two lists that the photo viewer polls. A failed
// photo is skipped and its address listed, so the viewer can say so.
class PhotoDownloadQueue : public QObject
{
    Q_OBJECT
public:
    struct Content
    {
        QImage content;
        QString url;
        QString name; // the photo's photo_id; null when the record had none
    };

    explicit PhotoDownloadQueue(QObject *parent = nullptr);
    ~PhotoDownloadQueue() override;

    // Each record carries photo_large (the address) and should carry photo_id.
    Q_INVOKABLE void downloadData(const QVariantList &photos);
    // Moves the waiting load named `id` to the front; an unknown id changes nothing.
    Q_INVOKABLE void prioritize(const QVariant &id);
    Q_INVOKABLE void dispose();

    // Both lists are null after dispose() until the next downloadData().
    bool hasLists() const { return m_hasLists; }
    const QList<Content> &contentArr() const { return m_content; }
    const QStringList &contentURLArr() const { return m_contentUrls; }
    // The addresses that could not be loaded (or were refused) since downloadData().
    const QStringList &failedURLArr() const { return m_failedUrls; }
    // Names of the loads still waiting, next first (the one in flight excluded).
    QStringList pendingNames() const;

    // Longest side a photo is decoded at; the viewer never shows more.
    static constexpr int MAX_SIDE = 2048;

private:
    struct Pending
    {
        QString name;
        QString url;
    };
    void startNext();

    QList<Content> m_content;
    QStringList m_contentUrls;
    QStringList m_failedUrls;
    bool m_hasLists = true;
    QList<Pending> m_pending;
    Pending m_current;
    std::unique_ptr<LoaderCustom> m_loader;
};
