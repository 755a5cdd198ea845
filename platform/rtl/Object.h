#pragma once

/// The root of the platform's classes. Objects have an identity, and are not copied.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();
};

/// An object that can take over the contents of another.
class TPersistent : public TObject {
public:
    /// Raises EConvertError for a source of a kind that the class does not know.
    virtual void Assign(const TPersistent* source);
};
