#include "dmMetasVendaMecanicos.h"

TMetasVendaMecanicos::TMetasVendaMecanicos(QObject* Owner, TDBContext Ctx)
    : TCustomMetas(Owner, Ctx, QStringLiteral("metas_venda_mecanicos"), QStringLiteral("acodmecanico"),
                   QStringLiteral("mc.*"), QStringLiteral("metas_venda_mecanicos mc"),
                   {QStringLiteral("PRODUTOS"), QStringLiteral("SERVICOS")}) {}

bool TMetasVendaMecanicos::FindAll(const QString&, int) { return AbrirDaEmpresa(); }

bool TMetasVendaMecanicos::FindByAnoMecanico(int Ano, int CodMecanico) {
    return FindByAnoChaveNaEmpresa(Ano, CodMecanico);
}

bool TMetasVendaMecanicos::ExisteMeta(int Ano, int CodMecanico) {
    return ExisteNaEmpresa(QStringLiteral("metas_venda_mecanicos"), QStringLiteral("acodmecanico"), Ano, CodMecanico);
}

void TMetasVendaMecanicos::SetCodMecanico(int CodMecanico) {
    qryDados.FieldByName(QStringLiteral("ACODMECANICO")).SetAsInteger(CodMecanico);
}
