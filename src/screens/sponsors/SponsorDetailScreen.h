#pragma once

#include "screens/sponsors/InformationPage.h"

// One sponsor's page in the sponsor's colour: built once from the first
// answer delivered (a cached copy stays until the next visit), and anew,
// header included, from a pull's answer.
class SponsorDetailScreen : public InformationPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sponsorId READ sponsorId WRITE setSponsorId NOTIFY sponsorIdChanged)

public:
    explicit SponsorDetailScreen(QQuickItem *parent = nullptr);

    QString sponsorId() const { return m_sponsorId; }
    void setSponsorId(const QString &id);

    // The sponsor colour of an answer (red when it has none).
    static quint32 colourOf(const QVariantMap &details);

signals:
    void sponsorIdChanged();

protected:
    QueryBuilder requestParams() const override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    void build();

    QString m_sponsorId = QStringLiteral("");
};
