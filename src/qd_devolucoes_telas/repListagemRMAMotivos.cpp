#include "repListagemRMAMotivos.h"

#include <QRCtrls.h>
#include <uUtilidadesImpressao.h>

#include <memory>

TqrListagemRMAMotivos::TqrListagemRMAMotivos() {
    SetTitulo(QStringLiteral("Listagem de Motivos de RMA (Autorização de Retorno de Mercadoria)"));
    qryDados.SQL().SetText(
        QStringLiteral("/* Relatorio de Motivos de RMA */ select codigo, descricao from rma_motivos order by 1"));
    qdbtCodigo->Mask = QStringLiteral("00000");
}

void TqrListagemRMAMotivos::Imprimir() {
    auto rel = std::make_unique<TqrListagemRMAMotivos>();
    ExibirRelatorio(*rel);
}
