#include "dmMetasVenda.h"

TMetasVenda::TMetasVenda(QObject* Owner, TDBContext Ctx)
    : TCustomMetas(Owner, Ctx, QStringLiteral("metas_venda"), QStringLiteral("acodvendedor"), QStringLiteral("mc.*"),
                   QStringLiteral("metas_venda mc")) {}

// Seller codes are the company's own: the same code may be another seller
// of another company, so every look-up takes the company.
bool TMetasVenda::FindAll(const QString&, int) { return AbrirDaEmpresa(); }

bool TMetasVenda::FindByAnoVendedor(int Ano, int VendedorId) { return FindByAnoChaveNaEmpresa(Ano, VendedorId); }

bool TMetasVenda::ExisteMeta(int Ano, int VendedorId) {
    return ExisteNaEmpresa(QStringLiteral("metas_venda"), QStringLiteral("acodvendedor"), Ano, VendedorId);
}

void TMetasVenda::SetCodVendedor(int VendedorId) {
    qryDados.FieldByName(QStringLiteral("ACODVENDEDOR")).SetAsInteger(VendedorId);
}
