#include "uBaixaTodosPagamentos.h"

#include <Currency.h>
#include <IBQuery.h>
#include <IBSQL.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uCreditoCliente.h>
#include <uQD_Proc.h>
#include <ztIBQuery.h>

void TBaixaTodosPagamentos::Baixar(const TztIBQuery& Consulta, const TParamBaixaTodosPagar& P) {
    ExigirDireitoNomeado(QStringLiteral("BAIXAPAGAMENTOS"), &TPermissoes::PodeAcessar);
    const bool comObs = GetLocalConfig().GetObsCpCrParaContas();
    const int usuario = CodigoUsuarioAtual();
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        TIBQuery titulos;
        titulos.SetDatabase(&sessao->GetDatabase());
        titulos.SetTransaction(&sessao->GetTransaction());
        titulos.SQL().SetText(QStringLiteral("select cp.* from ") + Consulta.Tabelas + QStringLiteral(" where ") +
                              Consulta.MontarWhere() + QStringLiteral(" order by cp.documento, cp.desdobramento"));
        titulos.Params().AssignValues(const_cast<TztIBQuery&>(Consulta).Params());
        titulos.Open();
        TContas pagadora(nullptr, sessao->Contexto());
        pagadora.Direito = QStringLiteral("BAIXAPAGAMENTOS");
        if (VarIsNull(P.Conta) || !pagadora.FindByKey(P.Conta))
            throw uAppCore::EValidationError(QStringLiteral("Escolha a conta"));
        TIBSQL baixa;
        baixa.SetDatabase(&sessao->GetDatabase());
        baixa.SetTransaction(&sessao->GetTransaction());
        baixa.SQL().SetText(QStringLiteral(
            "update contaspagar set valor_pago = valor_nominal, data_pgto = :data_pgto, conta_id = :conta_id, "
            "situacao = :situacao, aobs_adicional = :aobs_adicional, status = 'B', observacao = :observacao, "
            "data_hora_atual = current_timestamp, lanc_autom = 'T' where id = :id"));
        for (titulos.First(); !titulos.Eof(); titulos.Next()) {
            auto campo = [&](const char* Nome) -> TField& { return titulos.FieldByName(QLatin1String(Nome)); };
            if (campo("STATUS").AsString() != QLatin1String("A")) continue;
            const QString documento = campo("DOCUMENTO").AsString();
            const QString obsTitulo = campo("OBSERVACAO").AsString();
            const QString prefixo =
                campo("LENVIARCONTA").AsString() == QLatin1String("F") ? QStringLiteral("* ") : QString();
            const bool usarObs = comObs && !obsTitulo.trimmed().isEmpty();
            const QString comRemarks = QStringLiteral("PG ") + documento + u':' + obsTitulo + u' ' + P.Observacao;
            const QString descFornecedor =
                prefixo + (usarObs ? comRemarks : QStringLiteral("PG DOC ") + documento + u' ' + P.Observacao);
            const QString descPagadora =
                prefixo + (usarObs ? comRemarks : QStringLiteral("PG ") + documento + u' ' + P.Observacao);
            const Currency nominal = campo("VALOR_NOMINAL").AsCurrency();
            TContas fornecedor(nullptr, sessao->Contexto());
            fornecedor.Direito = QStringLiteral("BAIXAPAGAMENTOS");
            if (campo("FORNECEDOR_ID").IsNull() || !fornecedor.FindByFornecedor(campo("FORNECEDOR_ID").Value()))
                throw EOperationError(QStringLiteral("Não foi localizada a conta do Fornecedor: ") +
                                      campo("FORNECEDOR_ID").AsString() + QStringLiteral(" (título ") + documento +
                                      QStringLiteral(")"));
            fornecedor.Debitar(descFornecedor, usuario, nominal, P.DataBaixa, QVariant(), QVariant());
            pagadora.Debitar(descPagadora, usuario, nominal, P.DataBaixa, QVariant(), QVariant());
            baixa.ParamByName(QStringLiteral("data_pgto")).SetValue(QVariant::fromValue(P.DataBaixa));
            baixa.ParamByName(QStringLiteral("conta_id")).SetValue(P.Conta);
            baixa.ParamByName(QStringLiteral("situacao")).SetAsString(P.Situacao);
            baixa.ParamByName(QStringLiteral("aobs_adicional")).SetAsString(P.ObsAdicional);
            baixa.ParamByName(QStringLiteral("observacao")).SetAsString(descPagadora.left(500));
            baixa.ParamByName(QStringLiteral("id")).SetAsInteger(campo("ID").AsInteger());
            baixa.ExecQuery();
        }
        titulos.Close();
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

void TBaixaTodosPagamentos::Cancelar(const QList<int>& Ids, const QString& Observacao) {
    ExigirDireitoNomeado(QStringLiteral("CADPAGAMENTOS"), &TPermissoes::PodeAlterar);
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        TIBQuery titulo;
        titulo.SetDatabase(&sessao->GetDatabase());
        titulo.SetTransaction(&sessao->GetTransaction());
        titulo.SQL().SetText(QStringLiteral(
            "select cp.documento, cp.valor_nominal, f.arazaosocial from contaspagar cp left join fornecedor f on "
            "(cp.fornecedor_id = f.acodfornecedor) where cp.id = :id"));
        TIBSQL cancela;
        cancela.SetDatabase(&sessao->GetDatabase());
        cancela.SetTransaction(&sessao->GetTransaction());
        cancela.SQL().SetText(
            QStringLiteral("update contaspagar set status = 'C', observacao = :observacao where "
                           "status = 'A' and id = :id and acodempresa = :acodempresa"));
        for (const int id : Ids) {
            cancela.ParamByName(QStringLiteral("observacao")).SetAsString(Observacao);
            cancela.ParamByName(QStringLiteral("id")).SetAsInteger(id);
            cancela.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
            cancela.ExecQuery();
            if (cancela.RowsAffected() <= 0) continue;
            titulo.ParamByName(QStringLiteral("id")).SetAsInteger(id);
            titulo.Open();
            const QString texto = Format(
                QString::fromUtf8("Titulo(CP) Cancelado - Opc.: Canc. Todos: Nº DOC: %s Valor R$: %s Forn.: %s"),
                {titulo.Fields()[0].AsString(), FormatCurr(QStringLiteral("#,##0.00"), titulo.Fields()[1].AsCurrency()),
                 titulo.Fields()[2].AsString()});
            titulo.Close();
            GravarLogSistemaNaTransacao(texto.left(200), 6, sessao->GetTransaction());
        }
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}
