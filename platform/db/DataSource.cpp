/*
 * Passes a data set's events on to the links that controls hold. Attaching either end takes the
 * object out of its old partner's list, enters it in the new one and then reports RowsChanged. The
 * destructors cut the same pointers, so neither list keeps an object that is gone.
 */
#include "platform/db/DataSource.h"

using platform::DataEvent;

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() {
    // Comes while links_ is still filled, so that controls showing a data set hear RowsChanged and
    // find none attached.
    setDataSet(nullptr);
    for (TDataLink* link : links_) {
        link->source_ = nullptr;
    }
}

void TDataSource::setDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) {
        return;
    }
    if (dataSet_) {
        std::erase(dataSet_->sources_, this);
    }
    dataSet_ = dataSet;
    if (dataSet_) {
        dataSet_->sources_.push_back(this);
    }
    Notify(DataEvent::RowsChanged);
}

void TDataSource::setEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        Notify(DataEvent::RowsChanged);
    }
}

void TDataSource::Notify(DataEvent event) {
    // An index survives a handler that attaches another link; an iterator would not survive the
    // reallocation.
    for (std::size_t i = 0; i < links_.size(); ++i) {
        links_[i]->handler_(event);
    }
}

TDataLink::TDataLink(std::function<void(DataEvent)> handler) : handler_(std::move(handler)) {}

TDataLink::~TDataLink() {
    if (source_) {
        std::erase(source_->links_, this);
    }
}

void TDataLink::setDataSource(TDataSource* source) {
    if (source == source_) {
        return;
    }
    if (source_) {
        std::erase(source_->links_, this);
    }
    source_ = source;
    if (source_) {
        source_->links_.push_back(this);
    }
    handler_(DataEvent::RowsChanged);
}

TDataSet* TDataLink::getActiveDataSet() const {
    TDataSet* dataSet = source_ && source_->getEnabled() ? source_->getDataSet() : nullptr;
    return dataSet && dataSet->getActive() ? dataSet : nullptr;
}
