#pragma once

#include "screens/content/ContentScreen.h"

#include <QPointer>
#include <QVariantList>

#include "gadgets/BroltInternalHeader.h"

// The list of the school's sponsors, one row each; a tap asks the shell for
// the sponsor's page. Drawn from a cached answer at once and again from the
// fresh one, each time at the kept scroll position.
class SponsorHomeContentView : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList sponsors READ sponsors NOTIFY sponsorsChanged)
    Q_PROPERTY(double listTop READ listTop NOTIFY layoutChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY layoutChanged)

public:
    explicit SponsorHomeContentView(QQuickItem *parent = nullptr);

    // The rows' records: sponsor_list of the answer, with `texture` where the logo cache held it.
    QVariantList sponsors() const { return m_sponsors; }
    double listTop() const { return m_listTop; }
    double listHeight() const { return m_listHeight; }
    BroltInternalHeader *header() const { return m_header; }

    // The list's selection moved to a row; -1: none.
    Q_INVOKABLE void selectRow(int index);

signals:
    void sponsorsChanged();
    void layoutChanged();

protected:
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    void layout();

    // Strip and header are the page's children.
    QPointer<QQuickItem> m_strip;
    QPointer<BroltInternalHeader> m_header;
    QVariantList m_sponsors;
    double m_listTop = 0;
    double m_listHeight = 0;
};
