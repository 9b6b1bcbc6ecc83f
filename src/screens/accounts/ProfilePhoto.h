#pragma once

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include "images/CacheableImageLoader.h"
#include "views/photo/CropingTool.h"
#include "views/photo/ImportImageFromGallery.h"
class QQuickItem;

// The photo pipeline of the sign-up and edit-profile pages: the pick through
// the page's importer, the crop tool the hook opens, and the cropped photo,
// which becomes Constants::userDP_bitmapData, the picture of the page's
// round photo control and, encoded on a worker, the photo text of the form.
// The crop tool calls back only while this object (and so its page) lives.
class ProfilePhoto : public QObject
{
    Q_OBJECT
public:
    static constexpr double SIDE = 330; // design units
    static inline const QString UNREADABLE = QStringLiteral("The picture could not be read");

    // photo: the page's photo control (the page owns it).
    ProfilePhoto(CacheableImageLoader *photo, QObject *parent);
    ~ProfilePhoto() override;

    // Sets Constants::showImageLoading to this pipeline's crop opener.
    void installHook();
    // A touch began on the photo button.
    void pick();
    void dispose();

    ImportImageFromGallery *importer() const { return m_importer; }
    // The Base64 JPEG of the last crop; empty until one (waits for the encoder).
    QString base64Data();
    bool hasPhoto() const { return m_hasPhoto; }

    // The steps of the pipeline (the importer and the crop tool call them).
    void showImageLoading();
    void selectedImageLoaderLoaded(const QImage &bitmap);
    void showImage(const QImage &texture, const QImage &bitmap);

signals:
    void photoChanged();

private:
    void addCropingPopup();
    void closeCropingTool();

    QPointer<CacheableImageLoader> m_photo;
    // The importer is this object's child; the crop tool lies on the pop-up layer.
    QPointer<ImportImageFromGallery> m_importer;
    QPointer<CropingTool> m_cropingTool;
    QFuture<QString> m_encoding;
    QString m_base64;
    bool m_hasPhoto = false;
};
