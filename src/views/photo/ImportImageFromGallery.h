#pragma once

#include "views/photo/DeviceGallery.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

// Lets the user choose the profile photo: the gallery on a phone (asking for
// its permission first), a file dialog on the desktop (the view hosts it and
// answers fileSelected()). Reading and decoding run on a worker; the hook
// Constants::showImageLoading runs once the chosen picture's bytes are in,
// before decoding, and the callback gets the decoded picture (from a file, on
// white). A picture that cannot be read or decoded ends the pick with failed().
class ImportImageFromGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a page")
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)
    Q_PROPERTY(bool picking READ isPicking)

public:
    using Callback = std::function<void(const QImage &bitmap)>;
    static inline const QString NO_FILE_DIALOG = QStringLiteral("The file browser could not be opened");
    // A chosen file larger than this is not read.
    static constexpr qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;
    // Pictures larger than this on a side are decoded scaled down.
    static constexpr int MAX_SIDE = 4096;

    explicit ImportImageFromGallery(QObject *parent = nullptr);
    ~ImportImageFromGallery() override;

    // kind: "bitmap"; platform: Constants::DEVICE_TYPE ("DESKTOP": the file dialog).
    void ImageSeletion(const QString &kind, Callback callback, const QString &platform);
    void disposeAll();

    void setGallery(DeviceGallery *gallery);
    // Picture files first, then any file.
    QStringList nameFilters() const;
    QImage bitmap() const { return m_bitmap; }

    // The view asks before it opens its file dialog: false when the dialog
    // cannot be built on the view's engine (a module missing); the pick
    // then ends with browseUnavailable().
    Q_INVOKABLE bool canOpenFileDialog(QObject *view);
    // The desktop dialog's answers.
    Q_INVOKABLE void fileSelected(const QUrl &file);
    Q_INVOKABLE void browseCancelled();

    // JPEG of quality 80 in Base64, of a whole picture (call it on a worker).
    static QString getBase64DataFrombitmapData(const QImage &bitmap);
    // The picture in the bytes, on an opaque white ground when asked; null when none.
    static QImage decode(const QByteArray &bytes, bool onWhite);

signals:
    // The view opens its file dialog.
    void browseRequested();
    void browseUnavailable();
    void failed();

private:
    bool isPicking() const { return m_picking; }
    void decodeBytes(const QByteArray &bytes, bool onWhite);
    void openGallery();
    void deliver(const QImage &bitmap);
    void fail();

    Callback m_callback;
    QString m_kind;
    bool m_picking = false;
    quint64 m_pick = 0;
    QByteArray m_bytes;
    QImage m_bitmap;
    // The default gallery is this object's child; another one is borrowed.
    QPointer<DeviceGallery> m_gallery;
    QList<QMetaObject::Connection> m_galleryConnections;
};
