#include "repPgtosFixos.h"

#include <QRCtrls.h>

#include <memory>

TqrPgtosFixos::TqrPgtosFixos()
    : TqrFixos(QStringLiteral("SELECT PF.DESCRICAO, PF.DOCUMENTO, PF.DIA_VENCTO, PF.VALOR, PF.FORNECEDOR_ID, "
                              "PF.PRIORIDADE, Categoria.ADESCRICAO AS CATEG_DESC, F.ARAZAOSOCIAL FROM PGTOS_FIXOS PF "
                              "INNER JOIN FORNECEDOR F ON (PF.FORNECEDOR_ID = F.ACODFORNECEDOR) LEFT JOIN CATEGORIA "
                              "Categoria ON (PF.CATEGORIA_ID = Categoria.ACODCATEGORIA) WHERE PF.INATIVO = 'F' ORDER "
                              "BY PF.Dia_Vencto, PF.Prioridade, Documento"),
               QStringLiteral("ARAZAOSOCIAL")) {
    SetTitulo(QString::fromUtf8("RELAÇÃO DE PAGAMENTOS FIXOS"));
    qrbColumnHeader->AddLabel(QStringLiteral("Prior."), 672, 2, 44)->Font = FonteRelatorio(11, true);
    TQRExpr* prioridade = qrbDetail->AddExpr(
        [this] { return QVariant(APrioridade(qryDados.FieldByName(QStringLiteral("PRIORIDADE")).AsString())); }, 672, 1,
        44);
    prioridade->Font = FonteRelatorio(11);
}

QString TqrPgtosFixos::APrioridade(const QString& Prioridade) {
    const QString letras[] = {QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("B")};
    const int p = Prioridade.trimmed().toInt();
    return p >= 1 && p <= 3 ? letras[p - 1] : QString();
}

void TqrPgtosFixos::Visualizar() {
    auto rel = std::make_unique<TqrPgtosFixos>();
    VisualizarFixos(*rel);
}
