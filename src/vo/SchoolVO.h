/*
 * Stores one school's details as text, converted from loosely typed values at construction. There
 * are no setters, so a change means making a new object.
 */
#pragma once

#include "tulk/toolbelt/Toolbelt.h"

#include <QList>
#include <QString>
#include <QVariant>

// One school of the school list; read-only once made.
class SchoolVO
{
public:
    // The logo comes last in the parameters, after both store addresses, although its member is
    // initialised before them. With one type for all eight, swapped arguments still compile.
    explicit SchoolVO(const QVariant &id = {}, const QVariant &name = {}, const QVariant &mascot = {},
                      const QVariant &city = {}, const QVariant &state = {}, const QVariant &appleStoreURL = {},
                      const QVariant &googleStoreURL = {}, const QVariant &logoURL = {})
        : m_id(Toolbelt::toText(id))
        , m_name(Toolbelt::toText(name))
        , m_mascot(Toolbelt::toText(mascot))
        , m_city(Toolbelt::toText(city))
        , m_state(Toolbelt::toText(state))
        , m_logoURL(Toolbelt::toText(logoURL))
        , m_appleStoreURL(storeUrl(appleStoreURL))
        , m_googleStoreURL(storeUrl(googleStoreURL))
    {}

    QString id() const { return m_id; }
    QString name() const { return m_name; }
    QString mascot() const { return m_mascot; }
    QString city() const { return m_city; }
    QString state() const { return m_state; }
    QString logoURL() const { return m_logoURL; }
    // None (null) unless the school has an app of its own in that store.
    QString appleStoreURL() const { return m_appleStoreURL; }
    QString googleStoreURL() const { return m_googleStoreURL; }

private:
    // Gives a null text when Toolbelt::hasValue rejects the value, so callers can test for a
    // missing store address with isNull().
    static QString storeUrl(const QVariant &v) { return Toolbelt::hasValue(v, true) ? Toolbelt::toText(v) : QString(); }

    QString m_id;
    QString m_name;
    QString m_mascot;
    QString m_city;
    QString m_state;
    QString m_logoURL;
    QString m_appleStoreURL;
    QString m_googleStoreURL;
};
