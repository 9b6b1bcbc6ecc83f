#pragma once

#include <QQuickItem>

// A kit widget that builds its children once, when it is first displayed
// (or when a caller asks for it with validate()), never at construction.
class BuiltOnDisplay : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit BuiltOnDisplay(QQuickItem *parent = nullptr);

    // Builds now if not built yet.
    void validate();
    bool isBuilt() const { return m_built; }

protected:
    virtual void build() = 0;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    bool m_built = false;
};
