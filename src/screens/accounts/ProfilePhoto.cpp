/*
 * Takes a picture from the gallery through the crop tool to the page and the form. pick() starts
 * the importer, the installed hook opens the crop tool, and the loaded bitmap is placed in it. The
 * crop then returns to showImage(), which shows it and starts the encoding that base64Data()
 * collects. The tool has to be open before the bitmap arrives, since a bitmap without a tool is
 * dropped.
 */
#include "screens/accounts/ProfilePhoto.h"

#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/PopUpManager.h"
#include "screens/accounts/AccountForm.h"
#include "images/CacheableImageLoader.h"
#include "views/photo/CropingTool.h"
#include "views/photo/ImportImageFromGallery.h"

#include <QtConcurrent>

ProfilePhoto::ProfilePhoto(CacheableImageLoader *photo, QObject *parent)
    : QObject(parent)
    , m_photo(photo)
    , m_importer(new ImportImageFromGallery(this))
{
    connect(m_importer, &ImportImageFromGallery::failed, this, [this] {
        // The crop tool may already be open when reading fails, and would stay up with no picture.
        closeCropingTool();
        AccountForm::alert(UNREADABLE);
    });
    connect(m_importer, &ImportImageFromGallery::browseUnavailable, this,
            [] { AccountForm::alert(ImportImageFromGallery::NO_FILE_DIALOG); });
}

ProfilePhoto::~ProfilePhoto()
{
    dispose();
}

void ProfilePhoto::installHook()
{
    // The hook sits in a global and can outlive this object, so it holds a guarded pointer and
    // then does nothing.
    Constants::showImageLoading = [self = QPointer<ProfilePhoto>(this)] {
        if (self)
            self->showImageLoading();
    };
}

void ProfilePhoto::pick()
{
    m_importer->ImageSeletion(
        QStringLiteral("bitmap"), [this](const QImage &bitmap) { selectedImageLoaderLoaded(bitmap); },
        Constants::DEVICE_TYPE);
}

void ProfilePhoto::dispose()
{
    if (m_importer)
        m_importer->disposeAll();
    closeCropingTool();
}

void ProfilePhoto::showImageLoading()
{
    addCropingPopup();
}

void ProfilePhoto::addCropingPopup()
{
    // Keeps at most one crop tool per pipeline.
    closeCropingTool();
    m_cropingTool = ViewFactory::create<CropingTool>(CropingTool::VIEW, PopUpManager::instance().layer());
    m_cropingTool->setObjectName(QStringLiteral("cropingTool"));
    m_cropingTool->setZ(1e3);
    m_cropingTool->crop([self = QPointer<ProfilePhoto>(this)](const QImage &texture, const QImage &bitmap) {
        if (self)
            self->showImage(texture, bitmap);
    });
}

void ProfilePhoto::closeCropingTool()
{
    if (m_cropingTool)
        m_cropingTool->close();
    m_cropingTool = nullptr;
}

void ProfilePhoto::selectedImageLoaderLoaded(const QImage &bitmap)
{
    if (bitmap.isNull() || !m_cropingTool)
        return;
    m_cropingTool->addTexture(bitmap);
}

void ProfilePhoto::showImage(const QImage &, const QImage &bitmap)
{
    // The tool has delivered its crop, so it is only let go of here, not closed.
    m_cropingTool = nullptr;
    Constants::userDP_bitmapData = bitmap;
    if (m_photo) {
        m_photo->loadSource(bitmap);
        m_photo->setSize({units(SIDE), units(SIDE)});
    }
    m_hasPhoto = true;
    // Emptied so that base64Data() cannot return the text of an earlier crop.
    m_base64.clear();
    m_encoding = QtConcurrent::run([bitmap] { return ImportImageFromGallery::getBase64DataFrombitmapData(bitmap); });
    emit photoChanged();
}

QString ProfilePhoto::base64Data()
{
    if (!m_hasPhoto)
        return {};
    // result() blocks until the worker is done; the text is then kept for later calls.
    if (m_base64.isEmpty() && m_encoding.isValid())
        m_base64 = m_encoding.result(); // ready long before a form is sent
    return m_base64;
}
