#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// The device's photo gallery: whether it takes pictures, its permission, and
// adding a picture. Mobile builds put the system gallery behind it.
class PhotoGallery : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool canTakePictures() const = 0;
    // "granted" or another status.
    virtual QString permissionStatus() const = 0;
    // Answers with permissionAnswered.
    virtual void requestPermission() = 0;
    // Answers with added or failed; `name` suggests the file name.
    virtual void addPicture(const QImage &picture, const QString &name) = 0;

signals:
    void permissionAnswered(const QString &status);
    void added();
    void failed(const QString &message);
};

// The desktop's gallery is the user's pictures folder; the file is written
// off the GUI thread.
class DesktopPhotoGallery : public PhotoGallery
{
    Q_OBJECT
public:
    explicit DesktopPhotoGallery(QObject *parent = nullptr);
    bool canTakePictures() const override { return true; }
    QString permissionStatus() const override { return QStringLiteral("granted"); }
    void requestPermission() override { emit permissionAnswered(permissionStatus()); }
    void addPicture(const QImage &picture, const QString &name) override;

    // Empty: the platform's pictures folder.
    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const;
    // A JPEG file name made from `name` that no file of `folder` has yet.
    static QString freeFileName(const QString &folder, const QString &name);
    static QString lastWrittenFile();

private:
    QString m_folder;
};
