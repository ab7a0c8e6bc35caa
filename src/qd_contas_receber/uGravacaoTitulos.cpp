#include "uGravacaoTitulos.h"

#include <IBQuery.h>
#include <IBUpdateSQL.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <dmUsuarios.h>
#include <uSQLNegocio.h>

void ExigirDireitoAoGravar(TIBQuery& Titulos, const QString& Chave) {
    Titulos.OnUpdateRecord = [Chave](TDataSet& Titulo, TUpdateKind Tipo, TIBUpdateAction&) {
        ExigirDireitoNomeado(Chave, Tipo == ukInsert   ? &TPermissoes::PodeIncluir
                                    : Tipo == ukDelete ? &TPermissoes::PodeExcluir
                                                       : &TPermissoes::PodeAlterar);
        // The row as typed and as it was read: neither may be another
        // company's, whoever filled the dataset.
        const TField& empresa = Titulo.FieldByName(QStringLiteral("ACODEMPRESA"));
        const QString atual = CodigoEmpresaAtual();
        if ((Tipo != ukDelete && empresa.AsString().trimmed() != atual) ||
            (Tipo != ukInsert && VarToStr(empresa.OldValue()).trimmed() != atual))
            throw uAppCore::EValidationError(
                QString::fromUtf8("O título pertence a outra empresa e não pode ser gravado aqui."));
    };
}

void PrepararGravacaoContasReceber(TIBQuery& Titulos, TIBUpdateSQL& Gravacao) {
    DefinirAtualizacao(
        Gravacao, QStringLiteral("CONTASRECEBER"),
        QStringLiteral(
            "ID DOCUMENTO TIPO_DOC CLIENTE_ID BANCO AGENCIA CONTA_NO CHEQUE_NO EMIT_CHQ_ID DATA_EMISSAO "
            "DATA_VENCTO DATA_PGTO STATUS STATUS_ANT VALOR_NOMINAL OBSERVACAO JUROS MULTA DESCONTO VALOR_PAGO "
            "CATEGORIA_ID SITUACAO VENDA_ID CONTA_ID PARENT_ID ACODEMPRESA CHEQUE_C3 LENVIARCONTA PEDIDO_ID "
            "DESDOBRAMENTO VALOR_ORIGINAL DATA_HORA_ATUAL LANC_AUTOM NOSSO_NUMERO CRT_REDE_ADQ CRT_NSU "
            "CRT_NOME_ADM CRT_NUM_AUTZ DATA_VENCTO_REAL VR_ABATIMENTO AGENTE_COBRANCA_ID CONTA_CRED_ID "
            "CONTA_DEB_ID")
            .split(u' '),
        QStringLiteral("ID"));
    Titulos.SetUpdateObject(&Gravacao);
    ExigirDireitoAoGravar(Titulos, QStringLiteral("CADRECEBIMENTOS"));
}
