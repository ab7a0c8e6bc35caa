#include "repRecbtosFixos.h"

#include <QRCtrls.h>

#include <memory>

TqrRecbtosFixos::TqrRecbtosFixos()
    : TqrFixos(QStringLiteral("SELECT PF.DESCRICAO, PF.DOCUMENTO, PF.DIA_VENCTO, PF.VALOR, PF.CLIENTE_ID, "
                              "Categoria.ADESCRICAO AS CATEG_DESC, C.ANOME FROM RECBTOS_FIXOS PF INNER JOIN CLIENTE C "
                              "ON (PF.CLIENTE_ID = C.ACODCLIENTE) LEFT JOIN CATEGORIA ON (PF.CATEGORIA_ID = "
                              "ACODCATEGORIA) WHERE PF.INATIVO = 'F' ORDER BY PF.Dia_Vencto, Documento"),
               QStringLiteral("ANOME")) {
    SetTitulo(QString::fromUtf8("RELAÇÃO DE RECEBIMENTOS FIXOS"));
    qrlParticipante->Caption = QStringLiteral("Cliente");
}

void TqrRecbtosFixos::Visualizar() {
    auto rel = std::make_unique<TqrRecbtosFixos>();
    VisualizarFixos(*rel);
}
