#pragma once

#include "BTL/config/WIN_IniFileW.h"

class TComponent;
class TCustomForm;
class TDrawGrid;

namespace BTL {

/// The user's file with the placement of one form and the column widths of its named grids. Loading keeps the present
/// value wherever the file has no usable one; saving fails as WIN::CIniFileW does.
class CFormIni : public WIN::CIniFileW {
public:
    /// An empty name stands for the form's.
    CFormIni(TCustomForm* form, bool withGrids, const UnicodeString& name)
        : form_(form), withGrids_(withGrids), name_(name) {}
    virtual ~CFormIni() = default;

    UnicodeString GetFormFile() const;

    /// These four include the grids, whatever the constructor was told.
    virtual void Load();
    virtual void Save();
    virtual void LoadGrids();
    virtual void SaveGrids();

    /// These act only with grids, and tell whether there were widths. Stored widths fit only the same column count.
    virtual void LoadComponents();
    virtual void SaveComponents();
    virtual bool LoadComponent(TComponent* component);
    virtual bool SaveComponent(TComponent* component);
    bool DoLoadGrid(TDrawGrid* grid);
    bool DoSaveGrid(TDrawGrid* grid);

protected:
    /// When it is not empty, the file's name starts with it and '_'.
    UnicodeString prefix_;

private:
    void LoadPlacement();
    int ReadInRange(const UnicodeString& key, int def, int lowest, int highest) const;
    void ForNamedControls(bool (CFormIni::*step)(TComponent*));

    TCustomForm* form_;
    bool withGrids_;
    UnicodeString name_;
};

}  // namespace BTL
