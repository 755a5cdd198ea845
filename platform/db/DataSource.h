#pragma once

#include <functional>
#include <vector>

#include "platform/db/DataSet.h"

class TDataLink;

/// Connects a data set to controls. Neither side is owned, and any of the three may be freed first.
class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* owner);
    ~TDataSource() override;

    TDataSet* getDataSet() const { return dataSet_; }
    void setDataSet(TDataSet* dataSet);
    /// To its controls, a disabled source has no rows.
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    friend class TDataSet;
    friend class TDataLink;

    void Notify(platform::DataEvent event);

    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    std::vector<TDataLink*> links_;
};

/// A control's end of a data source.
class TDataLink {
public:
    explicit TDataLink(std::function<void(platform::DataEvent)> handler);
    ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* getDataSource() const { return source_; }
    void setDataSource(TDataSource* source);
    /// The data set while it is open and its source is enabled, else null.
    TDataSet* getActiveDataSet() const;

private:
    friend class TDataSource;

    std::function<void(platform::DataEvent)> handler_;
    TDataSource* source_ = nullptr;
};
