#include "uSetorLoja.h"

#include <DB.h>

int SetorLojaEmpresa(TDBContext Ctx, const QString& Empresa) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(
        QStringLiteral("select min(id) from setores_emp where acodempresa = :acodempresa and id < 1000"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->Open();
    return q->Fields()[0].IsNull() ? 1 : q->Fields()[0].AsInteger();
}

int SetorVendaEmpresa(TDBContext Ctx, const QString& Empresa, bool Romaneio) {
    return SetorLojaEmpresa(Ctx, Empresa) + (Romaneio ? 1000 : 0);
}
