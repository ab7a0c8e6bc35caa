#include "uGravacaoContasPagar.h"

#include <uSQLNegocio.h>

void PrepararGravacaoContasPagar(TIBUpdateSQL& Gravacao) {
    DefinirAtualizacao(
        Gravacao, QStringLiteral("CONTASPAGAR"),
        QStringLiteral(
            "ID DOCUMENTO DESDOBRAMENTO TIPO_DOC FORNECEDOR_ID BANCO AGENCIA CONTA_NO CHEQUE_NO DATA_EMISSAO "
            "DATA_VENCTO DATA_PGTO STATUS STATUS_ANT VALOR_NOMINAL VALOR_ORIGINAL JUROS MULTA DESCONTO "
            "VALOR_PAGO OBSERVACAO CATEGORIA_ID SITUACAO PRIORIDADE CONTA_ID PARENT_ID NOTA_ID ACODEMPRESA "
            "LENVIARCONTA DATA_HORA_ATUAL LANC_AUTOM SUB_TIPO CONTA_DEB_ID CONTA_CRED_ID")
            .split(u' '),
        QStringLiteral("ID"));
}
