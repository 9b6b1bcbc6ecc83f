#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// The system share sheet.
class SharePlugin : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isSupported() const = 0;
    virtual void share(const QString &message, const QImage &image) = 0;

signals:
    // "completed", "cancelled", "failed" or "closed".
    void outcome(const QString &what);
};

// The desktop has no share sheet.
class DesktopSharePlugin : public SharePlugin
{
    Q_OBJECT
public:
    using SharePlugin::SharePlugin;
    bool isSupported() const override { return false; }
    void share(const QString &, const QImage &) override {}
};
