#include "uGravacaoTitulos.h"

#include <IBUpdateSQL.h>

void PrepararGravacaoTitulos(TIBUpdateSQL& Gravacao, const QString& Tabela, const QStringList& Colunas) {
    QStringList parametros, atribuicoes;
    for (const QString& c : Colunas) {
        parametros << u':' + c;
        atribuicoes << QStringLiteral("%1 = :%1").arg(c);
    }
    Gravacao.InsertSQL().SetText(QStringLiteral("insert into ") + Tabela + QStringLiteral(" (") +
                                 Colunas.join(QLatin1String(", ")) + QStringLiteral(") values (") +
                                 parametros.join(QLatin1String(", ")) + QStringLiteral(")"));
    Gravacao.ModifySQL().SetText(QStringLiteral("update ") + Tabela + QStringLiteral(" set ") +
                                 atribuicoes.join(QLatin1String(", ")) + QStringLiteral(" where ID = :OLD_ID"));
    Gravacao.DeleteSQL().SetText(QStringLiteral("delete from ") + Tabela + QStringLiteral(" where ID = :OLD_ID"));
    Gravacao.RefreshSQL().SetText(QStringLiteral("SELECT * FROM ") + Tabela + QStringLiteral(" WHERE ID = :ID"));
}

void PrepararGravacaoContasReceber(TIBUpdateSQL& Gravacao) {
    PrepararGravacaoTitulos(
        Gravacao, QStringLiteral("CONTASRECEBER"),
        QStringLiteral(
            "ID DOCUMENTO TIPO_DOC CLIENTE_ID BANCO AGENCIA CONTA_NO CHEQUE_NO EMIT_CHQ_ID DATA_EMISSAO "
            "DATA_VENCTO DATA_PGTO STATUS STATUS_ANT VALOR_NOMINAL OBSERVACAO JUROS MULTA DESCONTO VALOR_PAGO "
            "CATEGORIA_ID SITUACAO VENDA_ID CONTA_ID PARENT_ID ACODEMPRESA CHEQUE_C3 LENVIARCONTA PEDIDO_ID "
            "DESDOBRAMENTO VALOR_ORIGINAL DATA_HORA_ATUAL LANC_AUTOM NOSSO_NUMERO CRT_REDE_ADQ CRT_NSU "
            "CRT_NOME_ADM CRT_NUM_AUTZ DATA_VENCTO_REAL VR_ABATIMENTO AGENTE_COBRANCA_ID CONTA_CRED_ID "
            "CONTA_DEB_ID")
            .split(u' '));
}
