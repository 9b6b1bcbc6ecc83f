#pragma once

#include "screens/sponsors/InformationPage.h"

// The school's page in its second colour. The header (logo and name) comes
// from the first answer and stays; every answer, the fresh one after a cached
// one and a pull's included, rebuilds the scroll area's contents.
class AboutSchoolHomeContentView : public InformationPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AboutSchoolHomeContentView(QQuickItem *parent = nullptr);

    // The school colour of the app data (red when it has none).
    static quint32 schoolColour();
    // "city , state zip", each part as the answer holds it.
    static QString cityLine(const QVariantMap &details);

protected:
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    void buildHeader();
    void buildContents();
};
