/*
 * Supplies a content screen with fixed request parameters and keeps its answers in arrival order,
 * each with its delivery, for a test to read afterwards.
 */
#pragma once

#include "screens/content/ContentScreen.h"

#include <QList>
#include <QVariant>

// The smallest content page: it records every answer it is handed.
class ProbeContentPage : public ContentScreen
{
    Q_OBJECT

public:
    struct Seen
    {
        QVariant answer;
        Delivery delivery;
    };

    explicit ProbeContentPage(Page page, QueryBuilder params = {})
        : ContentScreen(std::move(page))
        , m_params(std::move(params))
    {}

    QList<Seen> seen;
    int setups = 0;
    bool throwOnAnswer = false;

    using ContentScreen::restoreScrollPosition;

protected:
    QueryBuilder requestParams() const override { return m_params; }
    void setupPage() override { ++setups; }
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override
    {
        seen.append({answer, delivery});
        // Thrown only after the append, so seen also holds the answer that failed.
        if (throwOnAnswer)
            throw std::runtime_error("broken answer");
    }

private:
    QueryBuilder m_params;
};
