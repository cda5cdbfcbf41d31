#pragma once

// The engines' observable fields: an assignment stores the value and tells readers only when it
// changed.
namespace fields {

// Stores the value; true when it differs from the old one (readers must be told). A NaN never
// equals anything, so it always tells.
template <class T>
bool assign(T& field, const T& v)
{
    const bool changed = !(field == v);
    field = v;
    return changed;
}

}  // namespace fields

// Defines Class::setName(Param) over the member name_, emitting nameChanged() on a change.
#define FOVA_FIELD_SETTER(Class, Param, name, Name) \
    void Class::set##Name(Param v)                  \
    {                                               \
        if (fields::assign(name##_, v))             \
            Q_EMIT name##Changed();                 \
    }
