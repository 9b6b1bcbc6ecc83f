#pragma once

#include "vo/SchoolVO.h"

// One state of the school list and its schools, in answer order.
class StateVO
{
public:
    explicit StateVO(const QVariant &name = {})
        : m_name(Toolbelt::toText(name))
    {}

    QString name() const { return m_name; }
    void setName(const QVariant &v) { m_name = Toolbelt::toText(v); }
    const QList<SchoolVO> &schools() const { return m_schools; }
    QList<SchoolVO> &schools() { return m_schools; }
    void setSchools(QList<SchoolVO> v) { m_schools = std::move(v); }

private:
    QString m_name;
    QList<SchoolVO> m_schools;
};
