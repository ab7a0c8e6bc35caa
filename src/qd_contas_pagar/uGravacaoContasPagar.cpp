#include "uGravacaoContasPagar.h"

#include <dmContasContabeis.h>
#include <uAppCore.h>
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

int ContaContabilDoLancamentoManual(const QString& Codigo) {
    const int id = TContasContabeis::ObterRowID(Codigo);
    if (id == -1)
        throw uAppCore::EValidationError(
            QString::fromUtf8("A conta contábil %1 não está cadastrada no plano de contas.").arg(Codigo.trimmed()));
    if (!TContasContabeis::EhContaDescendente(TContasContabeis::ObterCodigoPorCICC(QStringLiteral("3")), Codigo))
        throw uAppCore::EValidationError(
            QString::fromUtf8("A conta contábil %1 não é de despesa. Um título lançado à mão não é contabilizado na "
                              "entrada, e a sua baixa debita esta conta: escolha uma conta de despesa.")
                .arg(Codigo.trimmed()));
    return id;
}
