#include "uGravacaoContasPagar.h"

#include <IBQuery.h>
#include <IBUpdateSQL.h>
#include <dmContasContabeis.h>
#include <uGravacaoTitulos.h>
#include <uContabil.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

#include <SysUtils.h>

void PrepararGravacaoContasPagar(TIBQuery& Titulos, TIBUpdateSQL& Gravacao) {
    DefinirAtualizacao(
        Gravacao, QStringLiteral("CONTASPAGAR"),
        QStringLiteral(
            "ID DOCUMENTO DESDOBRAMENTO TIPO_DOC FORNECEDOR_ID BANCO AGENCIA CONTA_NO CHEQUE_NO DATA_EMISSAO "
            "DATA_VENCTO DATA_PGTO STATUS STATUS_ANT VALOR_NOMINAL VALOR_ORIGINAL JUROS MULTA DESCONTO "
            "VALOR_PAGO OBSERVACAO CATEGORIA_ID SITUACAO PRIORIDADE CONTA_ID PARENT_ID NOTA_ID ACODEMPRESA "
            "LENVIARCONTA DATA_HORA_ATUAL LANC_AUTOM SUB_TIPO CONTA_DEB_ID CONTA_CRED_ID")
            .split(u' '),
        QStringLiteral("ID"));
    Titulos.SetUpdateObject(&Gravacao);
    ExigirDireitoAoGravar(Titulos, QStringLiteral("CADPAGAMENTOS"));
}

namespace uGravacaoContasPagar_impl {

bool DeFornecedores(const QString& Codigo) {
    const QString fornecedores = TContasContabeis::ObterCodigoPorCICC(QStringLiteral("2.1.01"));
    return !fornecedores.isEmpty() && TContasContabeis::EhContaDescendente(fornecedores, Codigo);
}

}  // namespace uGravacaoContasPagar_impl

int ContaContabilDoLancamentoManual(const QString& Codigo) {
    using namespace uGravacaoContasPagar_impl;
    const int id = TContasContabeis::ObterRowID(Codigo);
    if (id == -1)
        throw uAppCore::EValidationError(
            QString::fromUtf8("A conta contábil %1 não está cadastrada no plano de contas.").arg(Codigo.trimmed()));
    if (!TContasContabeis::EhContaDescendente(TContasContabeis::ObterCodigoPorCICC(QStringLiteral("3")), Codigo) &&
        !DeFornecedores(Codigo))
        throw uAppCore::EValidationError(
            QString::fromUtf8("A conta contábil %1 não é de despesa nem de fornecedores: escolha uma conta de despesa "
                              "ou de fornecedores.")
                .arg(Codigo.trimmed()));
    return id;
}

int ContabilizarEntradaTituloPagar(TDBContext Ctx, int ContaID, const QString& Documento,
                                   const QString& Desdobramento, Currency Valor) {
    using namespace uGravacaoContasPagar_impl;
    const QString codigo = TContasContabeis::ObterCodigo(ContaID);
    if (codigo.isEmpty() || !DeFornecedores(codigo) || Valor == Currency()) return 0;
    int estoque = -1;
    QString codigoEstoque;
    if (!TContasContabeis::LocalizarContaPorCICC(QStringLiteral("1.1.03.01"), estoque, codigoEstoque) || estoque <= 0)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Nenhuma conta contábil do plano de contas tem o CICC 1.1.03.01 (estoque de "
                              "mercadorias): o título de fornecedores não pode ser contabilizado."));
    TTransacaoContabil transacao(Ctx,
                                 QStringLiteral("LANC. TIT. PAGAR NR: ") + Documento.trimmed() + u'/' +
                                     Desdobramento.trimmed(),
                                 QVariant(), QVariant(), Now());
    // A lower value typed over a saved title gives back the difference.
    if (Valor > Currency())
        transacao.AdicionarLancamento(estoque, ContaID, Valor, QString(), false);
    else
        transacao.AdicionarLancamento(ContaID, estoque, -Valor, QString(), false);
    return transacao.GravarTransacao();
}
