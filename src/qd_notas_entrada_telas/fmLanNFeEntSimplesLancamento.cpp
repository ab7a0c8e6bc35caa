#include "fmLanNFeEntSimplesLancamento.h"

TfrmLanNFeEntSimplesLancamento::TfrmLanNFeEntSimplesLancamento(QWidget* Owner) : TfrmLanNFeEntOutras(Owner) {
    setObjectName(QStringLiteral("frmLanNFeEntSimplesLancamento"));
    SetCaption(QString::fromUtf8("Lançamento Notas Fiscais Eletrônica de Entrada Por Pedido Sem Baixa de Estoque - "
                                 "SIMPLES LANÇAMENTO"));
    VarianteEntrada = TGravacaoNotaEntrada::TVariante::SimplesLancamento;
    DireitoEntrada = QStringLiteral("LAN_NF_SMPL_LAN");
}

QString TfrmLanNFeEntSimplesLancamento::GetSQLTiposNota() {
    return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo = '") + QStringLiteral("10") +
           QStringLiteral("' ") + QStringLiteral("\r\n") + QStringLiteral("order by atipo, id");
}

QString TfrmLanNFeEntSimplesLancamento::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NOTAS FISCAIS DE ENTRADA - SIMPLES LANÇAMENTO");
}
