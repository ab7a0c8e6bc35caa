#include "fmLanNFeEntSimplesLancamento.h"

#include <dmConfigEmpresa.h>
#include <dmProdutos.h>

namespace fmLanNFeEntSimplesLancamento_impl {

bool Perfil6() { return Config && Config->GetCodCliente() == 6; }

}  // namespace fmLanNFeEntSimplesLancamento_impl

using namespace fmLanNFeEntSimplesLancamento_impl;

TfrmLanNFeEntSimplesLancamento::TfrmLanNFeEntSimplesLancamento(QWidget* Owner) : TfrmLanNFeEntOutras(Owner) {
    setObjectName(QStringLiteral("frmLanNFeEntSimplesLancamento"));
    SetCaption(QString::fromUtf8("Lançamento Notas Fiscais Eletrônica de Entrada Por Pedido Sem Baixa de Estoque - "
                                 "SIMPLES LANÇAMENTO"));
}

QString TfrmLanNFeEntSimplesLancamento::GetSQLTiposNota() {
    return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo = '") + QStringLiteral("10") +
           QStringLiteral("' ") + QStringLiteral("\r\n") + QStringLiteral("order by atipo, id");
}

QString TfrmLanNFeEntSimplesLancamento::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NOTAS FISCAIS DE ENTRADA - SIMPLES LANÇAMENTO");
}

void TfrmLanNFeEntSimplesLancamento::DoBaixarEstoque(int NotaId) {
    if (Perfil6()) TfrmLanNFeEntOutras::DoBaixarEstoque(NotaId);
}

TfrmCustomLanNotaFiscalEnt::TClasseProdutos TfrmLanNFeEntSimplesLancamento::GetClasseProdutos() {
    return Perfil6() ? &ClasseProdutos<TProdutosEx> : &ClasseProdutos<TProdutos>;
}
