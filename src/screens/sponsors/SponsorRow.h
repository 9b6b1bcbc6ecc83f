#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

class AppLabel;
class ImageLoader;

// One row of the sponsor list: the logo at the left, the name beside it. The
// logo is the record's cached texture when it has one, else the picture at
// sponsor_logo, fetched by a plain loader; the choice is made each time the
// row is handed a record.
class SponsorRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap record READ record WRITE setRecord NOTIFY recordChanged)
    // Whether the logo shown came from the logo cache.
    Q_PROPERTY(bool logoFromCache READ logoFromCache)

public:
    explicit SponsorRow(QQuickItem *parent = nullptr);

    QVariantMap record() const { return m_record; }
    void setRecord(const QVariantMap &record);

    ImageLoader *logo() const { return m_logo; }
    AppLabel *label() const { return m_label; }

    static double rowHeight();

signals:
    void recordChanged();

private:
    bool logoFromCache() const { return m_fromCache; }
    // Background, logo and label are the row's children.
    QPointer<ImageLoader> m_logo;
    QPointer<AppLabel> m_label;
    QVariantMap m_record;
    bool m_fromCache = false;
};
