// Unit repDuplicataElaborada2: the duplicate of one title on the invoice's
// layout: headings "DUPLICATA" and "DUPLICATA " (for a title that is no
// duplicate the console puts the payment form there) and a remark in each half.
#pragma once

#include "repFaturaElaborada.h"

class TqrDuplicataElaborada2 : public TqrFaturaElaborada {
public:
    TqrDuplicataElaborada2();
};
