/*
 * Builds arrays inside variants and reads and writes their elements. VarArrayCreate() checks the
 * bounds and allocates the storage, and the other creating functions fill what it returns. Element
 * access goes through getArray(), which rejects values that are no array, and Offset(), which
 * checks the indices and turns them into one position. Copies of a variant share their payload, so
 * PutElement() gives the variant a payload of its own before it writes to a shared one. Byte
 * arrays use a separate vector, and code that touches elements must choose between the two by the
 * type code.
 */
#include <limits>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"
#include "platform/rtl/private/VariantPayload.h"

namespace {

[[noreturn]] void ThrowBadIndex() {
    throw EVariantError(u"Variant array index out of bounds");
}

// Computed in 64 bits, since bounds that span the whole range of int would overflow it. Bounds 3
// to 5 give 3, and 0 to -1 give 0.
std::int64_t Extent(const TVarArrayBound& bound) {
    return std::int64_t{bound.High} - bound.Low + 1;
}

std::size_t CountElements(std::initializer_list<TVarArrayBound> bounds) {
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    // -1 marks failure and persists through the loop; an array without dimensions starts with it.
    // A dimension without elements is valid and makes the count 0.
    std::int64_t count = bounds.size() == 0 ? -1 : 1;
    for (const TVarArrayBound& bound : bounds) {
        const std::int64_t extent = Extent(bound);
        count = count < 0 || extent < 0 || count * extent > kLimit ? -1 : count * extent;
    }
    if (count < 0) {
        throw EVariantError(u"Error creating variant array");
    }
    return static_cast<std::size_t>(count);
}

TVarArrayBound FromZero(std::size_t count) {
    return {0, static_cast<int>(count) - 1};
}

}  // namespace

const TVarArrayBound& Variant::Array::Bound(int dimension) const {
    if (dimension < 1 || dimension > std::ssize(bounds)) {
        ThrowBadIndex();
    }
    return bounds[dimension - 1];
}

std::size_t Variant::Array::Offset(std::initializer_list<int> indices) const {
    // The loop below steps through the bounds along with the indices and would run past their end
    // if there were more indices.
    if (indices.size() != bounds.size()) {
        ThrowBadIndex();
    }
    std::size_t offset = 0;
    std::size_t stride = 1;
    for (auto bound = bounds.begin(); const int index : indices) {
        if (index < bound->Low || index > bound->High) {
            ThrowBadIndex();
        }
        // With bounds 0 to 2 and 1 to 4, the indices {2, 3} give 2 * 1 + 2 * 3 = 8, as the stride
        // has grown to 3 by the second index.
        offset += stride * (std::int64_t{index} - bound->Low);
        stride *= Extent(*bound++);
    }
    return offset;
}

const Variant::Array& Variant::getArray() const {
    if (!VarIsArray(*this)) {
        throw EVariantError(u"Variant is not an array");
    }
    return std::get<Array>(payload_->value);
}

int Variant::ArrayDimCount() const {
    return VarIsArray(*this) ? static_cast<int>(getArray().bounds.size()) : 0;
}

int Variant::ArrayLowBound(int dimension) const {
    return getArray().Bound(dimension).Low;
}

int Variant::ArrayHighBound(int dimension) const {
    return getArray().Bound(dimension).High;
}

Variant Variant::GetElement(std::initializer_list<int> indices) const {
    const Array& array = getArray();
    const std::size_t offset = array.Offset(indices);
    return getTypeCode() == varByte ? Variant(array.bytes[offset]) : array.elements[offset];
}

void Variant::PutElement(const Variant& value, std::initializer_list<int> indices) {
    // The index check and the conversion come before any change, so an error in either leaves the
    // array as it was.
    const std::size_t offset = getArray().Offset(indices);
    // Taken before the test for sharing, so that an array stored in itself becomes a copy and not a cycle.
    Variant element = VarAsType(value, getTypeCode());
    if (payload_.use_count() > 1) {
        payload_ = std::make_shared<Payload>(*payload_);
    }
    // Taken only after the payload may have been replaced; an earlier reference would write into
    // the copy that others share.
    Array& array = std::get<Array>(payload_->value);
    if (getTypeCode() == varByte) {
        // The conversion above has already limited the number to 0 to 255.
        array.bytes[offset] = static_cast<std::uint8_t>(element.toInt());
    } else {
        array.elements[offset] = std::move(element);
    }
}

Variant VarArrayCreate(std::initializer_list<TVarArrayBound> bounds, TVarType elementType) {
    Variant::Array array;
    array.bounds = bounds;
    if (elementType == varByte) {
        array.bytes.resize(CountElements(bounds));
    } else {
        // Converting an unassigned value gives the initial element: 0 for integers, an empty text
        // for texts. A type that VarAsType() cannot produce throws here.
        array.elements.resize(CountElements(bounds), VarAsType(Unassigned(), elementType));
    }

    Variant result;
    result.type_ = varArray | elementType;
    result.payload_ = std::make_shared<Variant::Payload>(Variant::Payload{std::move(array)});
    return result;
}

Variant VarArrayOf(std::span<const Variant> values) {
    Variant array = VarArrayCreate({FromZero(values.size())}, varVariant);
    for (int index = 0; const Variant& value : values) {
        array.PutElement(value, index++);
    }
    return array;
}

Variant VarArrayOf(std::initializer_list<Variant> values) {
    return VarArrayOf(std::span(values.begin(), values.size()));
}

std::vector<Variant> VarArrayElements(const Variant& array) {
    std::vector<Variant> elements;
    // The index has 64 bits so that it can pass a high bound equal to the largest int and end the
    // loop.
    for (std::int64_t index = array.ArrayLowBound(); index <= array.ArrayHighBound(); ++index) {
        elements.push_back(array.GetElement(static_cast<int>(index)));
    }
    return elements;
}

Variant VarArrayOfBytes(std::span<const std::uint8_t> bytes) {
    Variant array = VarArrayCreate({FromZero(bytes.size())}, varByte);
    std::get<Variant::Array>(array.payload_->value).bytes.assign(bytes.begin(), bytes.end());
    return array;
}

std::vector<std::uint8_t> VarArrayBytes(const Variant& array) {
    // A single byte passes this test as well, and getArray() then rejects it.
    if (array.getTypeCode() != varByte) {
        throw EVariantError(u"Variant is not an array of bytes");
    }
    return array.getArray().bytes;
}
