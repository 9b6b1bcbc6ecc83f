#pragma once

#include <QObject>
#include <QString>

// The device's photo gallery. The desktop has none (canBrowse() false); a
// phone build plugs its own in, and tests a fake.
class DeviceGallery : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool canBrowse() const { return false; }
    // "granted", "denied" or another platform status.
    virtual QString permissionStatus() const { return QStringLiteral("denied"); }
    // Answers with permissionAnswered().
    virtual void requestPermission() {}
    // Answers with chosen() or cancelled().
    virtual void browse() {}

signals:
    void permissionAnswered(const QString &status);
    // The bytes of the chosen picture.
    void chosen(const QByteArray &picture);
    void cancelled();
};
