#pragma once

#include "platform/vcl/ExtCtrls.h"

class TGridPanel;

/// In pixels; a share of what the others leave; as large as the largest control in it.
PUBLISHED_ENUM(TSizeStyle, ssAbsolute, ssPercent, ssAuto);

/// A row or a column of a grid panel. New ones share the space equally.
class TCellItem : public TCollectionItem {
public:
    DECLARE_CLASS();
    explicit TCellItem(TCollection& collection) : collection_(collection) {}

    TSizeStyle getSizeStyle() const { return sizeStyle_; }
    void setSizeStyle(TSizeStyle style);
    double getValue() const { return value_; }
    void setValue(double value);

private:
    TCollection& collection_;
    TSizeStyle sizeStyle_ = ssPercent;
    double value_ = 100;
};

class TCellCollection : public TCollection {
public:
    DECLARE_CLASS();
    explicit TCellCollection(TGridPanel& panel) : TCollection(TCellItem::Class()), panel_(panel) {}

    TCellItem* Add() { return static_cast<TCellItem*>(Append(std::make_unique<TCellItem>(*this))); }
    TCellItem* getItem(int index) const { return static_cast<TCellItem*>(TCollection::getItem(index)); }

private:
    void Update() override;

    TGridPanel& panel_;
};

/// Puts its controls into cells, row by row in the order of their arrival. A control with alClient fills its cell; any
/// other keeps its size, at the top left. Rows of automatic size follow for controls that find no cell. It starts
/// without rows and columns, and places nothing while either collection is being updated.
class TGridPanel : public TPanel {
public:
    DECLARE_CLASS();
    explicit TGridPanel(TComponent* owner) : TPanel(owner) {}

    TCellCollection* getColumnCollection() { return &columns_; }
    TCellCollection* getRowCollection() { return &rows_; }

protected:
    void AlignControls(TControl* first, TRect area) override;

private:
    void FollowControls();

    TCellCollection columns_{*this};
    TCellCollection rows_{*this};
    std::vector<platform::Weak<TControl>> cells_;
};
