#include "ztTextReport.h"

#include <SysUtils.h>

void TztTRColumn::Assign(const TztTRColumn& Source) {
    SetAlignment(Source.FAlignment);
    SetWidth(Source.FWidth);
}

QString TztTRColumn::GetDisplayName() const {
    return FTitle.isEmpty() ? QStringLiteral("TztTRColumn%1").arg(FIndex) : FTitle;
}

void TztTRColumn::SetAlignment(TAlinhamento Valor) {
    if (Valor == FAlignment) return;
    FAlignment = Valor;
    FCollection.Update(FIndex);
}

// A width moves every column after it, so the whole collection is told.
void TztTRColumn::SetWidth(int Valor) {
    if (Valor == FWidth) return;
    FWidth = Valor;
    FCollection.Update(-1);
}

TztTRColumn& TztTRColumns::Add() {
    FItens.push_back(std::make_unique<TztTRColumn>(*this, int(FItens.size())));
    return *FItens.back();
}

TztTRColumn& TztTRColumns::Items(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return *FItens[size_t(Index)];
}

void TztTRColumns::Assign(const TztTRColumns& Source) {
    if (&Source == this) return;
    FItens.clear();
    for (int i = 0; i < Source.Count(); ++i) {
        const TztTRColumn& s = Source.Items(i);
        TztTRColumn& c = Add();
        c.SetAlignment(s.Alignment());
        c.SetDataType(s.DataType());
        c.SetDateTimeFormat(s.DateTimeFormat());
        c.SetWidth(s.Width());
        c.SetDecimals(s.Decimals());
        c.SetTitle(s.Title());
        c.SetName(s.Name());
        c.SetValue(s.Value());
    }
    Update(-1);
}
