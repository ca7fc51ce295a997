#pragma once

#include "shell/field_binding.h"
#include "shell/field_normaliser.h"

#include <vector>

// Number fields that a load shows exactly as stored and a store writes back exactly as shown: only
// the user's edit is brought onto the field (on leaving it, by its arrows, or by a store while it
// has the focus), so a page opened and closed gives back every byte it read. Bound like any field
// (input rule, normaliser, arrows), loaded and stored by the page.
class RawNumberFields
{
public:
    explicit RawNumberFields(QObject *owner) : m_wiring(owner) {}

    CSpinEdit *bind(CSpinEdit *spin, const FieldSpec &f);

    void load(ConstImageBlocks blocks);
    void store(ImageBlocks blocks);

private:
    struct Field
    {
        CSpinEdit *spin;
        FieldSpec field;
    };
    FieldBindings m_wiring;   // never loaded or stored: it gives the controls their behaviour
    std::vector<Field> m_fields;
};
