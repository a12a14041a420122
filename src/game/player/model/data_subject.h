#pragma once

#include <string>
#include <vector>

#include "util/weak_ptr.h"

namespace vh {

class DataSubject;

/// Watches model objects. One that watches several tells them apart by the pointer.
class DataObserver {
public:
    virtual void onDataChange(DataSubject* subject) = 0;

protected:
    ~DataObserver() = default;
};

/// A model object that is stored as text and tells its observers when it has changed. An observer
/// must be `Trackable`; one that dies stops observing by itself.
class DataSubject {
public:
    virtual ~DataSubject() = default;

    virtual std::string toString() const = 0;
    virtual void fromString(const std::string& text) = 0;

    void addObserver(WeakPtr<DataObserver> observer);
    void removeObserver(const DataObserver* observer);

    /// In the order in which they were added. They may come and go meanwhile.
    void notifyAll();

private:
    std::vector<WeakPtr<DataObserver>> observers_;
};

}  // namespace vh
